#ifndef TESSARION_PLUGIN_ERROR_REPORT_H
#define TESSARION_PLUGIN_ERROR_REPORT_H

#include "host/host.h"

#define kErrorDialogId 16051
#define kErrorStringList 16050
#define kErrorTextSize 256

/* What the error report hands to the error dialog. */
typedef struct ErrorTexts {
    char message[kErrorTextSize];
    char code[kErrorTextSize];
} ErrorTexts;

/* Shows the error dialog for a code a handler returned: the message of the
 * code's pair in string list 16050 (or of the last pair, "<Others>") and
 * the code as text.  Silent for 0 and STOP, when the dialog manager is not
 * held, and when the message cannot be read. */
void report_error(HostMessageData* message, HostErr code);

/* Runs the error dialog with the texts; answers 0. */
int32_t show_error_dialog(HostMessageData* message, ErrorTexts* texts);

/* Puts the texts of the dialog's user data into items 2 and 3; answers 0. */
HostErr HOST_API ErrorDlgInitProc(AdmDialogRef dialog);

/* The code a code entry names: "-108" a number, "!sel" four characters.
 * Converts the entry in place to a length-prefixed string when it is a
 * number. */
HostErr entry_to_code(char* entry);

/* The code as text: a number from -65536 to 65535 in decimal, any other
 * code as its four characters.  text holds kErrorTextSize characters. */
void code_to_text(HostErr code, char* text);

#endif
