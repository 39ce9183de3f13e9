/*
 * Turns the press options and an open dialog into settings to type. The constructor reads the
 * ruler, the press and both die heights once; the call operator takes the row gap and the choice
 * of height from the dialog, hands them to plan_press, and returns either the plan's settings or a
 * refusal. Only a plan that was made is passed to say_.
 */
#include "cli/press_planner.h"

#include "cli/dialog_fields.h"
#include "simhost/dialog/dialog.h"
#include "simhost/document/geometry.h"

namespace tessarion_cli {

namespace {

// Top minus bottom in single precision, as the plug-in works out the step.
double die_height(const simhost::Art& die, int32_t options)
{
    // A die whose bounds cannot be read gets height 0, and it is left to plan_press to deal with
    // that.
    HostRect bounds = {0, 0, 0, 0};
    if (simhost::art_bounds(die, nullptr, options, &bounds) != kHostNoErr) return 0;
    return bounds.top - bounds.bottom;
}

const simhost::Item* field_item(const simhost::Dialog& dialog, std::string_view name)
{
    const auto field = find_field(name);
    return field ? dialog.item(field->item) : nullptr;
}

} // namespace

// ruler_ is declared before press_, so it is already set when read_press uses it.
PressPlanner::PressPlanner(const PressOptions& options, const simhost::Document& label, const simhost::Art& die,
                           std::function<void(const std::string&)> say)
    : ruler_(label.ruler_units()), press_(read_press(options, ruler_)),
      outline_height_(die_height(die, kHostGeometricBounds)), stroked_height_(die_height(die, kHostVisibleBounds)),
      say_(std::move(say))
{
}

DialogScript::WorkedOut PressPlanner::operator()(const simhost::Dialog& dialog) const
{
    const simhost::Item* gap = field_item(dialog, "AcrossGap");
    const simhost::Item* stroked = field_item(dialog, "IncludeDie");
    if (!gap || !stroked) return {{}, "the dialog has no gap between rows or no \"Measure Die Bounds\" to plan from"};
    const PlanOutcome outcome =
        plan_press(press_, stroked->boolean() ? stroked_height_ : outline_height_, gap->float_value(), ruler_);
    if (!outcome.plan) return {{}, outcome.refusal};
    say_(describe(*outcome.plan, ruler_));
    return {plan_settings(*outcome.plan), {}};
}

} // namespace tessarion_cli
