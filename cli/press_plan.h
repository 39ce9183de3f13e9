// The job planned from the press: the print cylinder's repeat filled exactly
// by the rows of labels around it, and the distortion that makes up for the
// plate's stretch on the cylinder.  Around is the page's v: the rows are
// AroundQuantity, the gap between them AcrossGap, the die's height their
// pitch.  Lengths are points unless said otherwise.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/options.h"
#include "cli/press_options.h"

namespace tessarion_cli {

// One label and its gap may be this much (a fraction) over the repeat's
// share and the rows still fit: what the lengths lose to rounding.
inline constexpr double kRepeatTolerance = 1e-6;

// The press in points, its lengths read in the ruler units (kHostRuler...).
struct Press {
    double repeat = 0;
    std::optional<double> k_factor; // K = 2 pi (plate - backing) when they are given
};
// Throws UsageError for a plate no thicker than its backing, or a K not
// below the repeat.
Press read_press(const PressOptions& options, int16_t ruler);

struct PressPlan {
    Press press;
    double die_height = 0;
    int32_t around = 0; // rows of labels around the cylinder
    double gap = 0;     // after each row, the last one closing the circle
    std::optional<double> distortion; // percent, from K
};

// The plan, or why there is none.
struct PlanOutcome {
    std::optional<PressPlan> plan;
    std::string refusal;
};

// As many rows as fit in the repeat with at least min_gap after each, and
// the gap they leave shared out among them.  A die taller than the repeat,
// or one that does not fit with its gap, is refused; so is a negative gap.
PlanOutcome plan_press(const Press& press, double die_height, double min_gap, int16_t ruler);

// "7 around × 1.75 in + 0.0357 in gap = 12.5 in repeat; distortion 96.88 %
// for K 0.3896 in", in the ruler units.
std::string describe(const PressPlan& plan, int16_t ruler);

// The plan as a person types it into the dialog: the rows, their gap, and
// the distortion turned on when there is one.
std::vector<Setting> plan_settings(const PressPlan& plan);

} // namespace tessarion_cli
