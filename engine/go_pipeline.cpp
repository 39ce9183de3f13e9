// Placeholder until the step engine is built: does nothing.
#include "engine/go_pipeline.h"

HostErr go_Tessarel(HostFilterMessage*) { return kHostNoErr; }
