// What the person at the parameter dialog does for the command: Load a
// settings file, make each --set change in its item, Save, then OK.  Each
// change is decided when the dialog is in front of the user (a check box is
// ticked only when it is not yet as asked; a popup entry must exist), so
// the script is handed to the scripted user a step at a time.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cli/dialog_fields.h"
#include "cli/options.h"
#include "simhost/dialog/scripted_user.h"

namespace tessarion_cli {

class DialogScript {
public:
    // Throws UsageError for a field the dialog has not, or a value its item
    // cannot take.
    DialogScript(const Options& options);

    // What the person works out from the dialog once the --set changes are
    // made (the press plan): more changes to make, or why the job cannot be
    // done as asked.
    struct WorkedOut {
        std::vector<Setting> changes;
        std::string refusal;
    };
    using WorkOut = std::function<WorkedOut(const simhost::Dialog&)>;
    // Done after the --set changes, before Save and OK.
    void then_work_out(WorkOut work_out) { work_out_ = std::move(work_out); }

    // Puts the first steps in front of the user.
    void start(simhost::ScriptedUser& user);
    // Why the user gave up (pressed Cancel), when the script went wrong.
    const std::optional<std::string>& problem() const { return problem_; }
    // The user gave up because what was worked out refused the job.
    bool refused() const { return refused_; }

private:
    struct Change {
        DialogField field;
        Setting setting;
    };
    void queue_from(std::size_t change);
    void make_change(const simhost::Dialog& dialog, std::size_t change);
    void give_up(std::string why);
    void work_out(const simhost::Dialog& dialog, std::size_t next);

    simhost::ScriptedUser* user_ = nullptr;
    std::optional<std::filesystem::path> load_, save_;
    std::vector<Change> changes_;
    std::optional<std::string> problem_;
    WorkOut work_out_;
    bool refused_ = false;
};

// A check box value: true for on/yes/true/1, false for off/no/false/0.
std::optional<bool> parse_switch(const std::string& value);

} // namespace tessarion_cli
