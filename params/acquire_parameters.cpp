/*
 * Runs the parameter dialog over the filter's record, making and filling that record when the
 * message has none. The record's handle travels through the dialog as its user data, which is how
 * OkNotifyProc finds it again. Any result but OK puts back the copy taken before the dialog
 * opened.
 */
#include "params/acquire_parameters.h"

#include <cstring>

#include "common/suites.h"
#include "dialog/dialog_items.h"
#include "dialog/dialog_setup.h"
#include "dialog/dialog_values.h"
#include "params/starting_values.h"
#include "params/step_params.h"
#include "params/step_preferences.h"

namespace {
// The dialog manager's name for the parameter dialog.
constexpr const char* kParameterDialogName = "Tessarion Parameters";
} // namespace

HostErr acquire_parameters(HostFilterMessage* message)
{
    // A record already there keeps its values; the preferences are read just for a new one.
    if (!message->parameters) {
        HostErr error = sMdMemory->MdMemoryNewHandle(sizeof(StepParams), &message->parameters);
        if (error) return error;
        if (!message->parameters || !*message->parameters) return kHostOutOfMemoryErr;
        set_starting_values(STEP_PARAMS(message->parameters));
        read_step_preferences(STEP_PARAMS(message->parameters));
    }

    // Cancel gives back the record as it was, undoing any Save or Load.
    StepParams backup;
    std::memcpy(&backup, STEP_PARAMS(message->parameters), sizeof backup);

    const int32_t result = sAdmDialog->Modal(message->d.self, kParameterDialogName, kParameterDialogId, kAdmModalStyle,
                                             PluginDlgInitProc, message->parameters);
    if (result == kOkItem) return kHostNoErr;
    // The contents are copied back into the same block, so the message's handle stays valid.
    std::memcpy(STEP_PARAMS(message->parameters), &backup, sizeof backup);
    return kHostCancelErr;
}

void HOST_API OkNotifyProc(AdmItemRef item, AdmNotifierRef notifier)
{
    AdmDialogRef dialog = sAdmItem->GetDialog(item);
    HostHandle parameters = static_cast<HostHandle>(sAdmDialog->GetUserData(dialog));
    sAdmItem->DefaultNotify(item, notifier);
    if (!parameters || !*parameters) return;
    // The record must be filled first, because the preferences are written from it.
    read_dialog_values(parameters, dialog);
    write_step_preferences(STEP_PARAMS(parameters));
}
