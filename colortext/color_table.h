#ifndef TESSARION_COLORTEXT_COLOR_TABLE_H
#define TESSARION_COLORTEXT_COLOR_TABLE_H

#include "host/host.h"

#define kColorTableSize 20
#define kColorNameSize 60

/* The document's colors as the colors list prints them: entries belong
 * together by index; entries from count on are not used. */
typedef struct ColorTableRecord {
    HostColor colors[kColorTableSize];
    char names[kColorTableSize][kColorNameSize];
    int32_t count;
} ColorTableRecord;

extern ColorTableRecord ColorTable;

/* Every color white, every name cleared, count 0: done before each Go. */
void reset_color_table(void);

/* Fills the table from the current document's swatch list. */
void name_colors(void);
/* Removes the "[None]" and "[Registration]" entries. */
void drop_special_colors(void);
/* True when text has at least n characters and its first n equal literal's. */
HostBool has_prefix(const char* text, const char* literal, int n);

#endif
