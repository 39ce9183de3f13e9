// Placeholder until the distortion is built: changes nothing.
#include "engine/distortion.h"

void apply_distortion(HostReal, HostReal) {}
