/*
 * Holds the table that ties each dialog field's name to its item number, kind, place, unit and
 * popup entries, and answers lookups on it. The table is built on the first call and kept for the
 * program's life, so the pointers handed out by the name lookup stay valid. The two naming
 * functions turn the table's enum values into the words shown to people.
 */
#include "cli/dialog_fields.h"

#include "cli/letter_case.h"

namespace tessarion_cli {

const std::vector<DialogField>& dialog_fields()
{
    using enum FieldItem;
    using enum FieldUnit;
    // Shared by RegMarksList and ColorsList, each of which takes its own copy of the list.
    const std::vector<std::string_view> off_inset_offset = {"Off", "Inset", "Offset"};
    // The columns follow DialogField's member order, and a row that stops early takes the
    // defaults: not whole, no unit, no entries. The order of a popup's entries matters, because an
    // entry's position is the index that gets chosen: for BearerBarsOn, "Tractor" is 2.
    static const std::vector<DialogField> fields = {
        {"AroundQuantity", 7, Number, "Height / Steps", true},
        {"AcrossGap", 8, Number, "Height / Gap", false, Ruler},
        {"AcrossQuantity", 4, Number, "Width / Steps", true},
        {"AroundGap", 5, Number, "Width / Gap", false, Ruler},
        {"CMWidth", 19, Number, "Cut Marks / Width", false, Ruler},
        {"CMWeight", 20, Number, "Cut Marks / Weight", false, Points},
        {"CMOffset", 21, Number, "Cut Marks / Offset", false, Ruler},
        {"CMPosition", 22, Popup, "Cut Marks / Type", false, None, {"Off", "Centered", "Edges of Art"}},
        {"BBWidth", 9, Number, "Bearer Bars / Width", false, Ruler},
        {"BBOffset", 10, Number, "Bearer Bars / Offset", false, Ruler},
        {"BBHeight", 12, Number, "Bearer Bars / Extend", false, Ruler},
        {"BearerBarsOn", 11, Popup, "Bearer Bars / Type", false, None, {"Off", "Block", "Tractor", "Horizontal"}},
        {"RegMarks", 16, Number, "Reg Marks / #", true},
        {"RegMarksWeight", 13, Number, "Reg Marks / Weight", false, Points},
        {"RegMarksList", 14, Popup, "Reg Marks / Type", false, None, off_inset_offset},
        {"RegMarksAlign", 15, Popup, "Reg Marks Alignment", false, None, {"Off Art", "Off Cut Marks", "In Gaps"}},
        {"RunningLinesOn", 25, Checkbox, "Running Lines / On"},
        {"RunningLinesExtend", 24, Number, "Running Lines / Extend", false, Ruler},
        {"RunningLinesOffset", 65, Number, "Running Lines / Offset", false, Ruler},
        {"RunningLinesWeight", 23, Number, "Running Lines / Weight", false, Points},
        {"ShadowOn", 27, Checkbox, "Shadows / On"},
        {"ShadowWidth", 26, Number, "Shadows / Width", false, Ruler},
        {"ShadowExtend", 63, Number, "Shadows / Extend", false, Ruler},
        {"ShadowOffset", 66, Number, "Shadows / Offset", false, Ruler},
        {"DistortionAmt", 34, Number, "Distortion / %", false, Percent},
        {"DistortionOn", 35, Checkbox, "Distortion On"},
        {"ColorsList", 18, Popup, "Colors / Type", false, None, off_inset_offset},
        {"ColorsOffset", 17, Number, "Colors / Offset", false, Ruler},
        {"Label", 31, Text, "Job Info / text"},
        {"LabelSize", 28, Number, "Job Info / Weight", true, Points},
        {"LabelSide", 30, Popup, "Job Info / Type", false, None, {"Off", "Left", "Right", "Bottom", "Top"}},
        {"LabelColor", 62, Popup, "Info Color", false, None, {"Registration", "White"}},
        {"LabelOffset", 29, Number, "Job Info / Offset", false, Ruler},
        {"IncludeDie", 43, Checkbox, "Measure Die Bounds"},
    };
    return fields;
}

const DialogField* find_field(std::string_view name)
{
    // A linear scan that returns the address of the row inside the static table, not of a copy.
    // The caller must test for null before using it.
    for (const auto& field : dialog_fields())
        if (same_ignoring_case(field.name, name)) return &field;
    return nullptr;
}

std::string_view kind_name(const DialogField& field)
{
    // Only numbers look at the whole flag: AroundQuantity gives "integer", AcrossGap "real".
    // Without a default case, a compiler can warn when a new kind is left out here.
    switch (field.kind) {
    case FieldItem::Number: return field.whole ? "integer" : "real";
    case FieldItem::Text: return "text";
    case FieldItem::Checkbox: return "checkbox";
    case FieldItem::Popup: return "popup";
    }
    return "";
}

std::string_view unit_name(FieldUnit unit)
{
    switch (unit) {
    case FieldUnit::None: return "";
    case FieldUnit::Ruler: return "ruler";
    case FieldUnit::Points: return "pt";
    case FieldUnit::Percent: return "%";
    }
    // Reached only by a value outside the enum; it reads the same as a plain number.
    return "";
}

} // namespace tessarion_cli
