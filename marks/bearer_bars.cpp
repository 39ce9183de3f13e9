#include "marks/bearer_bars.h"

#include "common/suites.h"
#include "marks/mark_primitive.h"
#include "marks/mark_styles.h"
#include "marks/registration_color.h"

/* The chevrons' pitch along the bar, and the angle of each arm from the
 * downward vertical. */
static const HostReal kChevronPitch = 4.5f;
static const HostReal kChevronAngle = 35.0f;

/* The weight draw_object gives a bar; only an Area bar keeps it unpainted. */
static const HostReal kBarOutlineWeight = 0.5f;

static void set_corners(HostPathSegment corners[4], HostReal h0, HostReal v0, HostReal h1, HostReal v1, HostReal h2,
                        HostReal v2, HostReal h3, HostReal v3)
{
    corners[0].p = {h0, v0};
    corners[1].p = {h1, v1};
    corners[2].p = {h2, v2};
    corners[3].p = {h3, v3};
}

/* Rounds value to single precision, even where the floating-point unit
 * works in a wider format and would keep the excess. */
static HostReal single_precision(HostReal value)
{
    volatile HostReal stored = value;
    return stored;
}

void draw_bearer_bars(HostReal top, HostReal left, HostReal bottom, HostReal right, HostReal width, HostReal offset,
                      HostReal extend, HostReal weight, HostBool block)
{
    if (block)
        draw_block_bearer_bars(top, left, bottom, right, width, offset, extend, nullptr, nullptr);
    else
        draw_tractor_bearer_bars(top, left, bottom, right, width, offset, extend, weight);
}

void draw_block_bearer_bars(HostReal top, HostReal left, HostReal bottom, HostReal right, HostReal width,
                            HostReal offset, HostReal extend, HostArtRef left_group, HostArtRef right_group)
{
    const HostReal W = width, O = offset, E = extend;
    HostColor registration;
    if (fetch_registration_color(&registration)) return;

    HostPathSegment corners[4] = {};
    set_corners(corners, left - O - W, top + E, left - O, top + E, left - O, bottom - E, left - O - W, bottom - E);
    HostArtRef bar = nullptr;
    draw_object(corners, 4, kBarOutlineWeight, left_group, &bar, false);

    HostPathStyle style;
    if (sPathStyle->GetPathStyle(bar, &style)) return;
    if (left_group)
        set_clip_style(&style, &registration);
    else
        set_area_style(&style, &registration);
    if (sPathStyle->SetPathStyle(bar, &style)) return;

    set_corners(corners, right + O, top + E, right + O + W, top + E, right + O + W, bottom - E, right + O, bottom - E);
    draw_object(corners, 4, kBarOutlineWeight, right_group, &bar, false);
    sPathStyle->SetPathStyle(bar, &style);
}

void rotate_point(HostReal angle, HostReal centre_h, HostReal centre_v, HostPoint* point)
{
    HostMatrix m;
    sRealMath->MatrixSetTranslate(&m, -centre_h, -centre_v);
    sRealMath->MatrixConcatRotate(&m, angle);
    sRealMath->MatrixConcatTranslate(&m, centre_h, centre_v);
    sRealMath->MatrixTransformPoint(&m, point, point);
}

/* Two arms of length W running down from the apex at (h, y), at the chevron
 * angle on either side of the vertical, into group. */
static void draw_chevron(HostReal h, HostReal y, HostReal W, HostReal weight, HostArtRef group)
{
    const HostPoint apex = {h, y};
    HostPoint end = {h, y - W};
    HostPathSegment arm[2] = {};
    HostArtRef path = nullptr;

    rotate_point(sRealMath->DegreeToRadian(kChevronAngle), apex.h, apex.v, &end);
    arm[0].p = apex;
    arm[1].p = end;
    draw_object(arm, 2, weight, group, &path, false);

    rotate_point(sRealMath->DegreeToRadian(-2 * kChevronAngle), apex.h, apex.v, &end);
    arm[0].p = apex;
    arm[1].p = end;
    draw_object(arm, 2, weight, group, &path, false);
}

void draw_tractor_bearer_bars(HostReal top, HostReal left, HostReal bottom, HostReal right, HostReal width,
                              HostReal offset, HostReal extend, HostReal weight)
{
    const HostReal W = width, O = offset, E = extend;
    // B holds the left bar, D the right; A and C are their references and
    // stay empty.  A group the host did not make stays null: its paths then
    // go above all art.
    HostArtRef a = nullptr, b = nullptr, c = nullptr, d = nullptr;
    sArt->NewArt(kHostGroupArt, kHostPlaceAboveAll, nullptr, &a);
    sArt->NewArt(kHostGroupArt, kHostPlaceAboveAll, a, &b);
    sArt->NewArt(kHostGroupArt, kHostPlaceAboveAll, nullptr, &c);
    sArt->NewArt(kHostGroupArt, kHostPlaceAboveAll, c, &d);

    const HostReal last = bottom - E;
    for (HostReal y = top + E; y >= last;) {
        draw_chevron(left - W / 2 - O, y, W, weight, b);
        draw_chevron(right + W / 2 + O, y, W, weight, d);
        // Far from the origin 4.5 is lost in single precision; a y that no
        // longer falls would never reach the end.
        const HostReal next = single_precision(y - kChevronPitch);
        if (!(next < y)) break;
        y = next;
    }

    draw_block_bearer_bars(top, left, bottom, right, W, O, E, b, d);
    sGroup->SetGroupClipped(b, true);
    sGroup->SetGroupClipped(d, true);
}

void draw_horizontal_bearer_bar(HostReal top, HostReal left, HostReal bottom, HostReal right)
{
    HostColor registration;
    if (fetch_registration_color(&registration)) return;
    HostPathSegment corners[4] = {};
    set_corners(corners, left, top, right, top, right, bottom, left, bottom);
    HostArtRef bar = nullptr;
    draw_object(corners, 4, kBarOutlineWeight, nullptr, &bar, false);
    HostPathStyle style;
    if (sPathStyle->GetPathStyle(bar, &style)) return;
    set_area_style(&style, &registration);
    sPathStyle->SetPathStyle(bar, &style);
}
