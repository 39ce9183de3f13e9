// Not built yet: every operation is offered and answers kHostNotImplementedErr
// (or an empty value), so that acquiring the suite succeeds.
#include "simhost/suites/not_implemented.h"
#include "simhost/suites/suite_tables.h"

namespace simhost {

namespace {
constexpr char kPlayActionEvent[] = "ActionManager.PlayActionEvent";
constexpr char kNewActionParams[] = "ActionManager.NewActionParams";
constexpr char kDeleteActionParams[] = "ActionManager.DeleteActionParams";
constexpr char kSetActionReal[] = "ActionManager.SetActionReal";
constexpr char kSetActionBoolean[] = "ActionManager.SetActionBoolean";
} // namespace

const HostActionManagerSuite* action_manager_suite()
{
    static const HostActionManagerSuite suite = {
        NotImplemented<decltype(HostActionManagerSuite::PlayActionEvent)>::call<kPlayActionEvent, true>,
        NotImplemented<decltype(HostActionManagerSuite::NewActionParams)>::call<kNewActionParams, true>,
        NotImplemented<decltype(HostActionManagerSuite::DeleteActionParams)>::call<kDeleteActionParams, true>,
        NotImplemented<decltype(HostActionManagerSuite::SetActionReal)>::call<kSetActionReal, true>,
        NotImplemented<decltype(HostActionManagerSuite::SetActionBoolean)>::call<kSetActionBoolean, true>,
    };
    return &suite;
}

} // namespace simhost
