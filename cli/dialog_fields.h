// The fields of the plug-in's parameter dialog as a person finds them: the
// item each field is edited in and what kind of item it is, so that
// "--set BBWidth=9" can be typed where a person would type it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessarion_cli {

enum class FieldItem { Number, Text, Checkbox, Popup };

struct DialogField {
    std::string_view name;
    int32_t item;
    FieldItem kind;
};

// Every field, in the order the dialog fills them.
const std::vector<DialogField>& dialog_fields();
// The field by name, ignoring case; nothing for a name not in the dialog.
std::optional<DialogField> find_field(std::string_view name);

// The dialog's buttons.
inline constexpr int32_t kOkItem = 1;
inline constexpr int32_t kCancelItem = 2;
inline constexpr int32_t kSaveItem = 38;
inline constexpr int32_t kLoadItem = 39;

} // namespace tessarion_cli
