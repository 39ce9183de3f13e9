/*
 * Draws the cut ticks by turning the layout's edges, sizes and gaps into line ends for
 * draw_ruled_line. Each of the two layouts reads the registration color first, then fills one
 * TickFrame that its ticks share. A tick that passes the color must come before those that pass
 * null, since they take their style from the frame's record. The first error ends the run, and
 * ticks already drawn stay.
 */
#include "marks/cut_marks.h"

#include "marks/registration_color.h"
#include "marks/ruled_line.h"

/* Where the ticks go, and the style they share.  A tick given a color reads
 * the host's style afresh; without one it reuses the record. */
typedef struct TickFrame {
    HostReal top, left, bottom, right;
    HostReal CW, CT, CO;
    // Starts out zeroed, so it holds no usable style until a tick with a color has been drawn.
    HostPathStyle style;
} TickFrame;

static HostErr left_tick(TickFrame* f, HostReal y, const HostColor* fresh)
{
    // With left 100, CO 5 and CW 20 the tick runs from 75 to 95.
    return draw_ruled_line(y, f->left - f->CO - f->CW, y, f->left - f->CO, &f->style, fresh, f->CT, nullptr);
}

static HostErr right_tick(TickFrame* f, HostReal y, const HostColor* fresh)
{
    return draw_ruled_line(y, f->right + f->CO, y, f->right + f->CO + f->CW, &f->style, fresh, f->CT, nullptr);
}

static HostErr tick_below(TickFrame* f, HostReal x, const HostColor* fresh)
{
    return draw_ruled_line(f->bottom - f->CO - f->CW, x, f->bottom - f->CO, x, &f->style, fresh, f->CT, nullptr);
}

static HostErr tick_above(TickFrame* f, HostReal x, const HostColor* fresh)
{
    // Vertical positions grow upward: with top 700, CO 5 and CW 20 the tick runs from 725 down to
    // 705.
    return draw_ruled_line(f->top + f->CO + f->CW, x, f->top + f->CO, x, &f->style, fresh, f->CT, nullptr);
}

void draw_cut_marks(int32_t nV, HostReal gV, HostReal H, int32_t nH, HostReal gH, HostReal D, HostReal top,
                    HostReal left, HostReal bottom, HostReal right, HostReal CW, HostReal CT, HostReal CO,
                    int32_t position)
{
    if (position == kCutMarksCentered)
        draw_cut_marks_centered(gV, top, left, bottom, right, CW, CT, CO);
    else
        draw_cut_marks_edges(nV, gV, H, nH, gH, D, top, left, bottom, right, CW, CT, CO);
}

void draw_cut_marks_centered(HostReal gV, HostReal top, HostReal left, HostReal bottom, HostReal right, HostReal CW,
                             HostReal CT, HostReal CO)
{
    HostColor registration;
    if (fetch_registration_color(&registration)) return;
    TickFrame f = {top, left, bottom, right, CW, CT, CO, {}};
    // With bottom 100, top 500 and gV 10 the heights are 95, 505 and 300.
    const HostReal heights[3] = {bottom - gV / 2, top + gV / 2, (bottom + top) / 2};
    for (int i = 0; i < 3; ++i) {
        if (left_tick(&f, heights[i], i == 0 ? &registration : nullptr)) return;
        if (right_tick(&f, heights[i], nullptr)) return;
    }
}

void draw_cut_marks_edges(int32_t nV, HostReal gV, HostReal H, int32_t nH, HostReal gH, HostReal D, HostReal top,
                          HostReal left, HostReal bottom, HostReal right, HostReal CW, HostReal CT, HostReal CO)
{
    HostColor registration;
    if (fetch_registration_color(&registration)) return;
    TickFrame f = {top, left, bottom, right, CW, CT, CO, {}};

    HostReal a = 0;
    // The offset a is the current row's distance from the bottom: H 50 and gV 10 give rows at 0,
    // 60 and 120. A count of zero or less draws nothing.
    for (int32_t i = 0; i < nV; ++i) {
        const HostReal y0 = bottom + a;
        if (left_tick(&f, y0, &registration) || right_tick(&f, y0, nullptr)) return;
        if (left_tick(&f, y0 + H, nullptr) || right_tick(&f, y0 + H, nullptr)) return;
        a = H + gV + a;
    }
    a = 0;
    for (int32_t j = 0; j < nH; ++j) {
        const HostReal x0 = left + a;
        if (tick_below(&f, x0, &registration) || tick_above(&f, x0, nullptr)) return;
        if (tick_below(&f, x0 + D, nullptr) || tick_above(&f, x0 + D, nullptr)) return;
        a = gH + D + a;
    }
}
