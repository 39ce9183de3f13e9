/*
 * Save carries values from the dialog's items to the record and on to a file; Load carries them
 * from a file to the record and back into the items. Both reach the record through the handle kept
 * as the dialog's user data, and both return without a message when that handle or its block is
 * null.
 */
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

HostHandle parameters_of(AdmDialogRef dialog) { return static_cast<HostHandle>(sAdmDialog->GetUserData(dialog)); }

// Once the file is open, exactly one of abandon and finish follows: abandon after a failed write,
// finish otherwise, and finish can itself fail.
void save_to(const char* path, const StepParams* params)
{
    ReplacingFile replacing;
    if (open_replacing_file(path, &replacing) != 0) {
        show_message("Couldn't open '%s'.", path);
        return;
    }
    if (write_settings(replacing.file, params) != kHostNoErr) {
        abandon_replacing_file(&replacing);
        show_message("Problem saving the file.");
    } else if (finish_replacing_file(&replacing) != 0) {
        show_message("Problem saving the file.");
    }
}

} // namespace

void HOST_API SaveNotifyProc(AdmItemRef item, AdmNotifierRef)
{
    AdmDialogRef dialog = sAdmItem->GetDialog(item);
    HostHandle parameters = parameters_of(dialog);
    if (!parameters || !*parameters) return;
    // Done before the user is asked for a name, so the record takes the dialog's values even when
    // no file gets chosen.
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
    // Reached after a good parse, and also when no file was chosen or opened; the record is then
    // unchanged and the items are set from it again.
    PluginDlgInitProc(dialog);
}
