#include "colortext/color_table.h"

#include <cstring>

ColorTableRecord ColorTable;

void reset_color_table(void)
{
    for (int i = 0; i < kColorTableSize; ++i) {
        ColorTable.colors[i] = HostColor{};
        ColorTable.colors[i].kind = kHostFourColor;
        std::memset(ColorTable.names[i], 0, kColorNameSize);
    }
    ColorTable.count = 0;
}

// Placeholders until the color naming is built.
void name_colors(void) {}
void drop_special_colors(void) {}
HostBool has_prefix(const char*, const char*, int) { return false; }
