/*
 * Runs the about box as a modal dialog whose set-up callback attaches the logo drawing; without
 * the dialog suite the answer is 0.
 */
#include "plugin/about_box.h"

#include "common/logo_draw.h"
#include "common/suites.h"

int32_t show_about_box(HostMessageData* message)
{
    if (!sAdmDialog) return 0;
    return sAdmDialog->Modal(message->self, "About Tessarion", kAboutDialogId, kAdmModalStyle, AboutDlgInitProc, nullptr);
}

HostErr HOST_API AboutDlgInitProc(AdmDialogRef dialog)
{
    sAdmItem->SetDrawProc(sAdmDialog->GetItem(dialog, kAboutLogoItem), LogoDrawProc);
    return kHostNoErr;
}
