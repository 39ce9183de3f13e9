// The press plan in a job: the die is measured once the label is read, and
// the plan is worked out when the dialog shows what --settings and --set
// made of it (the least gap between rows, whether the die is measured with
// its stroke), then said, and typed into the dialog like the --set changes,
// so that Save and the preferences keep it.
#pragma once

#include <functional>
#include <string>

#include "cli/dialog_script.h"
#include "cli/press_plan.h"
#include "simhost/document/document.h"

namespace tessarion_cli {

class PressPlanner {
public:
    // Throws UsageError for a press that makes no plan with any die.
    PressPlanner(const PressOptions& options, const simhost::Document& label, const simhost::Art& die,
                 std::function<void(const std::string&)> say);

    DialogScript::WorkedOut operator()(const simhost::Dialog& dialog) const;

private:
    int16_t ruler_;
    Press press_;
    // The die's height as the plug-in measures it: its outline, or with the
    // stroke when the dialog's "Measure Die Bounds" is ticked.
    double outline_height_ = 0, stroked_height_ = 0;
    std::function<void(const std::string&)> say_;
};

} // namespace tessarion_cli
