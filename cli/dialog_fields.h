// The fields of the plug-in's parameter dialog as a person finds them: the
// item each field is edited in, where it stands in the dialog, what kind of
// item it is, the units it shows and the entries of its popup, so that
// "--set BBWidth=9" can be typed where a person would type it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tessarion_cli {

enum class FieldItem { Number, Text, Checkbox, Popup };

// What a number is shown in: the document's ruler units, always points,
// percent, or a plain number.
enum class FieldUnit { None, Ruler, Points, Percent };

struct DialogField {
    std::string_view name;
    int32_t item;
    FieldItem kind;
    // The row and column of the dialog ("Bearer Bars / Width"), or the
    // label of an item that stands alone ("Measure Die Bounds").
    std::string_view row;
    bool whole = false; // a number the record keeps as a whole number
    FieldUnit unit = FieldUnit::None;
    std::vector<std::string_view> entries; // a popup's, in index order
};

// Every field, in the order the dialog fills them.
const std::vector<DialogField>& dialog_fields();
// The field by name, ignoring case; nothing for a name not in the dialog.
const DialogField* find_field(std::string_view name);

// "integer", "real", "text", "checkbox" or "popup".
std::string_view kind_name(const DialogField& field);
// "ruler", "pt", "%", or empty for a plain number.
std::string_view unit_name(FieldUnit unit);

// The characters the record keeps of the job text.
inline constexpr std::size_t kLongestText = 511;

// The dialog's buttons.
inline constexpr int32_t kOkItem = 1;
inline constexpr int32_t kCancelItem = 2;
inline constexpr int32_t kSaveItem = 38;
inline constexpr int32_t kLoadItem = 39;

} // namespace tessarion_cli
