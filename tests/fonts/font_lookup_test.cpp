// Fonts as a label names them, found through fontconfig (the Linux host).
#include <gtest/gtest.h>

#include <string>

#include "simhost/fonts/system/font_lookup.h"

namespace {

using simhost::FontRequest;
using simhost::FontStyle;
using simhost::fonts::find_font;

// Checks the way from a label's font-family list to a font file: family_names splits the list, and
// find_font picks a file by family, weight, style and width and reports whether it had to
// substitute. The expected names depend on the machine, so the DejaVu, Noto Sans and Nimbus Sans
// fonts must be installed.
TEST(FontLookup, FamilyListsAreSplitAndUnquoted)
{
    // Mixes both kinds of quotes with uneven spacing: blanks around a name are dropped, those
    // inside it are kept.
    const auto names = simhost::fonts::family_names(" 'DejaVu Serif' , \"Noto Sans CJK JP\",serif ");
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[0], "DejaVu Serif");
    EXPECT_EQ(names[1], "Noto Sans CJK JP");
    EXPECT_EQ(names[2], "serif");
}

TEST(FontLookup, WeightStyleAndWidthPickTheFace)
{
    struct Case {
        const char* families;
        int weight;
        FontStyle style;
        double stretch;
        const char* file; // the font file's name
    } cases[] = {
        {"DejaVu Serif", 700, FontStyle::normal, 100, "DejaVuSerif-Bold.ttf"},
        {"DejaVu Serif", 400, FontStyle::italic, 100, "DejaVuSerif-Italic.ttf"},
        {"DejaVu Serif", 400, FontStyle::normal, 87.5, "DejaVuSerifCondensed.ttf"},
        {"'Noto Sans', serif", 400, FontStyle::italic, 100, "NotoSans-Italic.ttf"},
        {"Missing Family, 'DejaVu Sans'", 700, FontStyle::normal, 100, "DejaVuSans-Bold.ttf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.families);
        const auto found = find_font(FontRequest{c.families, c.weight, c.style, c.stretch});
        // Only the name after the last slash is compared, so the font folder may differ between
        // systems.
        EXPECT_EQ(found.file.substr(found.file.rfind('/') + 1), c.file);
        // Taking a later family from the list is not a substitution: the last row passes over
        // Missing Family and finds DejaVu Sans.
        EXPECT_FALSE(found.substituted);
    }
}

TEST(FontLookup, AFamilyThatIsNotInstalledIsSubstitutedAndSaysSo)
{
    const auto missing = find_font(FontRequest{"Tessarion Nonexistent Grotesk", 400, FontStyle::normal, 100});
    EXPECT_TRUE(missing.substituted);
    // A substituted result still names a usable file, so the caller has something to draw with.
    EXPECT_FALSE(missing.file.empty());
    // A generic family stands for whatever face the system gives it.
    EXPECT_FALSE(find_font(FontRequest{"Tessarion Nonexistent Grotesk, serif", 400, FontStyle::normal, 100})
                     .substituted);
}

TEST(FontLookup, TheHostsOwnFontIsTheMetricCompatibleSans)
{
    // A request left at its defaults names the host's own font.
    const auto own = find_font(FontRequest{});
    EXPECT_EQ(own.family, "Nimbus Sans");
    EXPECT_EQ(own.file.substr(own.file.rfind('/') + 1), "NimbusSans-Regular.otf");
}

} // namespace
