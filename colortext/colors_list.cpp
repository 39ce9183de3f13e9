// Placeholders until the colors list is built.
#include "colortext/colors_list.h"

int32_t draw_colors_list(HostReal, HostReal, HostReal, HostReal, HostReal, HostBool) { return 0; }
HostErr insert_colors_inset(HostReal, HostReal, HostReal, HostReal, int16_t) { return kHostNotImplementedErr; }
HostErr insert_colors_offset(HostReal, HostReal, HostReal, HostReal, HostReal) { return kHostNotImplementedErr; }
