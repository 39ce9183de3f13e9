#ifndef TESSARION_COLORTEXT_JOB_TEXT_H
#define TESSARION_COLORTEXT_JOB_TEXT_H

#include "host/host.h"

/* One line of text as a new text object above all art: horizontal with its
 * bounds' left at x and top at y, or (vertical) reading upward with left at
 * x and bottom at y.  White when white is set, else the color given, else
 * the registration color.  Shows its own messages. */
void insert_string(const char* text, int32_t size, int32_t x, int32_t y, int16_t vertical, int16_t white,
                   const HostColor* color);
HostErr filltextrun(const char* text, int32_t size, int16_t white, const HostColor* color, HostTextRunRef run);
HostErr movetextrun(HostArtRef text, HostTextRunRef run, int32_t x, int32_t y, int16_t vertical);

#endif
