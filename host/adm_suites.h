/* The dialog manager's suites: alerts, strings and file dialogs; modal
 * dialogs built from the plug-in's dialog resources; their items, lists,
 * entries and drawers.  Items are addressed by the ids of the resource.
 *
 * Few of these operations answer an error code.  Handed a null or stale
 * reference (see Lifetimes in host/types.h), an operation that changes
 * something does nothing, and one that answers something answers its
 * failure value: null, 0, false, or the empty or zeroed out-parameter its
 * comment gives. */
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
/* Called when the dialog is drawn (once, as it shows), with a drawer of the
 * whole dialog; the items' own draw procedures are called after it. */
typedef void (HOST_API *AdmDialogDrawProc)(AdmDialogRef dialog, AdmDrawerRef drawer);
/* Called when the user uses the item (types into it, chooses an entry,
 * presses a button, ticks a box), in place of the default handling. */
typedef void (HOST_API *AdmItemNotifyProc)(AdmItemRef item, AdmNotifierRef notifier);
/* Called when the dialog is drawn, with a drawer of the item's area. */
typedef void (HOST_API *AdmItemDrawProc)(AdmItemRef item, AdmDrawerRef drawer);

typedef struct HostFilePath { char path[kHostMaxPathLength + 1]; } HostFilePath;

/* ADM Basic. */
#define kAdmBasicSuiteName "ADM Basic Suite"
#define kAdmBasicSuiteVersion 2
typedef struct AdmBasicSuite {
    /* Shows the text in an alert and returns when the user closes it.
     * Fails: never; a null text shows an empty alert. */
    void (HOST_API *MessageAlert)(const char* text);
    /* String index of the plug-in's string list resource list_id (the
     * string resource list_id + index), zero-terminated and cut to fit
     * max_length bytes.
     * Fails: an empty string past the end of the list, for a negative index
     * or a null plug-in; nothing written for a null buffer or max_length 0
     * or less.  A plug-in reference not the host's is not caught. */
    void (HOST_API *GetIndexString)(HostPluginRef plugin, int16_t list_id, int16_t index, char* buffer, int16_t max_length);
    /* Asks for a file to write.  True and a full path of at most
     * kHostMaxPathLength characters when the user confirms.  The filter and
     * default-name arguments may be null.
     * Fails: false and an empty path when the user cancels; false for a
     * null path. */
    HostBool (HOST_API *StandardPutFileDialog)(const char* prompt, const char* filter, const char* default_name, HostFilePath* path);
    /* Asks for a file to read, as StandardPutFileDialog; start_folder and
     * reserved may be null.  Fails: as StandardPutFileDialog. */
    HostBool (HOST_API *StandardGetFileDialog)(const char* prompt, const char* filter, const char* start_folder, const char* reserved, HostFilePath* path);
} AdmBasicSuite;

/* ADM Dialog. */
#define kAdmDialogSuiteName "ADM Dialog Suite"
#define kAdmDialogSuiteVersion 3
#define kAdmModalStyle 0
typedef struct AdmDialogSuite {
    /* Builds dialog resource_id of the plug-in's resources, calls init with
     * it (when not null), shows it and runs the modal loop; answers the id
     * of the item that ended it (1 OK, 2 Cancel; closing the dialog
     * presses Cancel).  A procedure may open another modal dialog.
     * Fails: -1 when init answers nonzero (the dialog is never shown), or
     * the dialog cannot be built: a plug-in reference not the host's, a
     * style other than kAdmModalStyle, no such dialog resource. */
    int32_t (HOST_API *Modal)(HostPluginRef plugin, const char* name, int32_t resource_id, int32_t style,
                              AdmDialogInitProc init, void* user_data);
    /* The user data given to Modal.  Fails: null. */
    void* (HOST_API *GetUserData)(AdmDialogRef dialog);
    /* The item with the resource id.
     * Fails: null when the dialog has no such item. */
    AdmItemRef (HOST_API *GetItem)(AdmDialogRef dialog, int32_t item_id);
    /* Draws the dialog with proc from now on; null: the default drawing.
     * Fails: does nothing. */
    void (HOST_API *SetDrawProc)(AdmDialogRef dialog, AdmDialogDrawProc proc);
    /* The dialog manager's own drawing of the dialog, into the drawer.
     * Fails: does nothing, also for a drawer not live. */
    void (HOST_API *DefaultDraw)(AdmDialogRef dialog, AdmDrawerRef drawer);
    /* Ends the modal loop with the result once the running procedure
     * returns; the first end decides.  Fails: does nothing. */
    void (HOST_API *EndModal)(AdmDialogRef dialog, int32_t result);
    /* The plug-in reference given to Modal.  Fails: null. */
    HostPluginRef (HOST_API *GetPluginRef)(AdmDialogRef dialog);
} AdmDialogSuite;

/* ADM Item.  A numeric item holds its value in points (or as a plain number
 * with no units, or a percentage) and shows it in its units and precision;
 * what the user types is read back in the item's units. */
#define kAdmItemSuiteName "ADM Item Suite"
#define kAdmItemSuiteVersion 4
typedef struct AdmItemSuite {
    /* Calls proc when the user uses the item; null: the default handling.
     * Fails: does nothing. */
    void (HOST_API *SetNotifyProc)(AdmItemRef item, AdmItemNotifyProc proc);
    /* The dialog manager's own handling: OK and Cancel end the modal loop
     * with their id; a checkbox toggles; other items do nothing.
     * Fails: does nothing. */
    void (HOST_API *DefaultNotify)(AdmItemRef item, AdmNotifierRef notifier);
    /* The dialog the item belongs to.  Fails: null. */
    AdmDialogRef (HOST_API *GetDialog)(AdmItemRef item);
    /* The item's resource id.  Fails: 0. */
    int32_t (HOST_API *GetID)(AdmItemRef item);
    /* Draws the item with proc, after the dialog; null: no drawing of the
     * plug-in's.  Fails: does nothing. */
    void (HOST_API *SetDrawProc)(AdmItemRef item, AdmItemDrawProc proc);
    /* The dialog manager's own drawing of the item, into the drawer.
     * Fails: does nothing, also for a drawer not live. */
    void (HOST_API *DefaultDraw)(AdmItemRef item, AdmDrawerRef drawer);
    /* The plug-in reference of the item's dialog.  Fails: null. */
    HostPluginRef (HOST_API *GetPluginRef)(AdmItemRef item);
    /* Gives the item the keyboard focus (taking it from the dialog's other
     * items), or with active false takes it away.  Fails: does nothing. */
    void (HOST_API *Activate)(AdmItemRef item, HostBool active);
    /* Selects the item's whole text.  Fails: does nothing. */
    void (HOST_API *SelectAll)(AdmItemRef item);
    /* Shows a copy of the text (null: empty); an edit text also takes the
     * value the text reads in its units, if it reads as a number.
     * Fails: does nothing. */
    void (HOST_API *SetText)(AdmItemRef item, const char* text);
    /* The text shown (a popup's: its chosen entry's), zero-terminated and
     * cut to size bytes.
     * Fails: an empty text; nothing written for a null text or size 0 or
     * less. */
    void (HOST_API *GetText)(AdmItemRef item, char* text, int32_t size);
    /* The most characters the user may type; a negative length: no limit.
     * SetText is not cut.  Fails: does nothing. */
    void (HOST_API *SetMaxTextLength)(AdmItemRef item, int32_t length);
    /* The units the item shows its value in, kHostUnitsNone ..
     * kHostUnitsPercent; it becomes numeric.
     * Fails: does nothing, also for a code outside that range. */
    void (HOST_API *SetUnits)(AdmItemRef item, int32_t units);
    /* The decimals the value is shown with, held to 0 .. 10; the item
     * becomes numeric.  Fails: does nothing. */
    void (HOST_API *SetPrecision)(AdmItemRef item, int32_t decimals);
    /* Sets the value (in points for lengths) and shows it without
     * decimals unless a precision was set.  Fails: does nothing. */
    void (HOST_API *SetIntValue)(AdmItemRef item, int32_t value);
    /* The value rounded to the nearest integer, held to int32_t's range.
     * Fails: 0. */
    int32_t (HOST_API *GetIntValue)(AdmItemRef item);
    /* Sets the value (in points for lengths) and shows it in the item's
     * units and precision.  Fails: does nothing. */
    void (HOST_API *SetFloatValue)(AdmItemRef item, HostReal value);
    /* The value, in points for lengths: what was set, or what the user
     * typed read in the item's units.  Fails: 0. */
    HostReal (HOST_API *GetFloatValue)(AdmItemRef item);
    /* Ticks (true) or clears a checkbox.  Fails: does nothing. */
    void (HOST_API *SetBooleanValue)(AdmItemRef item, HostBool value);
    /* Whether a checkbox is ticked.  Fails: false. */
    HostBool (HOST_API *GetBooleanValue)(AdmItemRef item);
    /* The entry list of a popup or list box; null for other kinds.
     * Fails: null. */
    AdmListRef (HOST_API *GetList)(AdmItemRef item);
} AdmItemSuite;

/* ADM List. */
#define kAdmListSuiteName "ADM List Suite"
#define kAdmListSuiteVersion 1
typedef struct AdmListSuite {
    /* A new empty entry, not selected, at index (past the end or below 0:
     * at the end).  Fails: null. */
    AdmEntryRef (HOST_API *InsertEntry)(AdmListRef list, int32_t index);
    /* The entry at index.  Fails: null for an index outside the list. */
    AdmEntryRef (HOST_API *IndexEntry)(AdmListRef list, int32_t index);
    /* The number of entries.  Fails: 0. */
    int32_t (HOST_API *NumberOfEntries)(AdmListRef list);
    /* The selected entry; null when none is.  Fails: null. */
    AdmEntryRef (HOST_API *GetActiveEntry)(AdmListRef list);
} AdmListSuite;

/* ADM Entry. */
#define kAdmEntrySuiteName "ADM Entry Suite"
#define kAdmEntrySuiteVersion 2
typedef struct AdmEntrySuite {
    /* Gives the entry a copy of the text (null: empty).
     * Fails: does nothing. */
    void (HOST_API *SetText)(AdmEntryRef entry, const char* text);
    /* The entry's text, zero-terminated and cut to size bytes.
     * Fails: as AdmItemSuite's GetText. */
    void (HOST_API *GetText)(AdmEntryRef entry, char* text, int32_t size);
    /* Gives the entry an id of the plug-in's.  Fails: does nothing. */
    void (HOST_API *SetID)(AdmEntryRef entry, int32_t id);
    /* The entry's id, 0 until set.  Fails: 0. */
    int32_t (HOST_API *GetID)(AdmEntryRef entry);
    /* Selecting an entry of a popup deselects the others; deselecting
     * leaves none selected.  Fails: does nothing. */
    void (HOST_API *Select)(AdmEntryRef entry, HostBool select);
    /* Position in its list, from 0.  Fails: -1. */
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
    /* The area being drawn, with its top-left corner at (0, 0).
     * Fails: an all-zero rectangle; nothing written for a null bounds. */
    void (HOST_API *GetBoundsRect)(AdmDrawerRef drawer, HostIntRect* bounds);
    /* The color of what is drawn next, one of the kAdm...Color codes.
     * Fails: does nothing. */
    void (HOST_API *SetColor)(AdmDrawerRef drawer, int32_t color);
    /* Frames the rectangle in the current color.  Fails: does nothing. */
    void (HOST_API *DrawRect)(AdmDrawerRef drawer, const HostIntRect* rect);
    /* Draws the plug-in's bitmap resource with its top-left corner at the point.
     * Fails: does nothing, also for a plug-in reference not the host's or
     * no such bitmap. */
    void (HOST_API *DrawResPicture)(AdmDrawerRef drawer, HostPluginRef plugin, int32_t resource_id, const HostIntPoint* top_left);
} AdmDrawerSuite;

/* ADM Icon: acquired by the plug-in, never called. */
#define kAdmIconSuiteName "ADM Icon Suite"
#define kAdmIconSuiteVersion 1
typedef struct AdmIconSuite {
    /* An icon from the plug-in's bitmap resource, live until Destroy.
     * Fails: null for a plug-in reference not the host's or no such
     * bitmap. */
    AdmIconRef (HOST_API *GetFromResource)(HostPluginRef plugin, int32_t resource_id);
    /* The icon's size in pixels.  Fails: 0 by 0 (a null out-parameter is
     * skipped). */
    void (HOST_API *GetSize)(AdmIconRef icon, int32_t* width, int32_t* height);
    /* Frees the icon; its reference is stale from then on.
     * Fails: does nothing. */
    void (HOST_API *Destroy)(AdmIconRef icon);
} AdmIconSuite;

#endif
