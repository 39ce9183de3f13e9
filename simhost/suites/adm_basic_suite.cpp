// ADM Basic: alerts, the plug-in's string lists, and the file dialogs.
#include <cstring>
#include <string>

#include "simhost/host_call.h"
#include "simhost/suites/suite_tables.h"

namespace simhost {

namespace {

void HOST_API MessageAlert(const char* text)
{
    record_call("AdmBasic.MessageAlert", args(text));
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
    record_call("AdmBasic.GetIndexString", args(plugin, list_id, index, max_length));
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

// The scripted user answers the file dialogs: a path, or a cancel.  A path
// longer than the dialog can answer is the user's mistake, and cancels.  The
// path is empty already: every failure and every cancel leaves it so.
HostBool answer_file_dialog(const char* prompt, HostFilePath* path)
{
    if (!path) return false;
    ScriptedUser& user = SimHost::current().user();
    auto answer = user.at_file_dialog(prompt ? prompt : "");
    if (!answer) return false;
    if (answer->size() > kHostMaxPathLength || answer->empty()) {
        user.note_mistake("answer file \"" + *answer + "\": not a path the file dialog can answer");
        return false;
    }
    std::memcpy(path->path, answer->data(), answer->size());
    path->path[answer->size()] = '\0';
    return true;
}

HostBool HOST_API StandardPutFileDialog(const char* prompt, const char* filter, const char* default_name, HostFilePath* path)
{
    if (path) path->path[0] = '\0';
    return host_call_or<HostBool>("AdmBasic.StandardPutFileDialog", args(prompt, filter, default_name), false,
                                  [&] { return answer_file_dialog(prompt, path); });
}

HostBool HOST_API StandardGetFileDialog(const char* prompt, const char* filter, const char* start_folder, const char* reserved,
                                        HostFilePath* path)
{
    if (path) path->path[0] = '\0';
    return host_call_or<HostBool>("AdmBasic.StandardGetFileDialog", args(prompt, filter, start_folder, reserved), false,
                                  [&] { return answer_file_dialog(prompt, path); });
}

} // namespace

const AdmBasicSuite* adm_basic_suite()
{
    static const AdmBasicSuite suite = {MessageAlert, GetIndexString, StandardPutFileDialog, StandardGetFileDialog};
    return &suite;
}

} // namespace simhost
