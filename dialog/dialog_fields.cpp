/*
 * Ties each editable dialog item to a place in StepParams through one constant table. A row holds
 * the item's id, the byte offset of its field, and how the value is shown. The set-up walks the
 * table in row order, while the reading code looks rows up by item id with dialog_field. Both then
 * switch on the row's kind and reach the value through int_field or real_field, which add the
 * offset to the record's address.
 */
#include "dialog/dialog_fields.h"

#include <initializer_list>

#include "dialog/dialog_items.h"

// Each field is edited in the item named after it.
#define FIELD(name, kind, units, precision) \
    { k##name##Item, kind, offsetof(StepParams, name), units, precision, 0, {} }
// The entry count comes from the arguments: POPUP(RegMarksList, "Off", "Inset", "Offset") gives 3
// and leaves the other two of the five slots null. More than kMaxPopupEntries entries do not
// compile. The record stores the zero-based position, so reordering the strings changes what an
// already stored number means: here "Offset" is 2.
#define POPUP(name, ...)                                                                                    \
    { k##name##Item, kPopupField, offsetof(StepParams, name), kNoFieldUnits, kNoPrecision,                 \
      static_cast<int32_t>(std::initializer_list<const char*>{__VA_ARGS__}.size()), {__VA_ARGS__} }

// The extern declaration in the header gives this constant external linkage, which constexpr alone
// would not. Being constexpr also lets the assertion below read the last row while compiling.
constexpr DialogField dialog_fields[kDialogFieldCount] = {
    FIELD(AroundQuantity, kIntegerField, kNoFieldUnits, kNoPrecision),
    FIELD(AcrossGap, kRealField, kRulerFieldUnits, 4),
    FIELD(AcrossQuantity, kIntegerField, kNoFieldUnits, kNoPrecision),
    FIELD(AroundGap, kRealField, kRulerFieldUnits, 4),
    FIELD(CMWidth, kRealField, kRulerFieldUnits, 4),
    FIELD(CMWeight, kRealField, kPointFieldUnits, 4),
    FIELD(CMOffset, kRealField, kRulerFieldUnits, 4),
    POPUP(CMPosition, "Off", "Centered", "Edges of Art"),
    FIELD(BBWidth, kRealField, kRulerFieldUnits, 4),
    FIELD(BBOffset, kRealField, kRulerFieldUnits, 4),
    FIELD(BBHeight, kRealField, kRulerFieldUnits, 4),
    POPUP(BearerBarsOn, "Off", "Block", "Tractor", "Horizontal"),
    FIELD(RegMarks, kIntegerField, kNoFieldUnits, kNoPrecision),
    FIELD(RegMarksWeight, kRealField, kPointFieldUnits, 4),
    POPUP(RegMarksList, "Off", "Inset", "Offset"),
    POPUP(RegMarksAlign, "Off Art", "Off Cut Marks", "In Gaps"),
    FIELD(RunningLinesOn, kFlagField, kNoFieldUnits, kNoPrecision),
    FIELD(RunningLinesExtend, kRealField, kRulerFieldUnits, 4),
    FIELD(RunningLinesOffset, kRealField, kRulerFieldUnits, 4),
    FIELD(RunningLinesWeight, kRealField, kPointFieldUnits, 4),
    FIELD(ShadowOn, kFlagField, kNoFieldUnits, kNoPrecision),
    FIELD(ShadowWidth, kRealField, kRulerFieldUnits, 4),
    FIELD(ShadowExtend, kRealField, kRulerFieldUnits, 4),
    FIELD(ShadowOffset, kRealField, kRulerFieldUnits, 4),
    FIELD(DistortionAmt, kRealField, kPercentFieldUnits, kNoPrecision),
    FIELD(DistortionOn, kFlagField, kNoFieldUnits, kNoPrecision),
    POPUP(ColorsList, "Off", "Inset", "Offset"),
    FIELD(ColorsOffset, kRealField, kRulerFieldUnits, 4),
    FIELD(Label, kTextField, kNoFieldUnits, kNoPrecision),
    FIELD(LabelSize, kIntegerField, kPointFieldUnits, kNoPrecision),
    POPUP(LabelSide, "Off", "Left", "Right", "Bottom", "Top"),
    POPUP(LabelColor, "Registration", "White"),
    FIELD(LabelOffset, kRealField, kRulerFieldUnits, 4),
    FIELD(IncludeDie, kFlagField, kNoFieldUnits, kNoPrecision),
};

#undef FIELD
#undef POPUP

// The bound is the record's field count: a row left out would leave the
// last one empty.
static_assert(dialog_fields[kDialogFieldCount - 1].item != 0, "dialog_fields needs a row for every field");

// Answers null for items that edit no field, such as the OK button or the die's size texts. The
// pointer leads into the static table, so it stays valid and is not to be freed.
const DialogField* dialog_field(int32_t item)
{
    for (const DialogField& field : dialog_fields)
        if (field.item == item) return &field;
    return nullptr;
}

// For integer, flag and popup rows, whose fields are all handled as 32-bit integers. The kind is
// not checked here, so the caller must have switched on it first; the label is reached as
// params->Label instead.
int32_t* int_field(StepParams* params, const DialogField* field)
{
    return reinterpret_cast<int32_t*>(reinterpret_cast<char*>(params) + field->offset);
}

// For kRealField rows only, under the same condition as int_field.
float* real_field(StepParams* params, const DialogField* field)
{
    return reinterpret_cast<float*>(reinterpret_cast<char*>(params) + field->offset);
}
