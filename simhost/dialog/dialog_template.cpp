/*
 * Parses a binary dialog template in one forward pass. The first two words tell the classic form
 * from the extended one, and that choice then sets the field order of the header and of each item.
 * TemplateReader keeps the position and checks the bounds, so a template that stops short throws
 * DialogTemplateError from whichever read runs out, and no partial result is returned.
 */
#include "simhost/dialog/dialog_template.h"

#include <algorithm>
#include <cctype>

#include "simhost/resources.h"

namespace simhost {

namespace {

// A little-endian cursor over the bytes. Reads check the remaining length before they move, and
// at_ never passes the end.
class TemplateReader {
public:
    explicit TemplateReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    uint16_t u16()
    {
        need(2);
        const auto v = static_cast<uint16_t>(bytes_[at_] | (bytes_[at_ + 1] << 8));
        at_ += 2;
        return v;
    }
    int16_t s16() { return static_cast<int16_t>(u16()); }
    uint32_t u32()
    {
        // The low word is read in a statement of its own, as two reads within one expression could
        // run in either order.
        const uint32_t low = u16();
        return low | (static_cast<uint32_t>(u16()) << 16);
    }
    uint8_t u8()
    {
        need(1);
        return bytes_[at_++];
    }
    // A zero-terminated UTF-16 text.
    std::string text()
    {
        const std::size_t start = at_;
        while (u16() != 0) {
        }
        // Leaves out the terminator already consumed: a two-letter text starting at 10 ends with
        // at_ at 16, so 16 - 2 - 10 = 4 bytes are converted.
        return utf16_to_utf8(bytes_.subspan(start, at_ - 2 - start));
    }
    // Nothing (0x0000), an ordinal (0xFFFF and a number) or a text.
    struct NameOrOrdinal {
        std::string name;
        std::optional<uint16_t> ordinal;
    };
    NameOrOrdinal name_or_ordinal()
    {
        need(2);
        // Looks at the word without consuming it, since in the text case it is the first
        // character.
        const auto first = static_cast<uint16_t>(bytes_[at_] | (bytes_[at_ + 1] << 8));
        if (first == 0x0000) {
            at_ += 2;
            return {};
        }
        if (first == 0xFFFF) {
            at_ += 2;
            return {{}, u16()};
        }
        return {text(), std::nullopt};
    }
    DialogUnitsRect rect()
    {
        DialogUnitsRect r;
        r.x = s16();
        r.y = s16();
        r.width = s16();
        r.height = s16();
        return r;
    }
    void skip(std::size_t n)
    {
        need(n);
        at_ += n;
    }
    // Rounds up from the start of the template, 30 to 32 and 32 to 32. The cap at the end lets a
    // last item stop unaligned; a further read then throws.
    void align4() { at_ = std::min((at_ + 3) & ~std::size_t{3}, bytes_.size()); }

private:
    void need(std::size_t n) const
    {
        // Tests n against the size first, so the subtraction cannot wrap below zero.
        if (n > bytes_.size() || at_ > bytes_.size() - n) throw DialogTemplateError("dialog template ends early");
    }
    std::span<const uint8_t> bytes_;
    std::size_t at_ = 0;
};

ControlClass class_of(const TemplateReader::NameOrOrdinal& cls)
{
    if (cls.ordinal) {
        switch (*cls.ordinal) {
        case 0x80: return ControlClass::Button;
        case 0x81: return ControlClass::Edit;
        case 0x82: return ControlClass::Static;
        case 0x83: return ControlClass::ListBox;
        case 0x84: return ControlClass::ScrollBar;
        case 0x85: return ControlClass::ComboBox;
        default: return ControlClass::Custom;
        }
    }
    std::string name = cls.name;
    // Class names match regardless of case, so "Button" and "BUTTON" are the same class.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
    if (name == "BUTTON") return ControlClass::Button;
    if (name == "EDIT") return ControlClass::Edit;
    if (name == "STATIC") return ControlClass::Static;
    if (name == "LISTBOX") return ControlClass::ListBox;
    if (name == "SCROLLBAR") return ControlClass::ScrollBar;
    if (name == "COMBOBOX") return ControlClass::ComboBox;
    return ControlClass::Custom;
}

ItemTemplate read_item(TemplateReader& in, bool extended)
{
    // Padding is skipped before an item, not after it, so the last one needs none.
    in.align4();
    ItemTemplate item;
    if (extended) {
        // The extended form puts the extended style before the style and has a 32-bit id; the
        // classic form has them the other way round and a 16-bit id.
        in.u32(); // help id
        item.ex_style = in.u32();
        item.style = in.u32();
        item.rect = in.rect();
        item.id = static_cast<int32_t>(in.u32());
    } else {
        item.style = in.u32();
        item.ex_style = in.u32();
        item.rect = in.rect();
        // Read as signed, so 0xFFFF becomes -1, the mark of an item without an id.
        item.id = in.s16();
    }
    const auto cls = in.name_or_ordinal();
    item.control = class_of(cls);
    item.class_name = cls.name;
    auto title = in.name_or_ordinal();
    item.text = std::move(title.name);
    item.text_ordinal = title.ordinal;
    const uint16_t extra = in.u16();
    // The creation data is passed over unread, but must be skipped for the next item to be found.
    in.skip(extra);
    return item;
}

} // namespace

DialogTemplate parse_dialog_template(std::span<const uint8_t> data)
{
    TemplateReader in(data);
    DialogTemplate dialog;
    const uint16_t version = in.u16();
    const uint16_t signature = in.u16();
    dialog.extended = version == 1 && signature == 0xFFFF;
    if (dialog.extended) {
        in.u32(); // help id
        dialog.ex_style = in.u32();
        dialog.style = in.u32();
    } else {
        // In the classic form these two words were the halves of the style, low half first: 0x00C0
        // and 0x80C8 make 0x80C800C0.
        dialog.style = static_cast<uint32_t>(version) | (static_cast<uint32_t>(signature) << 16);
        dialog.ex_style = in.u32();
    }
    const uint16_t count = in.u16();
    dialog.rect = in.rect();
    // A menu or class given by ordinal leaves the name empty; the ordinal is dropped.
    dialog.menu = in.name_or_ordinal().name;
    dialog.window_class = in.name_or_ordinal().name;
    dialog.caption = in.text();
    // The font fields exist only when the style bit is set; reading them otherwise would eat into
    // the first item.
    if (dialog.style & kDialogSetFontStyle) {
        dialog.font_size = in.u16();
        if (dialog.extended) {
            dialog.font_weight = in.u16();
            dialog.font_italic = in.u8() != 0;
            in.u8(); // character set
        }
        dialog.font = in.text();
    }
    dialog.items.reserve(count);
    for (uint16_t i = 0; i < count; ++i) dialog.items.push_back(read_item(in, dialog.extended));
    return dialog;
}

} // namespace simhost
