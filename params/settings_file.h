/* The settings file: the record as a text file of numbered entries that
 * the dialog's Save and Load buttons write and read.
 *
 *     klw            the first line (anything after the three letters is ignored)
 *     3              a tag line, then its value line: an integer ("%d") or a
 *     1                real ("%f"); tag 21 has two value lines, the length
 *     ...              of Label and its characters
 *     0              the end
 */
#ifndef TESSARION_PARAMS_SETTINGS_FILE_H
#define TESSARION_PARAMS_SETTINGS_FILE_H

#include <stddef.h>
#include <stdio.h>

#include "host/host.h"
#include "params/step_params.h"

/* Only the first 5000 characters of a file are read. */
#define kSettingsTextSize 5000

/* The Save button: copies the dialog into the record and writes the record
 * to the file the user names, replacing it only once it is written whole
 * (see replace_file.h); a file its user could not write is refused. */
void HOST_API SaveNotifyProc(AdmItemRef item, AdmNotifierRef notifier);

/* The Load button: reads the file the user chooses into the record and
 * sets the dialog up again from it.  A format error is shown and stops the
 * reading; the dialog then keeps its values. */
void HOST_API LoadNotifyProc(AdmItemRef item, AdmNotifierRef notifier);

/* Moves *position past the line end at or after it (a carriage return, a
 * line feed, or the two together); at the end of the text it stays on the
 * terminating zero. */
void skip_line(const char* text, size_t* position);

/* Reads the file's characters into text, up to the end of the file, a zero
 * character or kSettingsTextSize characters, and ends the text there.
 * text holds kSettingsTextSize + 1 characters.  Answers the count read. */
size_t read_settings_text(FILE* file, char* text);

/* Reads the entries of the text into the record.  A format error shows its
 * message and answers kHostCantErr; the fields read before it keep what was
 * read. */
HostErr parse_settings(const char* text, StepParams* params);

/* Writes the record as a settings file; answers kHostCantErr when the file
 * could not be written whole. */
HostErr write_settings(FILE* file, const StepParams* params);

#endif
