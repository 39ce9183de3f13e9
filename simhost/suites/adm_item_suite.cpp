// Not built yet: every operation is offered and answers kHostNotImplementedErr
// (or an empty value), so that acquiring the suite succeeds.
#include "simhost/suites/not_implemented.h"
#include "simhost/suites/suite_tables.h"

namespace simhost {

namespace {
constexpr char kSetNotifyProc[] = "AdmItem.SetNotifyProc";
constexpr char kDefaultNotify[] = "AdmItem.DefaultNotify";
constexpr char kGetDialog[] = "AdmItem.GetDialog";
constexpr char kGetID[] = "AdmItem.GetID";
constexpr char kSetDrawProc[] = "AdmItem.SetDrawProc";
constexpr char kDefaultDraw[] = "AdmItem.DefaultDraw";
constexpr char kGetPluginRef[] = "AdmItem.GetPluginRef";
constexpr char kActivate[] = "AdmItem.Activate";
constexpr char kSelectAll[] = "AdmItem.SelectAll";
constexpr char kSetText[] = "AdmItem.SetText";
constexpr char kGetText[] = "AdmItem.GetText";
constexpr char kSetMaxTextLength[] = "AdmItem.SetMaxTextLength";
constexpr char kSetUnits[] = "AdmItem.SetUnits";
constexpr char kSetPrecision[] = "AdmItem.SetPrecision";
constexpr char kSetIntValue[] = "AdmItem.SetIntValue";
constexpr char kGetIntValue[] = "AdmItem.GetIntValue";
constexpr char kSetFloatValue[] = "AdmItem.SetFloatValue";
constexpr char kGetFloatValue[] = "AdmItem.GetFloatValue";
constexpr char kSetBooleanValue[] = "AdmItem.SetBooleanValue";
constexpr char kGetBooleanValue[] = "AdmItem.GetBooleanValue";
constexpr char kGetList[] = "AdmItem.GetList";
} // namespace

const AdmItemSuite* adm_item_suite()
{
    static const AdmItemSuite suite = {
        NotImplemented<decltype(AdmItemSuite::SetNotifyProc)>::call<kSetNotifyProc, false>,
        NotImplemented<decltype(AdmItemSuite::DefaultNotify)>::call<kDefaultNotify, false>,
        NotImplemented<decltype(AdmItemSuite::GetDialog)>::call<kGetDialog, false>,
        NotImplemented<decltype(AdmItemSuite::GetID)>::call<kGetID, false>,
        NotImplemented<decltype(AdmItemSuite::SetDrawProc)>::call<kSetDrawProc, false>,
        NotImplemented<decltype(AdmItemSuite::DefaultDraw)>::call<kDefaultDraw, false>,
        NotImplemented<decltype(AdmItemSuite::GetPluginRef)>::call<kGetPluginRef, false>,
        NotImplemented<decltype(AdmItemSuite::Activate)>::call<kActivate, false>,
        NotImplemented<decltype(AdmItemSuite::SelectAll)>::call<kSelectAll, false>,
        NotImplemented<decltype(AdmItemSuite::SetText)>::call<kSetText, false>,
        NotImplemented<decltype(AdmItemSuite::GetText)>::call<kGetText, false>,
        NotImplemented<decltype(AdmItemSuite::SetMaxTextLength)>::call<kSetMaxTextLength, false>,
        NotImplemented<decltype(AdmItemSuite::SetUnits)>::call<kSetUnits, false>,
        NotImplemented<decltype(AdmItemSuite::SetPrecision)>::call<kSetPrecision, false>,
        NotImplemented<decltype(AdmItemSuite::SetIntValue)>::call<kSetIntValue, false>,
        NotImplemented<decltype(AdmItemSuite::GetIntValue)>::call<kGetIntValue, false>,
        NotImplemented<decltype(AdmItemSuite::SetFloatValue)>::call<kSetFloatValue, false>,
        NotImplemented<decltype(AdmItemSuite::GetFloatValue)>::call<kGetFloatValue, false>,
        NotImplemented<decltype(AdmItemSuite::SetBooleanValue)>::call<kSetBooleanValue, false>,
        NotImplemented<decltype(AdmItemSuite::GetBooleanValue)>::call<kGetBooleanValue, false>,
        NotImplemented<decltype(AdmItemSuite::GetList)>::call<kGetList, false>,
    };
    return &suite;
}

} // namespace simhost
