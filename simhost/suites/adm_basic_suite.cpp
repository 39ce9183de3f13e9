// ADM Basic: alerts, the plug-in's string lists, and the file dialogs.
#include <cstring>
#include <string>

#include "simhost/host_call.h"
#include "simhost/suites/suite_tables.h"

namespace simhost {

namespace {

void HOST_API MessageAlert(const char* text)
{
    enter("AdmBasic.MessageAlert", text);
    try {
        SimHost& host = SimHost::current();
        host.alerts.emplace_back(text ? text : "");
        if (host.on_alert) host.on_alert(host.alerts.back());
    } catch (...) {
        // An alert that cannot be recorded is still closed by the user.
    }
}

void HOST_API GetIndexString(HostPluginRef plugin, int16_t list_id, int16_t index, char* buffer, int16_t max_length)
{
    enter("AdmBasic.GetIndexString", plugin, list_id, index, max_length);
    if (!buffer || max_length <= 0) return;
    buffer[0] = '\0';
    if (!plugin) return;
    try {
        SimHost& host = SimHost::current();
        const int id = list_id + index;
        if (index < 0 || id < 0 || id > 0xFFFF || host.hidden_strings.count(id)) return;
        auto text = PluginLibrary::from_ref(plugin)->resources().string(static_cast<uint16_t>(id));
        if (!text) return;
        const std::size_t n = std::min(text->size(), static_cast<std::size_t>(max_length - 1));
        std::memcpy(buffer, text->data(), n);
        buffer[n] = '\0';
    } catch (...) {
        buffer[0] = '\0';
    }
}

// Until the dialog manager's scripted user exists, every file dialog is
// cancelled.
HostBool HOST_API StandardPutFileDialog(const char* prompt, const char*, const char*, HostFilePath* path)
{
    enter("AdmBasic.StandardPutFileDialog", prompt);
    if (path) path->path[0] = '\0';
    return false;
}

HostBool HOST_API StandardGetFileDialog(const char* prompt, const char*, const char*, const char*, HostFilePath* path)
{
    enter("AdmBasic.StandardGetFileDialog", prompt);
    if (path) path->path[0] = '\0';
    return false;
}

} // namespace

const AdmBasicSuite* adm_basic_suite()
{
    static const AdmBasicSuite suite = {MessageAlert, GetIndexString, StandardPutFileDialog, StandardGetFileDialog};
    return &suite;
}

} // namespace simhost
