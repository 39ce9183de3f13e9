/*
 * Copies the dialog's items back into the parameter record. read_dialog_values walks
 * dialog_read_order, finds each item's row with dialog_field, and stores the value through
 * int_field, real_field or the label according to the row's kind. Popups go through popup_index,
 * which turns the chosen entry into the number the record keeps.
 */
#include "dialog/dialog_values.h"

#include "common/suites.h"
#include "dialog/dialog_fields.h"
#include "dialog/dialog_items.h"
#include "params/step_params.h"

// Each id here needs a row in dialog_fields, since the row found is used without a null test. Each
// must also stand here just once: a repeated id would still satisfy the assertion below while
// another field kept its old value.
constexpr int32_t dialog_read_order[kDialogFieldCount] = {
    kAroundQuantityItem, kAcrossGapItem,      kAcrossQuantityItem,     kAroundGapItem,          kCMWidthItem,
    kCMWeightItem,       kCMOffsetItem,       kCMPositionItem,         kBBWidthItem,            kBBOffsetItem,
    kBBHeightItem,       kRegMarksItem,       kRegMarksWeightItem,     kBearerBarsOnItem,       kRegMarksListItem,
    kRegMarksAlignItem,  kDistortionOnItem,   kDistortionAmtItem,      kColorsListItem,         kColorsOffsetItem,
    kRunningLinesOnItem, kRunningLinesExtendItem, kRunningLinesOffsetItem, kRunningLinesWeightItem, kIncludeDieItem,
    kLabelSizeItem,      kLabelSideItem,      kLabelColorItem,         kLabelOffsetItem,        kShadowOnItem,
    kShadowWidthItem,    kShadowExtendItem,   kShadowOffsetItem,       kLabelItem,
};

// The bound is the record's field count: an item left out would leave the
// last one empty.
static_assert(dialog_read_order[kDialogFieldCount - 1] != 0, "dialog_read_order needs an item for every field");

// With no active entry the answer is 0, the first entry. A popup that fill_popup left unselected
// because its value was out of range is therefore stored as 0, which is "Off" for LabelSide but
// "Registration" for LabelColor.
int32_t popup_index(AdmItemRef item)
{
    AdmEntryRef chosen = sAdmList->GetActiveEntry(sAdmItem->GetList(item));
    return chosen ? sAdmEntry->GetIndex(chosen) : 0;
}

void read_dialog_values(HostHandle parameters, AdmDialogRef dialog)
{
    // Without a record nothing is copied, and the caller gets no sign of it.
    if (!parameters || !*parameters) return;
    StepParams* params = STEP_PARAMS(parameters);
    for (int32_t id : dialog_read_order) {
        const DialogField* field = dialog_field(id);
        AdmItemRef item = sAdmDialog->GetItem(dialog, id);
        switch (field->kind) {
        case kIntegerField: *int_field(params, field) = sAdmItem->GetIntValue(item); break;
        case kRealField: *real_field(params, field) = sAdmItem->GetFloatValue(item); break;
        // Stored as exactly 0 or 1, whatever nonzero value the host uses for true.
        case kFlagField: *int_field(params, field) = sAdmItem->GetBooleanValue(item) ? 1 : 0; break;
        case kPopupField: *int_field(params, field) = popup_index(item); break;
        case kTextField: sAdmItem->GetText(item, params->Label, kLabelSize); break;
        }
    }
}
