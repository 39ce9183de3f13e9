// Not built yet: every operation is offered and answers kHostNotImplementedErr
// (or an empty value), so that acquiring the suite succeeds.
#include "simhost/suites/not_implemented.h"
#include "simhost/suites/suite_tables.h"

namespace simhost {

namespace {
constexpr char kModal[] = "AdmDialog.Modal";
constexpr char kGetUserData[] = "AdmDialog.GetUserData";
constexpr char kGetItem[] = "AdmDialog.GetItem";
constexpr char kSetDrawProc[] = "AdmDialog.SetDrawProc";
constexpr char kDefaultDraw[] = "AdmDialog.DefaultDraw";
constexpr char kEndModal[] = "AdmDialog.EndModal";
constexpr char kGetPluginRef[] = "AdmDialog.GetPluginRef";
} // namespace

const AdmDialogSuite* adm_dialog_suite()
{
    static const AdmDialogSuite suite = {
        NotImplemented<decltype(AdmDialogSuite::Modal)>::call<kModal, false>,
        NotImplemented<decltype(AdmDialogSuite::GetUserData)>::call<kGetUserData, false>,
        NotImplemented<decltype(AdmDialogSuite::GetItem)>::call<kGetItem, false>,
        NotImplemented<decltype(AdmDialogSuite::SetDrawProc)>::call<kSetDrawProc, false>,
        NotImplemented<decltype(AdmDialogSuite::DefaultDraw)>::call<kDefaultDraw, false>,
        NotImplemented<decltype(AdmDialogSuite::EndModal)>::call<kEndModal, false>,
        NotImplemented<decltype(AdmDialogSuite::GetPluginRef)>::call<kGetPluginRef, false>,
    };
    return &suite;
}

} // namespace simhost
