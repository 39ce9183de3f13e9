// Not built yet: every operation is offered and answers kHostNotImplementedErr
// (or an empty value), so that acquiring the suite succeeds.
#include "simhost/suites/not_implemented.h"
#include "simhost/suites/suite_tables.h"

namespace simhost {

namespace {
constexpr char kGetTextPath[] = "TextPath.GetTextPath";
constexpr char kGetTextPathArt[] = "TextPath.GetTextPathArt";
} // namespace

const HostTextPathSuite* text_path_suite()
{
    static const HostTextPathSuite suite = {
        NotImplemented<decltype(HostTextPathSuite::GetTextPath)>::call<kGetTextPath, true>,
        NotImplemented<decltype(HostTextPathSuite::GetTextPathArt)>::call<kGetTextPathArt, true>,
    };
    return &suite;
}

} // namespace simhost
