// Placeholder until the about box is built: shows nothing.
#include "plugin/about_box.h"

int32_t show_about_box(HostMessageData*) { return 0; }
