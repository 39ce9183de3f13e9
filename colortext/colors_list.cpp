// The colors list beside the layout: the swatches of the document as one
// line of names each in its own color (inset), or as a column of color
// chips with each name beside its band (offset).
#include "colortext/colors_list.h"

#include <cstdio>

#include "colortext/color_table.h"
#include "colortext/job_text.h"
#include "colortext/whole_points.h"
#include "common/message_buffer.h"
#include "common/suites.h"

// Rectangles that make up one entry's band.
#define kChipsPerColor 5

int32_t draw_colors_list(HostReal x, HostReal low, HostReal high, HostReal chip_width, HostReal text_size,
                         HostBool inset)
{
    // A failing colors list must not stop the run: its routines report
    // their own failures.
    if (inset)
        static_cast<void>(insert_colors_inset(x, low, chip_width, text_size, 1));
    else
        static_cast<void>(insert_colors_offset(x, low, high, chip_width, text_size));
    return 0;
}

HostErr insert_colors_inset(HostReal x, HostReal v, HostReal ignored, HostReal size, int16_t vertical)
{
    static_cast<void>(ignored);
    name_colors();
    // With no entry there is nothing to write.
    if (ColorTable.count <= 0) return kHostNoErr;

    const int32_t whole_size = whole_points(size);
    int step = 0;
    HostArtRef object = nullptr;
    HostErr error = sArt->NewArt(kHostTextArt, kHostPlaceAboveAll, nullptr, &object);

    // The runs are filled from the last entry back, each new one ahead of
    // the one before, so that they read in table order.
    int32_t entry = ColorTable.count - 1;
    HostTextRunRef run = nullptr;
    if (!error) {
        step = 1;
        error = sTextRun->GetFirstRun(object, &run);
        if (!error) error = filltextrun(ColorTable.names[entry], whole_size, 0, &ColorTable.colors[entry], run);
    }
    while (!error && --entry >= 0) {
        HostTextRunRef new_run = nullptr;
        step = 21;
        error = sTextRun->InsertRun(object, run, &new_run);
        if (!error) {
            step = 22;
            error = filltextrun(ColorTable.names[entry], whole_size, 0, &ColorTable.colors[entry], new_run);
            run = new_run;
        }
    }
    if (!error) {
        step = 11;
        error = movetextrun(object, run, whole_points(x), whole_points(v), vertical);
    }
    if (error) {
        show_message("Problem with insert_colors_inset().  errorcode = %d", step);
        return error;
    }
    return kHostNoErr;
}

HostErr insert_colors_offset(HostReal x, HostReal low, HostReal high, HostReal width, HostReal size)
{
    name_colors();
    HostErr error = kHostNoErr;
    const int32_t count = ColorTable.count;
    for (int32_t k = 0; k < kChipsPerColor * count; ++k) {
        const int32_t entry = k / kChipsPerColor;
        const HostReal step = (high - low) / static_cast<HostReal>(count) / kChipsPerColor;
        const HostReal top = high - static_cast<HostReal>(k) * step;

        HostArtRef chip = nullptr;
        error = sShapeConstruction->NewRect(top, x, high - static_cast<HostReal>(k + 1) * step, x + width, 0, &chip);
        if (error) return error;
        HostPathStyle style;
        error = sPathStyle->GetPathStyle(chip, &style);
        if (error) return error;
        style.fill_paint = 1;
        style.stroke_paint = 1;
        style.fill.color = ColorTable.colors[entry];
        style.stroke.color = ColorTable.colors[entry];
        style.clip = 0;
        error = sPathStyle->SetPathStyle(chip, &style);
        if (error) return error;

        if (k % kChipsPerColor == 0) {
            // The name stands half a text size right of the chips, its top
            // three text sizes below the top of its band.
            char name[80];
            std::snprintf(name, sizeof name, "%s", ColorTable.names[entry]);
            insert_string(name, whole_points(size), whole_points(x + width + size / 2),
                          whole_points(top - 3 * size), 0, 0, nullptr);
        }
    }
    return error;
}
