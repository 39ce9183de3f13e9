/*
 * Queues scripted actions and hands them out from the front. The builder calls append through add
 * and return the same object, so they chain. Two readers share the queue: next_at_dialog discards
 * file actions it meets and notes each as a mistake, while at_file_dialog leaves any other action
 * where it is.
 */
#include "simhost/dialog/scripted_user.h"

namespace simhost {

std::string UserAction::describe() const
{
    const std::string at = std::to_string(item);
    switch (kind) {
    case Kind::Type: return "type " + at + " \"" + text + "\"";
    case Kind::Choose: return "choose " + at + " \"" + text + "\"";
    case Kind::ChooseIndex: return "choose " + at + " #" + std::to_string(index);
    case Kind::Tick: return "tick " + at;
    case Kind::Press: return "press " + at;
    case Kind::Close: return "close";
    case Kind::Look: return "look";
    case Kind::AnswerFile: return "answer file \"" + text + "\"";
    case Kind::CancelFile: return "cancel file";
    }
    // Each enumerator returns above, so this is reached only by a kind outside them.
    return "?";
}

ScriptedUser& ScriptedUser::add(UserAction action)
{
    actions_.push_back(std::move(action));
    return *this;
}

ScriptedUser& ScriptedUser::type(int32_t item, std::string text)
{
    // The braces fill UserAction by position (kind, item, text, index, look), so reordering its
    // fields means changing every builder here.
    return add({UserAction::Kind::Type, item, std::move(text), 0, {}});
}

ScriptedUser& ScriptedUser::choose(int32_t item, std::string entry_text)
{
    return add({UserAction::Kind::Choose, item, std::move(entry_text), 0, {}});
}

ScriptedUser& ScriptedUser::choose_index(int32_t item, int32_t index)
{
    return add({UserAction::Kind::ChooseIndex, item, {}, index, {}});
}

ScriptedUser& ScriptedUser::tick(int32_t item) { return add({UserAction::Kind::Tick, item, {}, 0, {}}); }
ScriptedUser& ScriptedUser::press(int32_t item) { return add({UserAction::Kind::Press, item, {}, 0, {}}); }
ScriptedUser& ScriptedUser::close() { return add({UserAction::Kind::Close, 0, {}, 0, {}}); }

ScriptedUser& ScriptedUser::look(std::function<void(const Dialog&)> see)
{
    return add({UserAction::Kind::Look, 0, {}, 0, std::move(see)});
}

ScriptedUser& ScriptedUser::answer_file(std::string path)
{
    return add({UserAction::Kind::AnswerFile, 0, std::move(path), 0, {}});
}

ScriptedUser& ScriptedUser::cancel_file() { return add({UserAction::Kind::CancelFile, 0, {}, 0, {}}); }

std::optional<UserAction> ScriptedUser::next_at_dialog()
{
    while (!actions_.empty()) {
        // Moved out first, because pop_front destroys the element.
        UserAction action = std::move(actions_.front());
        actions_.pop_front();
        if (!action.at_file_dialog()) return action;
        note_mistake(action.describe() + ": no file dialog is open");
    }
    return std::nullopt;
}

std::optional<std::string> ScriptedUser::at_file_dialog(std::string_view prompt)
{
    // Recorded before the answer is known, so cancelled dialogs are listed too.
    file_prompts_.emplace_back(prompt);
    // Nothing is consumed here: with "press 1" in front, this file dialog is cancelled and the
    // press waits for next_at_dialog.
    if (actions_.empty() || !actions_.front().at_file_dialog()) return std::nullopt;
    UserAction action = std::move(actions_.front());
    actions_.pop_front();
    // A scripted cancel is used up, though the caller gets the same empty result as for no answer.
    if (action.kind == UserAction::Kind::CancelFile) return std::nullopt;
    return action.text;
}

} // namespace simhost
