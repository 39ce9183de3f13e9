// One line of text as a new point-text object: created, filled and placed.
// Each routine keeps the number of the step under way; its message shows
// that number, not the host's code.
#include "colortext/job_text.h"

#include <cstring>

#include "colortext/art_transforms.h"
#include "common/message_buffer.h"
#include "common/suites.h"
#include "marks/registration_color.h"

// Runs NewArt, GetFirstRun, filltextrun and movetextrun in that order; the first failure skips the
// rest. The text is placed only after it is filled, because movetextrun measures bounds.
// filltextrun and movetextrun show a message of their own, so a failure inside one gives two
// messages: theirs with the inner step, then this one with step 2 or 3.
void insert_string(const char* text, int32_t size, int32_t x, int32_t y, int16_t vertical, int16_t white,
                   const HostColor* color)
{
    int step = 0;
    HostArtRef object = nullptr;
    HostErr error = sArt->NewArt(kHostTextArt, kHostPlaceAboveAll, nullptr, &object);
    HostTextRunRef run = nullptr;
    if (!error) {
        step = 1;
        error = sTextRun->GetFirstRun(object, &run);
    }
    if (!error) {
        step = 2;
        error = filltextrun(text, size, white, color, run);
    }
    if (!error) {
        step = 3;
        error = movetextrun(object, run, x, y, vertical);
    }
    if (error) show_message("Problem with insert_string().  errorcode = %d", step);
}

HostErr filltextrun(const char* text, int32_t size, int16_t white, const HostColor* color, HostTextRunRef run)
{
    if (!text) text = "";
    // The host takes the count as 16 bits; a longer text is cut rather
    // than passed as a negative count.
    size_t length = std::strlen(text);
    // The limit is one below INT16_MAX because n + 1 is passed as the character count further
    // down: a text of 40000 characters gives n = 32766, and n + 1 = 32767 still fits in 16 bits.
    if (length > INT16_MAX - 1) length = INT16_MAX - 1;
    const int16_t n = static_cast<int16_t>(length);

    int step = 2;
    HostErr error = sTextRun->SetRunCharacters(run, 0, n, text);
    if (!error) {
        static_cast<void>(sTextRun->SetRunCharacterCount(run, n + 1));
        step = 3;
        HostReal current = 0;
        error = sTextRun->GetRunFontSize(run, &current);
    }
    if (!error) {
        step = 4;
        error = sTextRun->SetRunFontSize(run, static_cast<HostReal>(size));
    }
    HostColor chosen = {};
    if (!error) {
        // White is applied after this choice and wins over a color that was passed in. With no
        // color given, the registration color is fetched even for white text, so a failure there
        // stops white text too.
        if (color) {
            chosen = *color;
        } else {
            step = 7;
            error = get_registration_color(&chosen);
        }
    }
    if (!error && white) chosen = white_color();
    HostPathStyle style = {};
    if (!error) {
        step = 8;
        // The run's present style is read first, so that the fields not set below go back
        // unchanged.
        error = sTextRun->GetRunPaintStyle(run, &style);
    }
    if (!error) {
        style.fill_paint = 1;
        style.stroke_paint = 0;
        style.fill.color = chosen;
        style.stroke.color = chosen;
        style.stroke.width = 0;
        step = 9;
        error = sTextRun->SetRunPaintStyle(run, &style);
    }
    if (error) show_message("Problem with filltextrun().  errorcode = %d", step);
    return error;
}

// The offset that puts the bounds' left edge at x and their top edge (or,
// for vertical text, their bottom edge) at y.
static HostPoint offset_to_anchor(const HostRect* bounds, int32_t x, int32_t y, int16_t vertical)
{
    HostPoint offset;
    offset.h = static_cast<HostReal>(x) - bounds->left;
    offset.v = static_cast<HostReal>(y) - (vertical ? bounds->bottom : bounds->top);
    return offset;
}

// Places the text in two passes: the path art is moved by an offset taken from its own bounds,
// then the text object and the run are moved by an offset taken from the text's bounds. Vertical
// text is rotated before either measurement, since the turn changes the bounds that the anchor is
// taken from.
HostErr movetextrun(HostArtRef text, HostTextRunRef run, int32_t x, int32_t y, int16_t vertical)
{
    int step = 0;
    HostErr error = kHostNoErr;
    if (vertical) {
        step = 11;
        error = rotate_art(text, 90);
    }
    HostTextPathRef path = nullptr;
    if (!error) {
        step = 12;
        error = sTextPath->GetTextPath(text, &path);
    }
    HostPoint offset = {0, 0};
    if (!error) {
        HostArtRef path_art = nullptr;
        HostRect bounds = {0, 0, 0, 0};
        static_cast<void>(sTextPath->GetTextPathArt(path, &path_art));
        static_cast<void>(sArt->GetArtBounds(path_art, &bounds));
        offset = offset_to_anchor(&bounds, x, y, vertical);
        // Step numbers are labels for the message, not a running count: 6 comes after 12 and
        // before 15.
        step = 6;
        error = translate_art(path_art, offset.h, offset.v);
    }
    if (!error) {
        HostRect bounds = {0, 0, 0, 0};
        step = 15;
        // Measured again now that the path art has moved. The new offset replaces the first and
        // holds only what is left: with the text's left edge at 98 and x at 100, offset.h becomes
        // 2.
        error = sArt->GetArtBounds(text, &bounds);
        offset = offset_to_anchor(&bounds, x, y, vertical);
    }
    if (!error) {
        step = 16;
        error = translate_art(text, offset.h, offset.v);
    }
    if (!error) {
        step = 17;
        error = translate_art(run, offset.h, offset.v);
    }
    if (error) show_message("Problem with movetextrun().  errorcode = %d", step);
    return error;
}
