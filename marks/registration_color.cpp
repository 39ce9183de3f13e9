#include "marks/registration_color.h"

#include "common/suites.h"

HostErr get_registration_color(HostColor* color)
{
    HostSwatchListRef list = nullptr;
    HostErr error = sSwatchList->GetSwatchList(nullptr, &list);
    if (error) return error;
    return sSwatchList->GetSwatchColor(sSwatchList->GetNthSwatch(list, 1), color);
}

HostColor white_color(void)
{
    HostColor white = {};
    white.kind = kHostFourColor;
    white.c.four.cyan = white.c.four.magenta = white.c.four.yellow = white.c.four.black = 0;
    return white;
}
