/* Puts a newly written file in place of another in one step of the file
 * system, so that the place holds the old file or the new one whole, never
 * neither; the one call that differs between the systems. */
#ifndef TESSARION_PARAMS_REPLACE_FILE_H
#define TESSARION_PARAMS_REPLACE_FILE_H

/* Moves the file written onto path, replacing a file already there.
 * Answers 0, or the system's error code (errno; GetLastError() on Windows),
 * in which case both files are as they were. */
int replace_file(const char* written, const char* path);

#endif
