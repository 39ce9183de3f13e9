/*
 * Carries the record's values into the dialog. PluginDlgInitProc takes the parameter handle from
 * the dialog's user data, finds the ruler units, and runs fill_item over each row of
 * dialog_fields; fill_item picks the host call by the row's kind and leaves popups to fill_popup.
 * The die is measured last, since that depends on the record's IncludeDie. read_dialog_values
 * makes the opposite trip, so a new field kind needs a case in both switches.
 */
#include "dialog/dialog_setup.h"

#include "common/logo_draw.h"
#include "common/message_buffer.h"
#include "common/suites.h"
#include "dialog/acquire_parameters.h"
#include "dialog/dialog_fields.h"
#include "dialog/dialog_items.h"
#include "dialog/ruler_units.h"
#include "dialog/settings_buttons.h"
#include "engine/die_bounds.h"
#include "params/step_params.h"

namespace {

// ruler_units is already an item unit code, converted once by the caller, and is used only for
// rows measured in the document's rulers.
int32_t item_units(DialogFieldUnits units, int32_t ruler_units)
{
    switch (units) {
    case kPointFieldUnits: return kHostUnitsPoints;
    case kPercentFieldUnits: return kHostUnitsPercent;
    case kRulerFieldUnits: return ruler_units;
    case kNoFieldUnits:
    default: return kHostUnitsNone;
    }
}

// Inserts the entries when the popup has none yet (the set-up runs again
// after a Load) and chooses the one at the field's index; a value outside
// the entries chooses none.
void fill_popup(AdmItemRef item, const DialogField* field, int32_t value)
{
    AdmListRef list = sAdmItem->GetList(item);
    if (sAdmList->NumberOfEntries(list) == 0) {
        for (int32_t i = 0; i < field->entry_count; ++i) {
            AdmEntryRef entry = sAdmList->InsertEntry(list, i);
            sAdmEntry->SetText(entry, field->entries[i]);
            sAdmEntry->SetID(entry, i);
        }
    }
    // The range test comes before the lookup, so IndexEntry gets valid positions only. CMPosition
    // has 3 entries: 0 to 2 choose one, while -1 or 3 gives null and goes on to the deselecting
    // branch.
    AdmEntryRef chosen = value >= 0 && value < field->entry_count ? sAdmList->IndexEntry(list, value) : nullptr;
    if (chosen) {
        sAdmEntry->Select(chosen, true);
    } else if (AdmEntryRef active = sAdmList->GetActiveEntry(list)) {
        // Clears a choice left from an earlier fill, which would otherwise stand for a value the
        // record does not hold.
        sAdmEntry->Select(active, false);
    }
}

void fill_item(AdmDialogRef dialog, StepParams* params, const DialogField* field, int32_t ruler_units)
{
    AdmItemRef item = sAdmDialog->GetItem(dialog, field->item);
    switch (field->kind) {
    case kIntegerField:
        sAdmItem->SetUnits(item, item_units(field->units, ruler_units));
        sAdmItem->SetIntValue(item, *int_field(params, field));
        break;
    case kRealField:
        sAdmItem->SetUnits(item, item_units(field->units, ruler_units));
        sAdmItem->SetFloatValue(item, *real_field(params, field));
        // A row with kNoPrecision, such as DistortionAmt, leaves the item's own precision as it
        // is.
        if (field->precision != kNoPrecision) sAdmItem->SetPrecision(item, field->precision);
        break;
    case kFlagField: sAdmItem->SetBooleanValue(item, *int_field(params, field) != 0); break;
    case kPopupField: fill_popup(item, field, *int_field(params, field)); break;
    case kTextField:
        sAdmItem->SetText(item, params->Label);
        sAdmItem->SetMaxTextLength(item, kLabelSize);
        break;
    }
    // Puts the focus on the across quantity with its text selected, so that typing replaces the
    // value. It follows the switch so that the value is already in the item when it is selected.
    if (field->item == kAcrossQuantityItem) {
        sAdmItem->Activate(item, true);
        sAdmItem->SelectAll(item);
    }
}

} // namespace

HostErr HOST_API PluginDlgInitProc(AdmDialogRef dialog)
{
    HostHandle parameters = static_cast<HostHandle>(sAdmDialog->GetUserData(dialog));
    // The user data is a handle, a pointer to a pointer, so both levels are tested before the
    // record is used.
    if (!parameters || !*parameters) return kHostBadParameterErr;
    StepParams* params = STEP_PARAMS(parameters);

    int16_t ruler = 0;
    HostErr error = sDocument->GetDocumentRulerUnits(&ruler);
    if (error) {
        show_message("Problem with PluginDlgInitProc().");
        return error;
    }
    // Two forms of the unit are kept: ruler_units for the items, and the document's own ruler code
    // for format_die_size below.
    const int32_t ruler_units = ruler_item_units(ruler);

    sAdmItem->SetNotifyProc(sAdmDialog->GetItem(dialog, kSaveItem), SaveNotifyProc);
    sAdmItem->SetNotifyProc(sAdmDialog->GetItem(dialog, kLoadItem), LoadNotifyProc);
    sAdmDialog->SetDrawProc(dialog, PluginDlgDrawProc);

    for (const DialogField& field : dialog_fields) fill_item(dialog, params, &field, ruler_units);

    HostRect die = {};
    error = find_die_bounds(&die, params->IncludeDie);
    // On the first run, leaving here means that the OK and logo procedures have not been installed
    // yet, though the fields are already filled.
    if (error) return error;
    sAdmItem->SetText(sAdmDialog->GetItem(dialog, kDieWidthItem), format_die_size(die.right - die.left, ruler));
    // Vertical coordinates grow upward, so the height is top minus bottom: a top of 200 and a
    // bottom of 50 give 150.
    sAdmItem->SetText(sAdmDialog->GetItem(dialog, kDieHeightItem), format_die_size(die.top - die.bottom, ruler));

    sAdmItem->SetNotifyProc(sAdmDialog->GetItem(dialog, kOkItem), OkNotifyProc);
    sAdmItem->SetDrawProc(sAdmDialog->GetItem(dialog, kLogoItem), LogoDrawProc);
    return kHostNoErr;
}

void HOST_API PluginDlgDrawProc(AdmDialogRef dialog, AdmDrawerRef drawer)
{
    // The default drawing goes first, so that the frame lies on top of it.
    sAdmDialog->DefaultDraw(dialog, drawer);
    sAdmDrawer->SetColor(drawer, kAdmShadowColor);
    const HostIntRect frame = {3, 94, 499, 320};
    sAdmDrawer->DrawRect(drawer, &frame);
}
