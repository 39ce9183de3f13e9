#include "dialog/dialog_fields.h"

#include "dialog/dialog_items.h"

#define FIELD(item, kind, name, units, precision) \
    { item, kind, offsetof(StepParams, name), units, precision, 0, {} }
#define POPUP(item, name, count, ...) \
    { item, kPopupField, offsetof(StepParams, name), kNoFieldUnits, kNoPrecision, count, {__VA_ARGS__} }

const DialogField dialog_fields[kDialogFieldCount] = {
    FIELD(kAroundQuantityItem, kIntegerField, AroundQuantity, kNoFieldUnits, kNoPrecision),
    FIELD(kAcrossGapItem, kRealField, AcrossGap, kRulerFieldUnits, 4),
    FIELD(kAcrossQuantityItem, kIntegerField, AcrossQuantity, kNoFieldUnits, kNoPrecision),
    FIELD(kAroundGapItem, kRealField, AroundGap, kRulerFieldUnits, 4),
    FIELD(kCMWidthItem, kRealField, CMWidth, kRulerFieldUnits, 4),
    FIELD(kCMWeightItem, kRealField, CMWeight, kPointFieldUnits, 4),
    FIELD(kCMOffsetItem, kRealField, CMOffset, kRulerFieldUnits, 4),
    POPUP(kCMPositionItem, CMPosition, 3, "Off", "Centered", "Edges of Art"),
    FIELD(kBBWidthItem, kRealField, BBWidth, kRulerFieldUnits, 4),
    FIELD(kBBOffsetItem, kRealField, BBOffset, kRulerFieldUnits, 4),
    FIELD(kBBHeightItem, kRealField, BBHeight, kRulerFieldUnits, 4),
    POPUP(kBearerBarsOnItem, BearerBarsOn, 4, "Off", "Block", "Tractor", "Horizontal"),
    FIELD(kRegMarksItem, kIntegerField, RegMarks, kNoFieldUnits, kNoPrecision),
    FIELD(kRegMarksWeightItem, kRealField, RegMarksWeight, kPointFieldUnits, 4),
    POPUP(kRegMarksListItem, RegMarksList, 3, "Off", "Inset", "Offset"),
    POPUP(kRegMarksAlignItem, RegMarksAlign, 3, "Off Art", "Off Cut Marks", "In Gaps"),
    FIELD(kRunningLinesOnItem, kFlagField, RunningLinesOn, kNoFieldUnits, kNoPrecision),
    FIELD(kRunningLinesExtendItem, kRealField, RunningLinesExtend, kRulerFieldUnits, 4),
    FIELD(kRunningLinesOffsetItem, kRealField, RunningLinesOffset, kRulerFieldUnits, 4),
    FIELD(kRunningLinesWeightItem, kRealField, RunningLinesWeight, kPointFieldUnits, 4),
    FIELD(kShadowOnItem, kFlagField, ShadowOn, kNoFieldUnits, kNoPrecision),
    FIELD(kShadowWidthItem, kRealField, ShadowWidth, kRulerFieldUnits, 4),
    FIELD(kShadowExtendItem, kRealField, ShadowExtend, kRulerFieldUnits, 4),
    FIELD(kShadowOffsetItem, kRealField, ShadowOffset, kRulerFieldUnits, 4),
    FIELD(kDistortionAmtItem, kRealField, DistortionAmt, kPercentFieldUnits, kNoPrecision),
    FIELD(kDistortionOnItem, kFlagField, DistortionOn, kNoFieldUnits, kNoPrecision),
    POPUP(kColorsListItem, ColorsList, 3, "Off", "Inset", "Offset"),
    FIELD(kColorsOffsetItem, kRealField, ColorsOffset, kRulerFieldUnits, 4),
    FIELD(kLabelItem, kTextField, Label, kNoFieldUnits, kNoPrecision),
    FIELD(kLabelSizeItem, kIntegerField, LabelSize, kPointFieldUnits, kNoPrecision),
    POPUP(kLabelSideItem, LabelSide, 5, "Off", "Left", "Right", "Bottom", "Top"),
    POPUP(kLabelColorItem, LabelColor, 2, "Registration", "White"),
    FIELD(kLabelOffsetItem, kRealField, LabelOffset, kRulerFieldUnits, 4),
    FIELD(kIncludeDieItem, kFlagField, IncludeDie, kNoFieldUnits, kNoPrecision),
};

const DialogField* dialog_field(int32_t item)
{
    for (const DialogField& field : dialog_fields)
        if (field.item == item) return &field;
    return nullptr;
}

int32_t* int_field(StepParams* params, const DialogField* field)
{
    return reinterpret_cast<int32_t*>(reinterpret_cast<char*>(params) + field->offset);
}

float* real_field(StepParams* params, const DialogField* field)
{
    return reinterpret_cast<float*>(reinterpret_cast<char*>(params) + field->offset);
}
