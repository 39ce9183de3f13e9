/*
 * Supplies the colors the marks are painted in: the registration swatch, looked up again on each
 * call, and a constant white.
 */
#include "marks/registration_color.h"

#include "common/message_buffer.h"
#include "common/suites.h"

HostErr get_registration_color(HostColor* color)
{
    HostSwatchListRef list = nullptr;
    HostErr error = sSwatchList->GetSwatchList(nullptr, &list);
    if (error) return error;
    return sSwatchList->GetSwatchColor(sSwatchList->GetNthSwatch(list, 1), color);
}

HostErr fetch_registration_color(HostColor* color)
{
    HostErr error = get_registration_color(color);
    // The message is shown here and the code still returned, so callers can stop without a message
    // of their own.
    if (error) show_message("Problem with the [Registration] Swatch.  Please check that it's defined.");
    return error;
}

HostColor white_color(void)
{
    HostColor white = {};
    white.kind = kHostFourColor;
    white.c.four.cyan = white.c.four.magenta = white.c.four.yellow = white.c.four.black = 0;
    return white;
}
