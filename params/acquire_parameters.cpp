// Placeholder until the dialog and preferences are built: accepts at once.
#include "params/acquire_parameters.h"

HostErr acquire_parameters(HostFilterMessage*) { return kHostNoErr; }
