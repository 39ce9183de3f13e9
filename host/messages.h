/*
 * The messages the host sends through the plug-in's one entry point.
 *
 * The host calls PluginMain(caller, selector, message).  The caller and the
 * selector are zero-terminated strings and must be compared with the SP Basic
 * Suite's IsEqual taken from the message; the message is one of the records
 * below, chosen by the caller.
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
    void* globals;                     /* kept by the host for the plug-in while it is unloaded */
    const struct HostBasicSuite* basic; /* valid for the length of the message */
} HostMessageData;

/* Every message the "SP Access" and "SP Interface" callers send, and the
 * "AI Menu" messages, are the header alone. */
typedef HostMessageData HostAccessMessage;
typedef HostMessageData HostInterfaceMessage;

typedef struct HostMenuMessage {
    HostMessageData d;
    HostMenuItemRef menu_item;
} HostMenuMessage;

/* "AI Filter" messages.  parameters is the filter's parameter handle: empty
 * (null) until the plug-in creates it with the MdMemory suite, then kept by
 * the host between runs of the filter and handed back with every message. */
typedef struct HostFilterMessage {
    HostMessageData d;
    HostFilterRef filter;
    HostHandle parameters;
} HostFilterMessage;

/* The plug-in's entry point, exported under this name and no other.  Answers
 * the host's error code, 0 for success. */
typedef HostErr (HOST_API *HostPluginMainProc)(const char* caller, const char* selector, void* message);
#define kHostPluginEntryPoint "PluginMain"

#endif
