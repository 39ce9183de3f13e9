/*
 * Builds a record of named, typed values from either stored preferences or the open dialog, and
 * answers lookups on it. Both builders walk dialog_fields() and leave out a field they cannot
 * find, which missing() then reports. The typed getters go through find and give a zero, false or
 * empty value when the name is absent or holds another type.
 */
#include "cli/job_record.h"

#include <type_traits>

#include "cli/dialog_fields.h"

namespace tessarion_cli {

JobRecord JobRecord::from_preferences(const simhost::Preferences& preferences, std::string_view prefix)
{
    JobRecord record;
    for (const auto& field : dialog_fields()) {
        const auto found = preferences.values().find({std::string(prefix), std::string(field.name)});
        if (found == preferences.values().end()) continue;
        const Value value = std::visit(
            [](const auto& v) -> Value {
                // Stored integers are widened because the getters test for the exact type; an
                // int32_t left as it is would not match long long.
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, int32_t>) return static_cast<long long>(v);
                else return v;
            },
            found->second);
        record.values_.emplace_back(field.name, value);
    }
    return record;
}

JobRecord JobRecord::from_dialog(const simhost::Dialog& dialog)
{
    JobRecord record;
    for (const auto& field : dialog_fields()) {
        const simhost::Item* item = dialog.item(field.item);
        if (!item) continue;
        Value value;
        switch (field.kind) {
        case FieldItem::Number:
            // The field table, not the item, decides the type, so a whole number must be read with
            // integer() or number(), and real() would give 0 for it.
            if (field.whole) value = static_cast<long long>(item->int_value());
            else value = static_cast<double>(item->float_value());
            break;
        case FieldItem::Checkbox: value = item->boolean(); break;
        // Longer text is cut to the limit, counted in bytes of the string.
        case FieldItem::Text: value = item->text().substr(0, kLongestText); break;
        case FieldItem::Popup: {
            const simhost::PopupList* list = item->list();
            const simhost::Entry* chosen = list ? list->active() : nullptr;
            // This continue goes on to the next field, so a popup with no list or no active entry
            // is left out rather than recorded as an index.
            if (!chosen) continue;
            value = static_cast<long long>(list->index_of(*chosen));
            break;
        }
        }
        record.values_.emplace_back(field.name, value);
    }
    return record;
}

std::vector<std::string_view> JobRecord::missing() const
{
    std::vector<std::string_view> out;
    for (const auto& field : dialog_fields())
        if (!find(field.name)) out.push_back(field.name);
    return out;
}

// The pointer leads into values_ and holds only while the record lives and is not added to.
const JobRecord::Value* JobRecord::find(std::string_view name) const
{
    for (const auto& [field, value] : values_)
        if (field == name) return &value;
    return nullptr;
}

// A 0 may be a real value or a missing one; missing() tells an absent field apart.
long long JobRecord::integer(std::string_view name) const
{
    const Value* v = find(name);
    return v && std::holds_alternative<long long>(*v) ? std::get<long long>(*v) : 0;
}

double JobRecord::real(std::string_view name) const
{
    const Value* v = find(name);
    return v && std::holds_alternative<double>(*v) ? std::get<double>(*v) : 0;
}

bool JobRecord::flag(std::string_view name) const
{
    const Value* v = find(name);
    return v && std::holds_alternative<bool>(*v) && std::get<bool>(*v);
}

std::string JobRecord::text(std::string_view name) const
{
    const Value* v = find(name);
    return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : std::string();
}

// Takes either numeric type: a stored integer 5 gives 5.0 here, where real() would give 0.
double JobRecord::number(std::string_view name) const
{
    const Value* v = find(name);
    if (v && std::holds_alternative<long long>(*v)) return static_cast<double>(std::get<long long>(*v));
    return real(name);
}

} // namespace tessarion_cli
