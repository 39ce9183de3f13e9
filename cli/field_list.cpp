/*
 * Renders the dialog's field table as text in two forms, one tab-separated and one aligned in
 * columns. Both walk dialog_fields() in its own order and share entries_joined, so a field added
 * there appears in both.
 */
#include "cli/field_list.h"

#include "cli/dialog_fields.h"

namespace tessarion_cli {

namespace {

std::string entries_joined(const DialogField& field, std::string_view between)
{
    std::string out;
    for (const auto entry : field.entries) {
        if (!out.empty()) out += between;
        out += entry;
    }
    return out;
}

// The closing space is added even when text is as long as width or longer, so neighbouring columns
// never run together; nothing is cut.
std::string padded(std::string_view text, std::size_t width)
{
    std::string out(text);
    if (out.size() < width) out.resize(width, ' ');
    return out + ' ';
}

} // namespace

std::string field_table()
{
    std::string out;
    for (const auto& field : dialog_fields()) {
        // Empty units and entries still get their tabs, which keeps the column positions fixed for
        // a program that splits the line.
        out += std::string(field.name) + '\t' + std::string(field.row) + '\t' + std::string(kind_name(field)) + '\t' +
               std::string(unit_name(field.unit)) + '\t' + entries_joined(field, "|") + '\n';
    }
    return out;
}

std::string field_help()
{
    std::string out;
    for (const auto& field : dialog_fields()) {
        std::string what(kind_name(field));
        if (field.unit == FieldUnit::Ruler) what += ", in the ruler units";
        else if (field.unit == FieldUnit::Points) what += ", in points";
        else if (field.unit == FieldUnit::Percent) what += ", in percent";
        if (field.kind == FieldItem::Text) what += ", at most " + std::to_string(kLongestText) + " characters";
        if (field.kind == FieldItem::Popup) what += ": " + entries_joined(field, ", ");
        out += "  " + padded(field.name, 19) + padded(field.row, 23) + what + '\n';
    }
    return out;
}

} // namespace tessarion_cli
