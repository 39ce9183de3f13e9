// Placeholder until the press marks are built: draws nothing.
#include "engine/mark_layout.h"

HostErr place_marks(HostHandle, HostReal, HostReal, HostReal, HostReal, HostReal, HostReal) { return kHostNoErr; }
HostErr place_marks_horizontal(HostHandle, HostReal, HostReal, HostReal, HostReal, HostReal, HostReal)
{
    return kHostNoErr;
}
