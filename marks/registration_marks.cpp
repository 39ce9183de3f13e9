/*
 * Draws registration targets in three placements relative to the point (h, v). The inset and
 * centered forms stack a white square, a stroked circle and two cross lines, while the offset form
 * is two lines alone. Stacking depends on the drawing order, since each new piece goes above all
 * art and so covers the ones before it. One style record passes from the first stroked piece to
 * the later ruled lines.
 */
#include "marks/registration_marks.h"

#include "common/suites.h"
#include "marks/mark_primitive.h"
#include "marks/mark_styles.h"
#include "marks/registration_color.h"
#include "marks/ruled_line.h"

static HostErr move_to_top(HostArtRef art) { return sArt->ReorderArt(art, kHostPlaceAboveAll, nullptr); }

/* The white square of a target, on top of all art. */
static HostErr draw_knockout_square(HostReal top, HostReal left, HostReal bottom, HostReal right)
{
    HostArtRef square = nullptr;
    HostPathStyle style;
    HostErr error = sShapeConstruction->NewRect(top, left, bottom, right, false, &square);
    if (!error) error = sPathStyle->GetPathStyle(square, &style);
    if (!error) {
        set_knockout_style(&style);
        error = sPathStyle->SetPathStyle(square, &style);
    }
    if (!error) error = move_to_top(square);
    return error;
}

/* The stroked circle of a target, on top of all art; its style is left in
 * *style for the cross lines that follow. */
static HostErr draw_target_circle(HostReal top, HostReal left, HostReal bottom, HostReal right,
                                  const HostColor* color, HostReal weight, HostPathStyle* style)
{
    HostArtRef circle = nullptr;
    HostErr error = sShapeConstruction->NewOval(top, left, bottom, right, false, &circle);
    if (!error) error = sPathStyle->GetPathStyle(circle, style);
    if (!error) {
        set_stroke_style(style, color, weight);
        error = sPathStyle->SetPathStyle(circle, style);
    }
    if (!error) error = move_to_top(circle);
    return error;
}

/* A cross line in the circle's style, on top of all art. */
static HostErr draw_cross_line(HostReal top, HostReal left, HostReal bottom, HostReal right, HostPathStyle* style)
{
    HostArtRef line = nullptr;
    // The null color makes the line reuse the record, so draw_target_circle must have filled it
    // first.
    HostErr error = draw_ruled_line(top, left, bottom, right, style, nullptr, 0, &line);
    if (!error) error = move_to_top(line);
    return error;
}

void draw_reg_mark(HostReal size, HostReal h, HostReal v, HostReal weight, HostReal direction, HostBool inset)
{
    if (inset)
        draw_reg_mark_inset(size, h, v, weight, direction);
    else
        draw_reg_mark_offset(size, h, v, weight, direction);
}

void draw_reg_mark_inset(HostReal size, HostReal h, HostReal v, HostReal weight, HostReal direction)
{
    // The sign of d picks the side of h on which the mark lies: 1 puts it toward larger h, -1
    // toward smaller.
    const HostReal S = size, d = direction;
    // With S 10, h 100 and d 1 the square spans 100.9 to 109.1 and the circle 101.9 to 108.1, both
    // centered on 105. The square comes before the color is read, so it remains even if that read
    // fails.
    if (draw_knockout_square(v + 0.41f * S, h + 0.91f * d * S, v - 0.41f * S, h + 0.09f * d * S)) return;
    HostColor registration;
    if (fetch_registration_color(&registration)) return;
    HostPathStyle style;
    if (draw_target_circle(v + 0.31f * S, h + 0.81f * d * S, v - 0.31f * S, h + 0.19f * d * S, &registration, weight,
                           &style))
        return;
    if (draw_cross_line(v, h + d * S, v, h, &style)) return;
    // Crosses the first line at its middle, h + d * S / 2, which is also the circle's center.
    draw_cross_line(v + S / 2, h + d * S / 2, v - S / 2, h + d * S / 2, &style);
}

void draw_reg_mark_offset(HostReal size, HostReal h, HostReal v, HostReal weight, HostReal direction)
{
    const HostReal S = size, d = direction;
    HostColor registration;
    if (fetch_registration_color(&registration)) return;
    HostPathStyle style;
    // With S 10, h 100 and d 1 this line runs between 110 and 120, and the next one stands across
    // its far end at 120, forming a T clear of h.
    if (draw_ruled_line(v, h + 2 * d * S, v, h + d * S, &style, &registration, weight, nullptr)) return;
    draw_ruled_line(v + S / 2, h + 2 * d * S, v - S / 2, h + 2 * d * S, &style, nullptr, 0, nullptr);
}

void draw_reg_mark_centered(HostReal size, HostReal h, HostReal v, HostReal weight)
{
    const HostReal half = size / 2;
    // The same proportions as the inset form, measured from the center: size 10 gives half sides
    // of 4.1 for the square and 3.1 for the circle.
    const HostReal square = 0.82f * half, circle = 0.62f * half;
    if (draw_knockout_square(v + square, h - square, v - square, h + square)) return;
    HostColor registration;
    if (fetch_registration_color(&registration)) return;
    HostPathStyle style;
    if (draw_target_circle(v + circle, h - circle, v - circle, h + circle, &registration, weight, &style)) return;
    HostPathSegment along_h[2] = {};
    along_h[0].p = {h - half, v};
    along_h[1].p = {h + half, v};
    HostArtRef line = nullptr;
    // draw_object places its path above all art, so the line needs no move to the top. It also
    // reads the color itself and returns no error, so the second line is attempted even if this
    // one fails.
    draw_object(along_h, 2, weight, nullptr, &line, false);
    HostPathSegment along_v[2] = {};
    along_v[0].p = {h, v - half};
    along_v[1].p = {h, v + half};
    draw_object(along_v, 2, weight, nullptr, &line, false);
}
