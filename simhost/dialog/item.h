// One item of a dialog, built from its template: what it shows, what it
// holds, and the procedures the plug-in gave it.
//
// A numeric item holds its value in points (a plain number without units, a
// percentage in percent) and shows it in its units with its precision; what
// the user types is read back in those units.  The value stays when a typed
// text is not a number, and the text then shows the value again.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "host/adm_suites.h"
#include "simhost/dialog/dialog_template.h"
#include "simhost/dialog/popup_list.h"

namespace simhost {

class Dialog;

enum class ItemKind {
    StaticText,
    Frame,   // a frame or picture the plug-in may draw into
    EditText,
    Checkbox,
    RadioButton,
    PushButton,
    DefaultButton,
    Popup,
    GroupBox,
    ListBox,
    Other,
};

const char* to_string(ItemKind kind);
// The kind of item a template describes, from its class and style.
ItemKind kind_of(const ItemTemplate& item);

// Decimals a float value shows with when the plug-in sets no precision.
inline constexpr int kDefaultPrecision = 2;

class Item {
public:
    Item(Dialog& dialog, const ItemTemplate& from);

    Dialog& dialog() const { return *dialog_; }
    int32_t id() const { return id_; }
    ItemKind kind() const { return kind_; }
    const DialogUnitsRect& rect() const { return rect_; }
    bool is_button() const { return kind_ == ItemKind::PushButton || kind_ == ItemKind::DefaultButton; }

    // What the item shows: a popup its chosen entry's text.
    std::string text() const;
    // The plug-in's SetText: a numeric item also takes the value it reads.
    void set_text(std::string_view text);
    // The user typing into the item and leaving it.
    void type(std::string_view text);
    int32_t max_length() const { return max_length_; }
    void set_max_length(int32_t length) { max_length_ = length; }

    int32_t units() const { return units_; }
    void set_units(int32_t units);
    std::optional<int> precision() const { return precision_; }
    void set_precision(int decimals);
    double value() const { return value_; }
    void set_float_value(double value);
    void set_int_value(int32_t value);
    float float_value() const { return static_cast<float>(value_); }
    int32_t int_value() const;

    bool boolean() const { return boolean_; }
    void set_boolean(bool on) { boolean_ = on; }

    // A popup's or list's entries; null for other kinds.
    PopupList* list() { return list_.get(); }
    const PopupList* list() const { return list_.get(); }

    AdmItemNotifyProc notify_proc = nullptr;
    AdmItemDrawProc draw_proc = nullptr;
    bool active = false;       // has the keyboard focus
    bool text_selected = false; // its whole text is selected

private:
    int decimals() const;
    void show_value();

    Dialog* dialog_;
    int32_t id_;
    ItemKind kind_;
    DialogUnitsRect rect_;
    std::string text_;
    int32_t max_length_ = -1; // -1: no limit
    bool numeric_ = false;     // the plug-in gave it units, a precision or a value
    bool integer_ = false;     // its value was set as an integer
    int32_t units_ = 0;
    std::optional<int> precision_;
    double value_ = 0;
    bool boolean_ = false;
    std::unique_ptr<PopupList> list_;
};

} // namespace simhost
