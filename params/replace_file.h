/* Writing a file in place of another so that the place holds the old file
 * or the new one whole, never neither: the new text goes to a temporary
 * file of a name of its own beside the file, which takes the file's place
 * in one step of the file system once it is complete.
 *
 * The replaced file is the one the user could write to: a link is followed
 * to the file it names, and the new file gets the old one's permissions.
 * Where the folder lets the user change the file but not make one beside
 * it, the file is written in place (truncated, then written), as a plain
 * write would, rather than not at all. */
#ifndef TESSARION_PARAMS_REPLACE_FILE_H
#define TESSARION_PARAMS_REPLACE_FILE_H

#include <stdio.h>

#define kReplacePathSize 1024

typedef struct ReplacingFile {
    FILE* file;                         /* where the new text goes */
    char target[kReplacePathSize];      /* the file replaced (a link's file) */
    char temporary[kReplacePathSize];   /* empty when written in place */
} ReplacingFile;

/* Opens a file to be written in place of path.  Answers 0, or the system's
 * error code where the user could not write path (a write-protected file,
 * a folder, a folder that is not there), in which case nothing has changed
 * and replacing->file is null. */
int open_replacing_file(const char* path, ReplacingFile* replacing);

/* Closes the file written and puts it in the target's place.  Answers 0, or
 * the system's error code, in which case the temporary file is gone and the
 * target is as it was (unless it was written in place). */
int finish_replacing_file(ReplacingFile* replacing);

/* Closes the file written and removes it; the target is as it was (unless
 * it was written in place). */
void abandon_replacing_file(ReplacingFile* replacing);

/* Moves the file written onto path, replacing a file already there.
 * Answers 0, or the system's error code (errno; GetLastError() on Windows),
 * in which case both files are as they were. */
int replace_file(const char* written, const char* path);

#endif
