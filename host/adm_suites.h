/* The dialog manager's suites: alerts, strings and file dialogs; modal
 * dialogs built from the plug-in's dialog resources; their items, lists,
 * entries and drawers.  Items are addressed by the ids of the resource. */
#ifndef TESSARION_HOST_ADM_SUITES_H
#define TESSARION_HOST_ADM_SUITES_H

#include "host/types.h"

typedef struct AdmDialog_* AdmDialogRef;
typedef struct AdmItem_* AdmItemRef;
typedef struct AdmList_* AdmListRef;
typedef struct AdmEntry_* AdmEntryRef;
typedef struct AdmDrawer_* AdmDrawerRef;
typedef struct AdmNotifier_* AdmNotifierRef;
typedef struct AdmIcon_* AdmIconRef;

/* Called once when the dialog has been built, before it shows; a nonzero
 * answer abandons the dialog unshown. */
typedef HostErr (HOST_API *AdmDialogInitProc)(AdmDialogRef dialog);
typedef void (HOST_API *AdmDialogDrawProc)(AdmDialogRef dialog, AdmDrawerRef drawer);
/* Called when the user uses the item (presses a button, ticks a box). */
typedef void (HOST_API *AdmItemNotifyProc)(AdmItemRef item, AdmNotifierRef notifier);
typedef void (HOST_API *AdmItemDrawProc)(AdmItemRef item, AdmDrawerRef drawer);

typedef struct HostFilePath { char path[kHostMaxPathLength + 1]; } HostFilePath;

/* ADM Basic. */
#define kAdmBasicSuiteName "ADM Basic Suite"
#define kAdmBasicSuiteVersion 2
typedef struct AdmBasicSuite {
    /* Shows the text in an alert and returns when the user closes it. */
    void (HOST_API *MessageAlert)(const char* text);
    /* String index of the plug-in's string list resource list_id (the
     * string resource list_id + index), zero-terminated and cut to fit
     * max_length bytes; empty past the end of the list. */
    void (HOST_API *GetIndexString)(HostPluginRef plugin, int16_t list_id, int16_t index, char* buffer, int16_t max_length);
    /* Ask for a file to write, or to read.  True and a full path when the
     * user confirms; false, and an empty path, when the user cancels.  The
     * filter and default-name arguments may be null. */
    HostBool (HOST_API *StandardPutFileDialog)(const char* prompt, const char* filter, const char* default_name, HostFilePath* path);
    HostBool (HOST_API *StandardGetFileDialog)(const char* prompt, const char* filter, const char* start_folder, const char* reserved, HostFilePath* path);
} AdmBasicSuite;

/* ADM Dialog. */
#define kAdmDialogSuiteName "ADM Dialog Suite"
#define kAdmDialogSuiteVersion 3
#define kAdmModalStyle 0
typedef struct AdmDialogSuite {
    /* Builds dialog resource_id of the plug-in's resources, calls init with
     * it and runs the modal loop; answers the id of the item that ended it
     * (1 OK, 2 Cancel), or -1 when init refused or the dialog cannot be
     * built. */
    int32_t (HOST_API *Modal)(HostPluginRef plugin, const char* name, int32_t resource_id, int32_t style,
                              AdmDialogInitProc init, void* user_data);
    void* (HOST_API *GetUserData)(AdmDialogRef dialog);
    /* The item with the resource id; null when there is none. */
    AdmItemRef (HOST_API *GetItem)(AdmDialogRef dialog, int32_t item_id);
    void (HOST_API *SetDrawProc)(AdmDialogRef dialog, AdmDialogDrawProc proc);
    /* The dialog manager's own drawing of the dialog. */
    void (HOST_API *DefaultDraw)(AdmDialogRef dialog, AdmDrawerRef drawer);
    /* Ends the modal loop with the result. */
    void (HOST_API *EndModal)(AdmDialogRef dialog, int32_t result);
    HostPluginRef (HOST_API *GetPluginRef)(AdmDialogRef dialog);
} AdmDialogSuite;

/* ADM Item.  A numeric item holds its value in points (or as a plain number
 * with no units, or a percentage) and shows it in its units and precision;
 * what the user types is read back in the item's units. */
#define kAdmItemSuiteName "ADM Item Suite"
#define kAdmItemSuiteVersion 4
typedef struct AdmItemSuite {
    void (HOST_API *SetNotifyProc)(AdmItemRef item, AdmItemNotifyProc proc);
    /* The dialog manager's own handling: OK and Cancel end the modal loop
     * with their id; a checkbox toggles. */
    void (HOST_API *DefaultNotify)(AdmItemRef item, AdmNotifierRef notifier);
    AdmDialogRef (HOST_API *GetDialog)(AdmItemRef item);
    int32_t (HOST_API *GetID)(AdmItemRef item);
    void (HOST_API *SetDrawProc)(AdmItemRef item, AdmItemDrawProc proc);
    void (HOST_API *DefaultDraw)(AdmItemRef item, AdmDrawerRef drawer);
    HostPluginRef (HOST_API *GetPluginRef)(AdmItemRef item);
    /* Gives the item the keyboard focus. */
    void (HOST_API *Activate)(AdmItemRef item, HostBool active);
    void (HOST_API *SelectAll)(AdmItemRef item);
    void (HOST_API *SetText)(AdmItemRef item, const char* text);
    /* The text shown, zero-terminated and cut to size bytes. */
    void (HOST_API *GetText)(AdmItemRef item, char* text, int32_t size);
    void (HOST_API *SetMaxTextLength)(AdmItemRef item, int32_t length);
    /* kHostUnitsNone .. kHostUnitsPercent. */
    void (HOST_API *SetUnits)(AdmItemRef item, int32_t units);
    void (HOST_API *SetPrecision)(AdmItemRef item, int32_t decimals);
    void (HOST_API *SetIntValue)(AdmItemRef item, int32_t value);
    int32_t (HOST_API *GetIntValue)(AdmItemRef item);
    void (HOST_API *SetFloatValue)(AdmItemRef item, HostReal value);
    HostReal (HOST_API *GetFloatValue)(AdmItemRef item);
    void (HOST_API *SetBooleanValue)(AdmItemRef item, HostBool value);
    HostBool (HOST_API *GetBooleanValue)(AdmItemRef item);
    /* The entry list of a popup; null for other kinds. */
    AdmListRef (HOST_API *GetList)(AdmItemRef item);
} AdmItemSuite;

/* ADM List. */
#define kAdmListSuiteName "ADM List Suite"
#define kAdmListSuiteVersion 1
typedef struct AdmListSuite {
    /* A new empty entry at index (past the end: at the end). */
    AdmEntryRef (HOST_API *InsertEntry)(AdmListRef list, int32_t index);
    /* The entry at index; null past the end. */
    AdmEntryRef (HOST_API *IndexEntry)(AdmListRef list, int32_t index);
    int32_t (HOST_API *NumberOfEntries)(AdmListRef list);
    /* The selected entry; null when none is. */
    AdmEntryRef (HOST_API *GetActiveEntry)(AdmListRef list);
} AdmListSuite;

/* ADM Entry. */
#define kAdmEntrySuiteName "ADM Entry Suite"
#define kAdmEntrySuiteVersion 2
typedef struct AdmEntrySuite {
    void (HOST_API *SetText)(AdmEntryRef entry, const char* text);
    void (HOST_API *GetText)(AdmEntryRef entry, char* text, int32_t size);
    void (HOST_API *SetID)(AdmEntryRef entry, int32_t id);
    int32_t (HOST_API *GetID)(AdmEntryRef entry);
    /* Selecting an entry of a popup deselects the others. */
    void (HOST_API *Select)(AdmEntryRef entry, HostBool select);
    /* Position in its list, from 0. */
    int32_t (HOST_API *GetIndex)(AdmEntryRef entry);
} AdmEntrySuite;

/* ADM Drawer: drawing into a dialog or an item, in pixels. */
#define kAdmDrawerSuiteName "ADM Drawer Suite"
#define kAdmDrawerSuiteVersion 3
#define kAdmBlackColor 0
#define kAdmWhiteColor 1
#define kAdmHiliteColor 2
#define kAdmLightColor 4
#define kAdmBackgroundColor 5
#define kAdmShadowColor 6
typedef struct AdmDrawerSuite {
    /* The area being drawn, with its top-left corner at (0, 0). */
    void (HOST_API *GetBoundsRect)(AdmDrawerRef drawer, HostIntRect* bounds);
    void (HOST_API *SetColor)(AdmDrawerRef drawer, int32_t color);
    /* Frames the rectangle in the current color. */
    void (HOST_API *DrawRect)(AdmDrawerRef drawer, const HostIntRect* rect);
    /* Draws the plug-in's bitmap resource with its top-left corner at the point. */
    void (HOST_API *DrawResPicture)(AdmDrawerRef drawer, HostPluginRef plugin, int32_t resource_id, const HostIntPoint* top_left);
} AdmDrawerSuite;

/* ADM Icon: acquired by the plug-in, never called. */
#define kAdmIconSuiteName "ADM Icon Suite"
#define kAdmIconSuiteVersion 1
typedef struct AdmIconSuite {
    /* An icon from the plug-in's bitmap resource; null when there is none. */
    AdmIconRef (HOST_API *GetFromResource)(HostPluginRef plugin, int32_t resource_id);
    void (HOST_API *GetSize)(AdmIconRef icon, int32_t* width, int32_t* height);
    void (HOST_API *Destroy)(AdmIconRef icon);
} AdmIconSuite;

#endif
