// The Go pipeline: find the die, select everything, step it into the grid,
// place the marks.
#include "engine/go_pipeline.h"

#include "colortext/color_table.h"
#include "common/message_buffer.h"
#include "common/suites.h"
#include "engine/die_bounds.h"
#include "engine/mark_layout.h"
#include "engine/step_copy.h"
#include "params/step_params.h"

namespace {

HostErr error_exit(HostErr error)
{
    show_message("Problem with go_Tessarel().");
    return error;
}

// Makes one copy for every grid position but (0, 0), row by row from the
// bottom and left to right in each row, each copy moved from the previous
// one (the host leaves the last copy selected).  The gaps pair crosswise
// on purpose, as the dialog's "Width" and "Height" rows pair them: AroundGap
// lies between columns (x), AcrossGap between rows (y).
HostErr step_grid(const StepParams& record, const HostRect& art, HostReal die_height, HostReal die_width)
{
    HostReal last_x = art.left;
    HostReal last_y = art.bottom;
    for (int32_t i = 0; i < record.AroundQuantity; ++i) {
        for (int32_t j = 0; j < record.AcrossQuantity; ++j) {
            if (i == 0 && j == 0) continue; // the art itself
            const HostReal x = art.left + static_cast<HostReal>(j) * (die_width + record.AroundGap);
            const HostReal y = art.bottom + static_cast<HostReal>(i) * (die_height + record.AcrossGap);
            if (HostErr error = step_copy(x - last_x, y - last_y, 1)) return error;
            last_x = x;
            last_y = y;
        }
    }
    return kHostNoErr;
}

} // namespace

HostErr go_Tessarel(HostFilterMessage* message)
{
    // The host sends Get Parameters, which makes the record, before every
    // Go; without a record there is no job to do.
    if (!message || !message->parameters || !*message->parameters) return kHostBadParameterErr;
    const StepParams& record = *STEP_PARAMS(message->parameters);

    reset_color_table();

    HostRect die = {0, 0, 0, 0};
    HostErr error = find_die_bounds(&die, record.IncludeDie);
    if (error) return error_exit(error);
    const HostReal die_height = die.top - die.bottom;
    const HostReal die_width = die.right - die.left;

    // Selects every object, the die included; what it answers is not looked at.
    sActionManager->PlayActionEvent("adobe_selectAll", kHostActionDialogOn, nullptr);

    // Starts from the die, so that a selection with nothing to measure never
    // leaves the rectangle undefined.
    HostRect art = die;
    error = findartbounds(&art);
    if (error) return error_exit(error);

    error = step_grid(record, art, die_height, die_width);
    if (error) return error_exit(error);

    if (record.BearerBarsOn == kBearerBarsHorizontal)
        place_marks_horizontal(message->parameters, die.left, die.top, die.right, die.bottom, die_height, die_width);
    else
        place_marks(message->parameters, die.left, die.top, die.right, die.bottom, die_height, die_width);
    return kHostNoErr;
}
