// The table of the document's colors: filled from the swatch list, read by
// the colors list.
#include "colortext/color_table.h"

#include <cstring>

#include "common/message_buffer.h"
#include "common/suites.h"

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

// Appends the one space that separates names written one after another;
// an unnamed swatch reads "? ".  The host wrote at most 58 characters into
// the 59 bytes it was given, so the space and the terminator fit the slot.
static void finish_name(char* name)
{
    name[kColorNameSize - 2] = '\0';
    const size_t length = std::strlen(name);
    if (length == 0) {
        std::strcpy(name, "? ");
        return;
    }
    name[length] = ' ';
    name[length + 1] = '\0';
}

// A name of two or more lines keeps its first line and its space.  A line
// feed in the first place stays.
static void keep_first_line(char* name)
{
    char* feed = name[0] ? std::strchr(name + 1, '\n') : nullptr;
    if (!feed) return;
    feed[0] = ' ';
    feed[1] = '\0';
}

void name_colors(void)
{
    HostSwatchListRef list = nullptr;
    if (sSwatchList->GetSwatchList(nullptr, &list)) {
        show_message("Problem with name_colors(%d)", 0);
        return;
    }
    int32_t count = sSwatchList->CountSwatches(list);
    if (count > kColorTableSize) count = kColorTableSize;
    if (count < 0) count = 0;
    ColorTable.count = count;

    for (int32_t i = 0; i < count; ++i) {
        HostSwatchRef swatch = sSwatchList->GetNthSwatch(list, i);
        // Read into locals: a failing entry keeps what it held.
        HostColor color = {};
        if (sSwatchList->GetSwatchColor(swatch, &color)) {
            show_message("Problem with name_colors(%d)", 1);
            return;
        }
        ColorTable.colors[i] = color;
        char name[kColorNameSize] = {0};
        int16_t length = kColorNameSize - 1;
        if (sSwatchList->GetSwatchName(swatch, name, &length)) {
            show_message("Problem with name_colors(%d)", 2);
            return;
        }
        finish_name(name);
        std::memcpy(ColorTable.names[i], name, kColorNameSize);
    }
    for (int32_t i = 0; i < count; ++i) keep_first_line(ColorTable.names[i]);
    drop_special_colors();
}

void drop_special_colors(void)
{
    int32_t i = 0;
    while (i < ColorTable.count) {
        const char* name = ColorTable.names[i];
        if (has_prefix(name, "[None]", 6) || has_prefix(name, "[Registration]", 14)) {
            // The last entry takes the removed one's place.
            const int32_t last = ColorTable.count - 1;
            if (i != last) {
                std::memcpy(ColorTable.names[i], ColorTable.names[last], kColorNameSize);
                ColorTable.colors[i] = ColorTable.colors[last];
            }
            ColorTable.count = last;
        } else {
            ++i;
        }
    }
}

HostBool has_prefix(const char* text, const char* literal, int n)
{
    if (!text || !literal || n < 0) return 0;
    const size_t wanted = static_cast<size_t>(n);
    return strnlen(text, wanted) >= wanted && std::strncmp(text, literal, wanted) == 0;
}
