/* Window and control style bits of the dialog templates, with the values
 * the Windows dialog manager gives them.  Kept here so the script compiles
 * with nothing but the resource compiler; a build that includes the
 * platform's own headers gets the same values from them. */
#ifndef TESSARION_RESOURCES_DIALOG_STYLES_H
#define TESSARION_RESOURCES_DIALOG_STYLES_H

#ifndef WS_POPUP
#define WS_POPUP         0x80000000L
#define WS_VISIBLE       0x10000000L
#define WS_CAPTION       0x00C00000L
#define WS_SYSMENU       0x00080000L
#define WS_VSCROLL       0x00200000L
#define WS_TABSTOP       0x00010000L
#endif

#ifndef DS_MODALFRAME
#define DS_SETFONT       0x0040L
#define DS_MODALFRAME    0x0080L
#endif

#ifndef CBS_DROPDOWNLIST
#define CBS_DROPDOWNLIST 0x0003L
#endif

#ifndef ES_AUTOHSCROLL
#define ES_AUTOHSCROLL   0x0080L
#endif

#ifndef SS_BLACKFRAME
#define SS_BLACKFRAME    0x0007L
#endif

#endif
