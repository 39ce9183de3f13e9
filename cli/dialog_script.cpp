/*
 * Plays the --set changes into the plug-in's dialog through a simulated user, one at a time. The
 * constructor checks the settings against the field table before any dialog is touched, and start
 * then queues the first step. From there each step is a look at the dialog that queues the next:
 * make a change, read it back, go on to the following one, and at the end work out further changes
 * if asked, save if asked, and press OK. A step that fails records the problem and cancels
 * instead. The queued callbacks hold this object and its user by pointer, so both must outlive the
 * run.
 */
#include "cli/dialog_script.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "cli/did_you_mean.h"
#include "cli/letter_case.h"
#include "cli/typed_values.h"
#include "simhost/dialog/dialog.h"

namespace tessarion_cli {

namespace {

bool is_index(const std::string& text)
{
    // At most five digits, so the value never exceeds 99999 and std::stoi cannot overflow on it.
    // Signs and spaces are refused.
    return !text.empty() && text.size() < 6 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A number as a person types it into a numeric item, with an optional unit.
bool looks_numeric(const std::string& text)
{
    // Checks the shape only: spaces, a sign, digits and points, then letters, spaces or percent
    // signs. Which unit the letters name is not looked at here.
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    bool digits = false;
    while (i < text.size() && (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == '.'))
        digits = digits || text[i] != '.', ++i;
    while (i < text.size() && (std::isalpha(static_cast<unsigned char>(text[i])) || text[i] == ' ' || text[i] == '%')) ++i;
    // At least one digit is needed, so "-" and "." fail, and nothing may be left over: "9 mm"
    // passes, while "9x10" stops at the 1 and fails.
    return digits && i == text.size();
}

std::vector<std::string_view> field_names()
{
    // The views point at the table's string literals, so they stay good after the loop.
    std::vector<std::string_view> names;
    for (const auto& field : dialog_fields()) names.push_back(field.name);
    return names;
}

std::string joined(const std::vector<std::string_view>& entries)
{
    std::string out;
    // The separator goes before each entry but the first: "Off" and "Inset" give "Off, Inset".
    for (const auto entry : entries) out += (out.empty() ? "" : ", ") + std::string(entry);
    return out;
}

// The index of the entry a popup value names (its text, ignoring case, or
// its index), among the entries; nothing when it names none.
std::optional<int32_t> entry_named(const std::vector<std::string_view>& entries, const std::string& value)
{
    // Text is tried before the index, so an entry whose text is itself a number wins over the
    // position of that number.
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (same_ignoring_case(entries[i], value)) return static_cast<int32_t>(i);
    // Indexes count from 0: with Off, Inset and Offset, "2" names Offset and "3" names nothing.
    if (is_index(value) && static_cast<std::size_t>(std::stoi(value)) < entries.size()) return std::stoi(value);
    return std::nullopt;
}

std::string no_such_entry(const std::vector<std::string_view>& entries, const std::string& value)
{
    return "no such entry (the entries are " + joined(entries) + ")" + did_you_mean(value, entries);
}

} // namespace

std::optional<bool> parse_switch(const std::string& value)
{
    // Lowercased first, so "ON" and "Yes" count too. An unknown word gives nullopt, which callers
    // must keep apart from a valid false.
    const std::string v = lowercase(value);
    if (v == "1" || v == "on" || v == "yes" || v == "true") return true;
    if (v == "0" || v == "off" || v == "no" || v == "false") return false;
    return std::nullopt;
}

DialogScript::DialogScript(const Options& options) : load_(options.settings), save_(options.save_settings)
{
    for (const auto& setting : options.sets) {
        const DialogField* field = find_field(setting.field);
        const std::string what = "--set " + setting.field + "=" + setting.value;
        // The name is settled first, since the checks below read the field. The first bad setting
        // throws, and the later ones are not looked at.
        if (!field)
            throw UsageError("--set " + setting.field + ": the dialog has no field of that name" +
                             did_you_mean(setting.field, field_names()) + " (tessarion --fields lists them)");
        // This asks whether the value parsed at all, not whether it is on: "off" passes.
        if (field->kind == FieldItem::Checkbox && !parse_switch(setting.value))
            throw UsageError(what + ": a check box is on or off");
        if (field->kind == FieldItem::Number && !looks_numeric(setting.value)) throw UsageError(what + ": not a number");
        if (field->kind == FieldItem::Popup && setting.value.empty())
            throw UsageError(what + ": choose an entry by its text or index");
        // Checked against the table's entries here, and again in make_change against those the
        // open dialog really shows.
        if (field->kind == FieldItem::Popup && !entry_named(field->entries, setting.value))
            throw UsageError(what + ": " + no_such_entry(field->entries, setting.value));
        // size() counts bytes: 511 pass, 512 are refused.
        if (field->kind == FieldItem::Text && setting.value.size() > kLongestText)
            throw UsageError("--set " + setting.field + ": " + std::to_string(setting.value.size()) +
                             " characters, but the field holds at most " + std::to_string(kLongestText));
        changes_.push_back({field, setting});
    }
}

void DialogScript::start(simhost::ScriptedUser& user)
{
    user_ = &user;
    // The settings file is loaded before any change is queued, so a --set value overrides the one
    // from the file.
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
    // Comes after the last change has been read back, so the callback sees the dialog with all the
    // --set values in it.
    if (work_out_) {
        user_->look([this, change](const simhost::Dialog& dialog) { work_out(dialog, change); });
        return;
    }
    user_->look([this](const simhost::Dialog& dialog) { finish(dialog); });
}

void DialogScript::work_out(const simhost::Dialog& dialog, std::size_t next)
{
    // Once only: the changes it asks for are made like the --set ones.
    const WorkedOut worked = std::exchange(work_out_, nullptr)(dialog);
    // The exchange empties work_out_ before the call, so when queue_from next runs out of changes
    // it goes on to finish rather than back here.
    if (!worked.refusal.empty()) return give_up(worked.refusal, true);
    for (const auto& setting : worked.changes) {
        const DialogField* field = find_field(setting.field);
        if (!field) return give_up("the dialog has no field " + setting.field, false);
        changes_.push_back({field, setting});
    }
    // next was the size of changes_ before the additions. With three --set changes it is 3, so two
    // added ones are made as 3 and 4; with none added, this leads straight to finish.
    queue_from(next);
}

// Save and OK, once every popup shows an entry: a popup shows none when the
// settings file loaded holds a value none of its entries has, and OK would
// store the first entry instead.
void DialogScript::finish(const simhost::Dialog& dialog)
{
    for (const auto& field : dialog_fields()) {
        // An item the dialog lacks, or one without a list, is passed over here and does not stop
        // the run.
        const simhost::Item* item = dialog.item(field.item);
        const simhost::PopupList* list = item ? item->list() : nullptr;
        if (field.kind == FieldItem::Popup && list && !list->active())
            return give_up(std::string(field.name) + " (" + std::string(field.row) +
                               ") shows no entry: the settings file or the preferences hold a value that is none of " + joined(field.entries),
                           true);
    }
    // OK is the last press of the run, so the save has to be queued ahead of it.
    if (save_) user_->press(kSaveItem).answer_file(save_->string());
    user_->press(kOkItem);
}

void DialogScript::give_up(std::string why, bool command_line)
{
    // command_line tells a refusal of what the user supplied (true) from a dialog that lacks an
    // expected item or field (false). Callers must return at once afterwards, so that nothing more
    // is queued behind Cancel.
    problem_ = Problem{std::move(why), command_line};
    user_->clear();
    user_->press(kCancelItem);
}

std::string DialogScript::Change::what() const { return "--set " + setting.field + "=" + setting.value; }

const simhost::Item* DialogScript::item_of(const simhost::Dialog& dialog, const Change& change)
{
    const simhost::Item* item = dialog.item(change.field->item);
    // A null result means the run has already been given up, so callers just return without
    // reporting again.
    if (!item) give_up(change.what() + ": the dialog has no item " + std::to_string(change.field->item), false);
    return item;
}

void DialogScript::make_change(const simhost::Dialog& dialog, std::size_t index)
{
    // Changes are passed between steps by index, not by reference, because work_out can grow
    // changes_ and move its elements.
    const Change& change = changes_[index];
    const DialogField& field = *change.field;
    const std::string what = change.what();
    const simhost::Item* item = item_of(dialog, change);
    if (!item) return;
    switch (field.kind) {
    case FieldItem::Number:
    case FieldItem::Text: user_->type(field.item, change.setting.value); break;
    case FieldItem::Checkbox:
        // Ticked only when the box differs from the wanted state; a box that is already right is
        // left alone.
        if (item->boolean() != *parse_switch(change.setting.value)) user_->tick(field.item);
        break;
    case FieldItem::Popup: {
        const simhost::PopupList* list = item->list();
        if (!list) return give_up(what + ": item " + std::to_string(field.item) + " is not a popup", false);
        std::vector<std::string_view> entries;
        // The entries come from the open dialog, so the index chosen fits the popup as it stands
        // even if the table lists it differently.
        for (const auto& entry : list->entries()) entries.push_back(entry->text);
        const auto chosen = entry_named(entries, change.setting.value);
        if (!chosen) return give_up(what + ": " + no_such_entry(entries, change.setting.value), true);
        // Kept for check_change, which compares it with the index of the entry then active.
        changes_[index].entry = *chosen;
        user_->choose_index(field.item, *chosen);
        break;
    }
    }
    // The reading back is a separate look, queued after the action, so it sees the dialog once the
    // action has been carried out.
    user_->look([this, index](const simhost::Dialog& d) { check_change(d, index); });
}

// The item as the change left it, read back: what it holds is what the
// plug-in will read on OK.
void DialogScript::check_change(const simhost::Dialog& dialog, std::size_t index)
{
    const Change& change = changes_[index];
    const DialogField& field = *change.field;
    const simhost::Item* item = item_of(dialog, change);
    if (!item) return;
    std::optional<std::string> refused;
    if (field.kind == FieldItem::Number || field.kind == FieldItem::Text) {
        // Typed values go through refused_typing rather than a plain text comparison; an empty
        // result means the value was accepted.
        refused = refused_typing(*item, field, change.setting.value);
    } else if (field.kind == FieldItem::Checkbox) {
        if (item->boolean() != *parse_switch(change.setting.value)) refused = "the box did not change";
    } else if (const simhost::PopupList* list = item->list(); list && list->active()) {
        // Compared by index, not text: if RegMarksList was set to Offset, entry is 2 and the
        // active entry must be number 2 as well.
        if (list->index_of(*list->active()) != change.entry) refused = "the popup shows " + list->active()->text;
    } else {
        refused = "the popup shows no entry";
    }
    if (refused) return give_up(change.what() + " (" + std::string(field.row) + "): " + *refused, true);
    // Only a confirmed change leads on to the next, so OK is never pressed over a refused one.
    queue_from(index + 1);
}

} // namespace tessarion_cli
