/*
 * Decides what kind of item a template describes and keeps its text and numeric value in step. The
 * value is the master: changing units, precision or value rewrites an edit text from it through
 * show_value, while set_text and type parse text back into it in the current units. Items with a
 * list take their text from the active entry instead.
 */
#include "simhost/dialog/item.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "simhost/dialog/units.h"

namespace simhost {

namespace {
// The low bits of the styles that choose what a button or static is.
constexpr uint32_t kButtonTypeMask = 0x0F;
// The static and button types are numbers in the low bits, not separate flags, so they are masked
// out and compared whole.
constexpr uint32_t kStaticTypeMask = 0x1F;
} // namespace

const char* to_string(ItemKind kind)
{
    switch (kind) {
    case ItemKind::StaticText: return "static text";
    case ItemKind::Frame: return "frame";
    case ItemKind::EditText: return "edit text";
    case ItemKind::Checkbox: return "checkbox";
    case ItemKind::RadioButton: return "radio button";
    case ItemKind::PushButton: return "push button";
    case ItemKind::DefaultButton: return "default button";
    case ItemKind::Popup: return "popup";
    case ItemKind::GroupBox: return "group box";
    case ItemKind::ListBox: return "list box";
    case ItemKind::Other: return "other";
    }
    return "other";
}

ItemKind kind_of(const ItemTemplate& item)
{
    switch (item.control) {
    case ControlClass::Button:
        switch (item.style & kButtonTypeMask) {
        case 0x0: return ItemKind::PushButton;
        case 0x1: return ItemKind::DefaultButton;
        case 0x2: case 0x3: case 0x5: case 0x6: return ItemKind::Checkbox;
        case 0x4: case 0x9: return ItemKind::RadioButton;
        case 0x7: return ItemKind::GroupBox;
        // Button types not listed above fall back to a push button.
        default: return ItemKind::PushButton;
        }
    case ControlClass::Edit: return ItemKind::EditText;
    case ControlClass::Static:
        switch (item.style & kStaticTypeMask) {
        case 0x0: case 0x1: case 0x2: case 0xB: case 0xC: return ItemKind::StaticText;
        default: return ItemKind::Frame; // rectangles, frames, pictures, owner-drawn
        }
    case ControlClass::ComboBox: return ItemKind::Popup;
    case ControlClass::ListBox: return ItemKind::ListBox;
    default: return ItemKind::Other;
    }
}

Item::Item(Dialog& dialog, const ItemTemplate& from)
    : dialog_(&dialog), id_(from.id), kind_(kind_of(from)), rect_(from.rect), text_(from.text)
{
    if (kind_ == ItemKind::Popup || kind_ == ItemKind::ListBox) list_ = std::make_unique<PopupList>();
}

std::string Item::text() const
{
    if (list_) {
        const Entry* chosen = list_->active();
        // Nothing chosen reads as empty text, and the template's own text is not used.
        return chosen ? chosen->text : std::string();
    }
    return text_;
}

void Item::set_text(std::string_view text)
{
    text_.assign(text);
    // Text that does not parse stays on show and leaves the old value; unlike type, this does not
    // reformat.
    if (kind_ == ItemKind::EditText)
        if (auto points = parse_in_units(text, units_)) value_ = *points;
}

void Item::type(std::string_view text)
{
    // Cuts before parsing, so the value comes from the shortened text: with a limit of 3, "12345"
    // is read as "123".
    if (max_length_ >= 0 && text.size() > static_cast<std::size_t>(max_length_)) text = text.substr(0, static_cast<std::size_t>(max_length_));
    text_.assign(text);
    if (auto points = parse_in_units(text, units_)) {
        value_ = *points;
        // Rewrites the entry in the item's units and precision; an item that is not numeric keeps
        // the text as typed.
        if (numeric_) show_value();
    } else if (numeric_) {
        show_value(); // not a number: the item shows its value again
    }
}

void Item::set_units(int32_t units)
{
    // The stored value does not change with the units, only the text it is shown as.
    units_ = units;
    numeric_ = true;
    show_value();
}

void Item::set_precision(int decimals)
{
    // Out-of-range requests are pulled in: -1 becomes 0 and 12 becomes 10.
    precision_ = std::clamp(decimals, 0, 10);
    numeric_ = true;
    show_value();
}

void Item::set_float_value(double value)
{
    value_ = value;
    integer_ = false;
    numeric_ = true;
    show_value();
}

void Item::set_int_value(int32_t value)
{
    value_ = value;
    // Makes the value show without decimals until a precision is set or a float value replaces it.
    integer_ = true;
    numeric_ = true;
    show_value();
}

int32_t Item::int_value() const
{
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    const double rounded = std::nearbyint(value_);
    // Written as a negation so that a NaN, which fails every comparison, also ends here and never
    // reaches the cast.
    if (!(rounded >= std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    if (rounded > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(rounded);
}

int Item::decimals() const
{
    // A precision the plug-in set wins over the integer rule, so an integer 5 with precision 1 is
    // shown with one decimal.
    if (precision_) return *precision_;
    return integer_ ? 0 : kDefaultPrecision;
}

void Item::show_value()
{
    // Other kinds keep the value but not its text, so a numeric static item goes on showing the
    // text it had.
    if (kind_ == ItemKind::EditText) text_ = format_in_units(value_, units_, decimals());
}

} // namespace simhost
