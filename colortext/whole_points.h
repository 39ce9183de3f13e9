#ifndef TESSARION_COLORTEXT_WHOLE_POINTS_H
#define TESSARION_COLORTEXT_WHOLE_POINTS_H

#include <math.h>

#include "host/host.h"

/* A length in whole points, truncated toward zero (-2.7 gives -2).  A value
 * beyond the 32-bit range is held at its end and one that is not a number
 * gives 0, where a plain conversion would be undefined. */
static inline int32_t whole_points(HostReal value)
{
    if (isnan(value)) return 0;
    if (value >= 2147483647.0f) return INT32_MAX;
    if (value <= -2147483648.0f) return INT32_MIN;
    return (int32_t)value;
}

#endif
