#include "dialog/settings_buttons.h"

#include <cstdio>
#include <cstring>

#include "common/message_buffer.h"
#include "common/suites.h"
#include "dialog/dialog_setup.h"
#include "dialog/dialog_values.h"
#include "params/replace_file.h"
#include "params/settings_file.h"
#include "params/step_params.h"

namespace {

// The new file is written beside the old one under this suffix and takes
// its place only once it is complete.
constexpr const char* kSavingSuffix = ".tessarion-saving";

HostHandle parameters_of(AdmDialogRef dialog) { return static_cast<HostHandle>(sAdmDialog->GetUserData(dialog)); }

void save_to(const char* path, const StepParams* params)
{
    char saving[kHostMaxPathLength + 32];
    std::snprintf(saving, sizeof saving, "%s%s", path, kSavingSuffix);
    FILE* file = std::fopen(saving, "w");
    if (!file) {
        show_message("Couldn't open '%s'.", path);
        return;
    }
    const HostErr written = write_settings(file, params);
    const bool closed = std::fclose(file) == 0;
    if (written || !closed || replace_file(saving, path) != 0) {
        std::remove(saving);
        show_message("Problem saving the file.");
    }
}

} // namespace

void HOST_API SaveNotifyProc(AdmItemRef item, AdmNotifierRef)
{
    AdmDialogRef dialog = sAdmItem->GetDialog(item);
    HostHandle parameters = parameters_of(dialog);
    if (!parameters || !*parameters) return;
    read_dialog_values(parameters, dialog);

    HostFilePath path = {};
    if (!sAdmBasic->StandardPutFileDialog("Name the preferences file...", nullptr, nullptr, &path)) {
        show_message("Problem saving the file.");
        return;
    }
    path.path[kHostMaxPathLength] = '\0';
    save_to(path.path, STEP_PARAMS(parameters));
}

void HOST_API LoadNotifyProc(AdmItemRef item, AdmNotifierRef)
{
    AdmDialogRef dialog = sAdmItem->GetDialog(item);
    HostHandle parameters = parameters_of(dialog);
    if (!parameters || !*parameters) return;

    HostFilePath path = {};
    if (!sAdmBasic->StandardGetFileDialog("Select a preferences file...", nullptr, nullptr, nullptr, &path)) {
        show_message("Problem opening the file.");
    } else {
        path.path[kHostMaxPathLength] = '\0';
        if (FILE* file = std::fopen(path.path, "r")) {
            char text[kSettingsTextSize + 1];
            read_settings_text(file, text);
            std::fclose(file);
            // A format error has been shown; the dialog keeps its values.
            if (parse_settings(text, STEP_PARAMS(parameters))) return;
        }
    }
    PluginDlgInitProc(dialog);
}
