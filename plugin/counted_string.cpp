/*
 * Shifts the characters by one byte within the same buffer, using memmove because the ranges
 * overlap: "abc" becomes 3, a, b, c.
 */
#include "plugin/counted_string.h"

#include <cstring>

char* to_counted_string(char* s)
{
    const size_t count = std::strlen(s);
    if (count >= 256) return nullptr;
    std::memmove(s + 1, s, count);
    s[0] = static_cast<char>(static_cast<unsigned char>(count));
    return s;
}

char* to_terminated_string(char* s)
{
    // Read as unsigned, or counts above 127 could turn negative.
    const size_t count = static_cast<unsigned char>(s[0]);
    std::memmove(s, s + 1, count);
    s[count] = '\0';
    return s;
}
