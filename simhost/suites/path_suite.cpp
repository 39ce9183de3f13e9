// Not built yet: every operation is offered and answers kHostNotImplementedErr
// (or an empty value), so that acquiring the suite succeeds.
#include "simhost/suites/not_implemented.h"
#include "simhost/suites/suite_tables.h"

namespace simhost {

namespace {
constexpr char kGetPathSegmentCount[] = "Path.GetPathSegmentCount";
constexpr char kSetPathSegmentCount[] = "Path.SetPathSegmentCount";
constexpr char kGetPathSegments[] = "Path.GetPathSegments";
constexpr char kSetPathSegments[] = "Path.SetPathSegments";
constexpr char kGetPathClosed[] = "Path.GetPathClosed";
constexpr char kSetPathClosed[] = "Path.SetPathClosed";
constexpr char kDeletePathSegments[] = "Path.DeletePathSegments";
} // namespace

const HostPathSuite* path_suite()
{
    static const HostPathSuite suite = {
        NotImplemented<decltype(HostPathSuite::GetPathSegmentCount)>::call<kGetPathSegmentCount, true>,
        NotImplemented<decltype(HostPathSuite::SetPathSegmentCount)>::call<kSetPathSegmentCount, true>,
        NotImplemented<decltype(HostPathSuite::GetPathSegments)>::call<kGetPathSegments, true>,
        NotImplemented<decltype(HostPathSuite::SetPathSegments)>::call<kSetPathSegments, true>,
        NotImplemented<decltype(HostPathSuite::GetPathClosed)>::call<kGetPathClosed, true>,
        NotImplemented<decltype(HostPathSuite::SetPathClosed)>::call<kSetPathClosed, true>,
        NotImplemented<decltype(HostPathSuite::DeletePathSegments)>::call<kDeletePathSegments, true>,
    };
    return &suite;
}

} // namespace simhost
