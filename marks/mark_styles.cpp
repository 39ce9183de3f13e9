/*
 * Sets the paint fields of a style record through one shared helper, so each style differs only in
 * its fill, stroke and clip flags, its color and whether it sets a width.
 */
#include "marks/mark_styles.h"

#include "marks/registration_color.h"

static void set_paint(HostPathStyle* style, HostBool fill, HostBool stroke, const HostColor* color, HostBool clip)
{
    style->fill_paint = fill;
    style->stroke_paint = stroke;
    style->fill.color = *color;
    style->stroke.color = *color;
    // Written on every call, so a record that last held a clip style can be reused for a painted
    // one.
    style->clip = clip;
}

void set_solid_style(HostPathStyle* style, const HostColor* color, HostReal weight)
{
    set_paint(style, true, true, color, false);
    style->stroke.width = weight;
}

void set_stroke_style(HostPathStyle* style, const HostColor* color, HostReal weight)
{
    set_paint(style, false, true, color, false);
    style->stroke.width = weight;
}

void set_area_style(HostPathStyle* style, const HostColor* color) { set_paint(style, true, false, color, false); }

void set_knockout_style(HostPathStyle* style)
{
    const HostColor white = white_color();
    set_paint(style, true, false, &white, false);
}

void set_clip_style(HostPathStyle* style, const HostColor* color) { set_paint(style, false, false, color, true); }
