// The person at the dialogs, acting from a script: types into items,
// chooses popup entries, ticks boxes, presses buttons and answers the file
// dialogs, in the order given.  The dialogs themselves behave as the dialog
// manager makes them; the user only acts.  When the script runs out while
// a dialog is open, the user closes it (as Cancel); a file dialog that the
// next action does not answer is cancelled.
//
//     host.user().type(4, "3").choose(11, "Tractor").press(1);
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace simhost {

class Dialog;

struct UserAction {
    enum class Kind { Type, Choose, ChooseIndex, Tick, Press, Close, Look, AnswerFile, CancelFile };
    Kind kind = Kind::Press;
    int32_t item = 0;
    std::string text;  // Type: the text; Choose: the entry; AnswerFile: the path
    int32_t index = 0; // ChooseIndex
    std::function<void(const Dialog&)> look;

    bool at_file_dialog() const { return kind == Kind::AnswerFile || kind == Kind::CancelFile; }
    // "type 4 \"3\"", "press 1": for messages about the script.
    std::string describe() const;
};

class ScriptedUser {
public:
    // At the open dialog.
    ScriptedUser& type(int32_t item, std::string text);
    ScriptedUser& choose(int32_t item, std::string entry_text);
    ScriptedUser& choose_index(int32_t item, int32_t index);
    // Clicks the box: it changes from ticked to not ticked or back.
    ScriptedUser& tick(int32_t item);
    ScriptedUser& press(int32_t item);
    // The dialog's close box.
    ScriptedUser& close();
    // Looks at the open dialog as it stands (for what the person sees).
    ScriptedUser& look(std::function<void(const Dialog&)> see);
    // At the next file dialog.
    ScriptedUser& answer_file(std::string path);
    ScriptedUser& cancel_file();

    bool done() const { return actions_.empty(); }
    std::size_t pending() const { return actions_.size(); }
    void clear() { actions_.clear(); }

    // Actions that could not be carried out (no such item, no such entry, a
    // file answer with no file dialog open), in order.
    const std::vector<std::string>& mistakes() const { return mistakes_; }
    void note_mistake(std::string what) { mistakes_.push_back(std::move(what)); }

    // ---- For the dialog manager ------------------------------------------
    // The next action at an open dialog; nothing when the script has run out.
    std::optional<UserAction> next_at_dialog();
    // The path the user answers a file dialog with; nothing when the user
    // cancels it.
    std::optional<std::string> at_file_dialog(std::string_view prompt);
    // The prompts of the file dialogs the user has seen, in order.
    const std::vector<std::string>& file_prompts() const { return file_prompts_; }

private:
    ScriptedUser& add(UserAction action);

    std::deque<UserAction> actions_;
    std::vector<std::string> mistakes_;
    std::vector<std::string> file_prompts_;
};

} // namespace simhost
