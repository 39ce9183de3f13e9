/* In-place conversions between zero-terminated and length-prefixed strings
 * (a length byte, then at most 255 characters). */
#ifndef TESSARION_PLUGIN_COUNTED_STRING_H
#define TESSARION_PLUGIN_COUNTED_STRING_H

/* Null, and s unchanged, when s holds 256 bytes or more before its zero.
 * s must have room for one more byte than its length. */
char* to_counted_string(char* s);
/* s must have room for its length byte's count of characters and one more. */
char* to_terminated_string(char* s);

#endif
