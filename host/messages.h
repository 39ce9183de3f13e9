/*
 * The messages the host sends through the plug-in's one entry point.
 *
 * The host calls PluginMain(caller, selector, message).  The caller and the
 * selector are zero-terminated strings and must be compared with the SP Basic
 * Suite's IsEqual taken from the message; the message is one of the records
 * below, chosen by the caller.  The strings and the record are valid for
 * that call only.
 *
 * The order of the messages:
 *  1. Startup.  Once loaded, the library's first message is "SP Interface"/
 *     "Startup", sent once.  When it answers nonzero the host sends the
 *     plug-in nothing more.
 *  2. Unload and reload.  Between two messages (never inside one) the host
 *     may send "SP Access"/"Unload" and take the library out of memory;
 *     before its next message it loads the library again and sends
 *     "SP Access"/"Reload".  The two alternate any number of times.
 *  3. About.  "SP Interface"/"About" when the user asks for the about box.
 *  4. A run of a filter.  "AI Filter"/"AI Get Parameters", then, only when
 *     that answered 0, "AI Filter"/"AI Go" for the same filter; on a
 *     nonzero answer (kHostCancelErr when the user cancelled) the run ends
 *     there.  Repeating the last filter sends "AI Go" alone, with the
 *     parameter handle the host kept from the last run.
 *  5. Menus.  "AI Menu"/"AI Go" when the user chooses a menu item of the
 *     plug-in's, "AI Menu"/"AI Update" when the host has it update one.
 *  6. Shutdown.  "SP Interface"/"Shutdown" is the last message; then the
 *     host closes the library for good, without an "Unload".
 * Messages 3 to 5 come in any order and number between Startup and
 * Shutdown.  A message may also come while the plug-in handles another,
 * from inside a suite call; it carries the same globals.  A caller may send
 * selectors not named here.
 */
#ifndef TESSARION_HOST_MESSAGES_H
#define TESSARION_HOST_MESSAGES_H

#include "host/types.h"

struct HostBasicSuite;

/* Callers and selectors. */
#define kHostAccessCaller        "SP Access"
#define kHostUnloadSelector      "Unload"
#define kHostReloadSelector      "Reload"

#define kHostInterfaceCaller     "SP Interface"
#define kHostStartupSelector     "Startup"
#define kHostAboutSelector       "About"
#define kHostShutdownSelector    "Shutdown"

#define kHostMenuCaller          "AI Menu"
#define kHostFilterCaller        "AI Filter"
#define kHostGoSelector          "AI Go"
#define kHostUpdateSelector      "AI Update"
#define kHostGetParametersSelector "AI Get Parameters"

/* The header every message begins with. */
typedef struct HostMessageData {
    HostPluginRef self;                /* the plug-in's own reference, passed back to the host */
    /* What the plug-in left here when its last message returned, handed
     * back in the next one: how its globals outlive an Unload.  Null
     * before the first message. */
    void* globals;
    const struct HostBasicSuite* basic; /* valid for the length of the message */
} HostMessageData;

/* Every message the "SP Access" and "SP Interface" callers send is the
 * header alone; an "AI Menu" message adds the menu item it is about. */
typedef HostMessageData HostAccessMessage;
typedef HostMessageData HostInterfaceMessage;

typedef struct HostMenuMessage {
    HostMessageData d;
    HostMenuItemRef menu_item;
} HostMenuMessage;

/* "AI Filter" messages.  parameters is the filter's parameter handle: empty
 * (null) until the plug-in creates it with the MdMemory suite, then kept by
 * the host between runs of the filter and handed back with every message.
 * The host keeps whatever handle the field holds when the message returns:
 * a handle disposed of must not be left there. */
typedef struct HostFilterMessage {
    HostMessageData d;
    HostFilterRef filter;
    HostHandle parameters;
} HostFilterMessage;

/* The plug-in's entry point, exported under this name and no other.  Answers
 * the host's error code, 0 for success; the host calls it only on its own
 * thread, one message at a time apart from nested ones. */
typedef HostErr (HOST_API *HostPluginMainProc)(const char* caller, const char* selector, void* message);
#define kHostPluginEntryPoint "PluginMain"

#endif
