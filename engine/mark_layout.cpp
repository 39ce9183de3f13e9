#include "engine/mark_layout.h"

#include <cstring>

#include "colortext/colors_list.h"
#include "colortext/job_text.h"
#include "colortext/whole_points.h"
#include "engine/distortion.h"
#include "marks/bearer_bars.h"
#include "marks/cut_marks.h"
#include "marks/registration_marks.h"
#include "marks/running_lines.h"
#include "params/step_params.h"

// Both layouts hand CMPosition to the cut marks as it stands.
static_assert(static_cast<int32_t>(kCutMarksCentered) == kCMPositionCentered, "the cut marks read CMPosition's values");

namespace {

/* The box over the die of every copy. */
struct LayoutBox {
    HostReal T, L, B, R;
};

LayoutBox layout_box(const StepParams& p, HostReal die_left, HostReal die_top, HostReal die_right,
                     HostReal die_bottom, HostReal H, HostReal D)
{
    return {die_top + static_cast<HostReal>(p.AroundQuantity - 1) * (H + p.AcrossGap), die_left, die_bottom,
            die_right + static_cast<HostReal>(p.AcrossQuantity - 1) * (D + p.AroundGap)};
}

/* The first position and the step of the registration marks along a bar
 * that spans the grid from low to high, the grid having quantity copies of
 * size with gap between them.  "In Gaps" also sets the record's count to
 * one mark per gap, which the dialog shows next time. */
struct MarkRun {
    HostReal first, step;
};

MarkRun registration_run(StepParams& p, HostReal low, HostReal high, HostReal size, HostReal gap, int32_t quantity)
{
    switch (p.RegMarksAlign) {
    case kRegMarksAlignOffArt: { // the middles of RegMarks equal parts of the span
        const HostReal s = (high - low) / static_cast<HostReal>(p.RegMarks);
        return {low + s / 2.0f, s};
    }
    case kRegMarksAlignOffCutMarks: { // the inner points of the span widened by half a gap
        const HostReal s = (high - low + gap) / static_cast<HostReal>(static_cast<int64_t>(p.RegMarks) + 1);
        return {low - gap / 2.0f + s, s};
    }
    default: // kRegMarksAlignInGaps: the middle of every gap between two copies
        p.RegMarks = quantity - 1;
        return {low + size + gap / 2.0f, size + gap};
    }
}

/* The job text beside the box on the record's side, if any. */
void place_job_text(const StepParams& p, const LayoutBox& box)
{
    HostReal x = 0, y = 0;
    int16_t vertical = 0;
    switch (p.LabelSide) {
    case kLabelSideLeft: x = box.L - p.LabelOffset, y = box.B, vertical = 1; break;
    case kLabelSideRight: x = box.R + p.LabelOffset, y = box.B, vertical = 1; break;
    case kLabelSideBottom: x = box.L, y = box.B - p.LabelOffset; break;
    case kLabelSideTop: x = box.L, y = box.T + p.LabelOffset; break;
    default: return;
    }
    // The record comes from host memory: never hand on a label without its end.
    char label[kLabelSize];
    std::memcpy(label, p.Label, sizeof label);
    label[kLabelSize - 1] = '\0';
    insert_string(label, p.LabelSize, whole_points(x), whole_points(y), vertical,
                  static_cast<int16_t>(p.LabelColor), nullptr);
}

void place_distortion(const StepParams& p, const LayoutBox& box)
{
    if (p.DistortionOn) apply_distortion(p.DistortionAmt / 100.0f, box.B);
}

} // namespace

HostErr place_marks(HostHandle parameters, HostReal die_left, HostReal die_top, HostReal die_right,
                    HostReal die_bottom, HostReal H, HostReal D)
{
    if (!parameters || !*parameters) return kHostNoErr;
    StepParams& p = *STEP_PARAMS(parameters);
    const LayoutBox box = layout_box(p, die_left, die_top, die_right, die_bottom, H, D);
    const auto [T, L, B, R] = box;

    if (p.BearerBarsOn != kBearerBarsOff)
        draw_bearer_bars(T, L, B, R, p.BBWidth, p.BBOffset, p.BBHeight, p.RegMarksWeight,
                         p.BearerBarsOn == kBearerBarsBlock);
    if (p.CMPosition != kCMPositionOff)
        draw_cut_marks(p.AroundQuantity, p.AcrossGap, H, p.AcrossQuantity, p.AroundGap, D, T, L, B, R, p.CMWidth,
                       p.CMWeight, p.CMOffset, p.CMPosition);
    draw_running_lines_and_shadows(p.RunningLinesExtend, T, L, B, R, p.BBWidth, p.RunningLinesOffset,
                                   p.RunningLinesOn, p.RunningLinesWeight, p.ShadowOn, p.ShadowWidth,
                                   p.ShadowOffset, p.ShadowExtend);
    if (p.RegMarksList != kRegMarksListOff) {
        const MarkRun run = registration_run(p, B, T, H, p.AcrossGap, p.AroundQuantity);
        const HostBool inset = p.RegMarksList == kRegMarksListInset;
        HostReal v = run.first;
        for (int32_t i = 0; i < p.RegMarks; ++i) {
            draw_reg_mark(p.BBWidth, L - p.BBOffset, v, p.RegMarksWeight, -1.0f, inset);
            draw_reg_mark(p.BBWidth, R + p.BBOffset, v, p.RegMarksWeight, +1.0f, inset);
            v += run.step;
        }
    }
    place_job_text(p, box);
    if (p.ColorsList != kColorsListOff)
        draw_colors_list(R + p.ColorsOffset, B, T, p.BBWidth, static_cast<HostReal>(p.LabelSize),
                         p.ColorsList == kColorsListInset);
    place_distortion(p, box);
    return kHostNoErr;
}

HostErr place_marks_horizontal(HostHandle parameters, HostReal die_left, HostReal die_top, HostReal die_right,
                               HostReal die_bottom, HostReal H, HostReal D)
{
    if (!parameters || !*parameters) return kHostNoErr;
    StepParams& p = *STEP_PARAMS(parameters);
    const LayoutBox box = layout_box(p, die_left, die_top, die_right, die_bottom, H, D);
    const auto [T, L, B, R] = box;
    const HostReal W = p.BBWidth, O = p.BBOffset, E = p.BBHeight;

    if (p.BearerBarsOn != kBearerBarsOff) {
        draw_horizontal_bearer_bar(T + O + W, L - E, T + O, R + E);
        draw_horizontal_bearer_bar(B - O - W, L - E, B - O, R + E);
    }
    if (p.CMPosition != kCMPositionOff)
        draw_cut_marks(p.AroundQuantity, p.AcrossGap, H, p.AcrossQuantity, p.AroundGap, D, T, L, B, R, p.CMWidth,
                       p.CMWeight, p.CMOffset, p.CMPosition);
    // Above and below the box, half the bar offset (not the bar width) plus
    // each line's own offset outside its edges.
    if (p.ShadowOn) {
        const HostReal above = T + p.ShadowOffset + O / 2, below = B - p.ShadowOffset - O / 2;
        draw_shadow_line(L, above, R, above, p.ShadowWidth);
        draw_shadow_line(L, below, R, below, p.ShadowWidth);
    }
    if (p.RunningLinesOn) {
        const HostReal above = T + p.RunningLinesOffset + O / 2, below = B - p.RunningLinesOffset - O / 2;
        const HostReal start = L - p.RunningLinesExtend, end = R + p.RunningLinesExtend;
        draw_running_line(start, above, end, above, p.RunningLinesWeight);
        draw_running_line(start, below, end, below, p.RunningLinesWeight);
    }
    if (p.RegMarksList != kRegMarksListOff) {
        const MarkRun run = registration_run(p, L, R, D, p.AroundGap, p.AcrossQuantity);
        HostReal h = run.first;
        for (int32_t i = 0; i < p.RegMarks; ++i) {
            draw_reg_mark_centered(W, h, B - O - W / 2, p.RegMarksWeight);
            draw_reg_mark_centered(W, h, T + O + W / 2, p.RegMarksWeight);
            h += run.step;
        }
    }
    place_job_text(p, box);
    if (p.ColorsList != kColorsListOff)
        insert_colors_inset(L, T + p.ColorsOffset + 2.0f * static_cast<HostReal>(p.LabelSize), W,
                            static_cast<HostReal>(p.LabelSize), 0);
    place_distortion(p, box);
    return kHostNoErr;
}
