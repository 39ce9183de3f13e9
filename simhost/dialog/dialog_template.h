// The binary dialog template of a dialog resource, as the Windows resource
// compiler writes it and the Windows dialog manager reads it: the classic
// DLGTEMPLATE form and the extended DLGTEMPLATEEX form (signature 0xFFFF),
// each followed by its items, every item 32-bit aligned.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace simhost {

struct DialogTemplateError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The predefined window classes of dialog items, which templates name by
// ordinal (0x80 to 0x85) or by name.
enum class ControlClass { Button, Edit, Static, ListBox, ScrollBar, ComboBox, Custom };

// The dialog style bit that says a font follows the caption.
inline constexpr uint32_t kDialogSetFontStyle = 0x40;

// A rectangle in dialog units: x, y of the top-left corner, width, height.
struct DialogUnitsRect {
    int32_t x = 0, y = 0, width = 0, height = 0;
    bool operator==(const DialogUnitsRect&) const = default;
};

struct ItemTemplate {
    int32_t id = -1; // -1 (0xFFFF in the classic form): no id of its own
    uint32_t style = 0;
    uint32_t ex_style = 0;
    DialogUnitsRect rect;
    ControlClass control = ControlClass::Custom;
    std::string class_name;              // as written, for custom classes
    std::string text;                    // the title, UTF-8
    std::optional<uint16_t> text_ordinal; // a title given as a resource ordinal
};

struct DialogTemplate {
    bool extended = false;
    uint32_t style = 0;
    uint32_t ex_style = 0;
    DialogUnitsRect rect;
    std::string menu;
    std::string window_class;
    std::string caption;
    uint16_t font_size = 0; // points; 0 when the template sets no font
    uint16_t font_weight = 0;
    bool font_italic = false;
    std::string font;
    std::vector<ItemTemplate> items;
};

// Throws DialogTemplateError when the bytes are not a well-formed template.
DialogTemplate parse_dialog_template(std::span<const uint8_t> data);

} // namespace simhost
