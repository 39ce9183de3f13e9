#include "cli/dialog_script.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "simhost/dialog/dialog.h"

namespace tessarion_cli {

namespace {

std::string lower(std::string text)
{
    for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool is_index(const std::string& text)
{
    return !text.empty() && text.size() < 6 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A number as a person types it into a numeric item, with an optional unit.
bool looks_numeric(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    bool digits = false;
    while (i < text.size() && (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == '.'))
        digits = digits || text[i] != '.', ++i;
    while (i < text.size() && (std::isalpha(static_cast<unsigned char>(text[i])) || text[i] == ' ' || text[i] == '%')) ++i;
    return digits && i == text.size();
}

} // namespace

std::optional<bool> parse_switch(const std::string& value)
{
    const std::string v = lower(value);
    if (v == "1" || v == "on" || v == "yes" || v == "true") return true;
    if (v == "0" || v == "off" || v == "no" || v == "false") return false;
    return std::nullopt;
}

DialogScript::DialogScript(const Options& options) : load_(options.settings), save_(options.save_settings)
{
    for (const auto& setting : options.sets) {
        auto field = find_field(setting.field);
        if (!field) throw UsageError("--set " + setting.field + ": the dialog has no field of that name");
        if (field->kind == FieldItem::Checkbox && !parse_switch(setting.value))
            throw UsageError("--set " + setting.field + "=" + setting.value + ": a check box is on or off");
        if (field->kind == FieldItem::Number && !looks_numeric(setting.value))
            throw UsageError("--set " + setting.field + "=" + setting.value + ": not a number");
        if (field->kind == FieldItem::Popup && setting.value.empty())
            throw UsageError("--set " + setting.field + "=: choose an entry by its text or index");
        changes_.push_back({*field, setting});
    }
}

void DialogScript::start(simhost::ScriptedUser& user)
{
    user_ = &user;
    if (load_) user.press(kLoadItem).answer_file(load_->string());
    queue_from(0);
}

void DialogScript::queue_from(std::size_t change)
{
    if (change < changes_.size()) {
        // The rest waits until this change has been seen to: the user looks
        // at the dialog as it stands, then acts.
        user_->look([this, change](const simhost::Dialog& dialog) { make_change(dialog, change); });
        return;
    }
    if (work_out_) {
        user_->look([this, change](const simhost::Dialog& dialog) { work_out(dialog, change); });
        return;
    }
    if (save_) user_->press(kSaveItem).answer_file(save_->string());
    user_->press(kOkItem);
}

void DialogScript::give_up(std::string why)
{
    problem_ = std::move(why);
    user_->clear();
    user_->press(kCancelItem);
}

void DialogScript::work_out(const simhost::Dialog& dialog, std::size_t next)
{
    // Once only: the changes it asks for are made like the --set ones.
    const WorkedOut worked = std::exchange(work_out_, nullptr)(dialog);
    if (!worked.refusal.empty()) {
        refused_ = true;
        return give_up(worked.refusal);
    }
    for (const auto& setting : worked.changes) {
        const auto field = find_field(setting.field);
        if (!field) return give_up("the dialog has no field " + setting.field);
        changes_.push_back({*field, setting});
    }
    queue_from(next);
}

void DialogScript::make_change(const simhost::Dialog& dialog, std::size_t index)
{
    const Change& change = changes_[index];
    const std::string what = "--set " + change.setting.field + "=" + change.setting.value;
    const simhost::Item* item = dialog.item(change.field.item);
    if (!item) return give_up(what + ": the dialog has no item " + std::to_string(change.field.item));
    switch (change.field.kind) {
    case FieldItem::Number:
    case FieldItem::Text: user_->type(change.field.item, change.setting.value); break;
    case FieldItem::Checkbox:
        if (item->boolean() != *parse_switch(change.setting.value)) user_->tick(change.field.item);
        break;
    case FieldItem::Popup: {
        const simhost::PopupList* list = item->list();
        if (!list) return give_up(what + ": item " + std::to_string(change.field.item) + " is not a popup");
        const std::string& value = change.setting.value;
        std::string entries;
        for (const auto& entry : list->entries()) {
            if (lower(entry->text) == lower(value)) {
                user_->choose(change.field.item, entry->text);
                queue_from(index + 1);
                return;
            }
            entries += (entries.empty() ? "" : ", ") + entry->text;
        }
        if (is_index(value) && std::stoi(value) < list->size()) {
            user_->choose_index(change.field.item, std::stoi(value));
            break;
        }
        return give_up(what + ": no such entry (the entries are " + entries + ")");
    }
    }
    queue_from(index + 1);
}

} // namespace tessarion_cli
