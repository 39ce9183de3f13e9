// What the reader refuses before it makes art the document cannot hold:
// numbers past single precision on the page, objects past the file's limit
// (a use fan-out counted before it is expanded) and the document's memory
// budget.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "formats/format_error.h"
#include "formats/svg_writer.h"
#include "svg_fixture.h"

using formats_test::read;
using formats_test::svg;

namespace {

// The message read_svg refuses the file with; empty when it reads.
std::string refusal(const std::string& text, const formats::SvgReadOptions& options = {})
{
    try {
        formats::read_svg(text, "label.svg", options);
    } catch (const formats::FormatError& e) {
        return e.what();
    }
    return {};
}

const std::string kSized = "width=\"100\" height=\"100\"";

struct NumberCase {
    const char* name;
    std::string body;
    std::string root;
    const char* element; // the element the message names
    int line = 5;        // its line: the body's in svg(), the root's 4
};

void PrintTo(const NumberCase& c, std::ostream* out) { *out << c.name; }

class OutOfRangeNumberTest : public testing::TestWithParam<NumberCase> {};

INSTANTIATE_TEST_SUITE_P(
    Files, OutOfRangeNumberTest,
    testing::Values(
        NumberCase{"HugeCoordinateInAPath", "<path id=\"die\" d=\"M0 0 H1e308 V10 H0 Z\"/>", kSized, "<path id=\"die\">"},
        NumberCase{"DieHugelyWide", "<rect id=\"die\" width=\"1e308\" height=\"50\"/>", kSized, "<rect id=\"die\">"},
        NumberCase{"HugeTranslate", "<g transform=\"translate(1e308)\"><rect id=\"die\" width=\"10\" height=\"10\"/></g>",
                   kSized, "<rect id=\"die\">"},
        // Finite in single precision, yet far past any position on a plate.
        NumberCase{"DieOf1e30", "<rect id=\"die\" width=\"1e30\" height=\"50\"/>", kSized, "<rect id=\"die\">"},
        // Finite as written, infinite once in pixels.
        NumberCase{"InfiniteInInches", "<rect id=\"r\" width=\"1e307in\" height=\"5\"/>", kSized, "<rect id=\"r\">"},
        // Infinity minus infinity: no number at all.
        NumberCase{"NoNumberAtAll",
                   "<g transform=\"scale(10) translate(1e308)\"><circle id=\"c\" cx=\"-1e308\" r=\"5\"/></g>", kSized,
                   "<circle id=\"c\">"},
        NumberCase{"HugeStrokeWidth", "<rect id=\"r\" width=\"5\" height=\"5\" stroke=\"black\" stroke-width=\"1e30\"/>",
                   kSized, "<rect id=\"r\">"},
        NumberCase{"HugeTextPosition", "<text id=\"t\" x=\"1e30\" y=\"10\">A</text>", kSized, "<text id=\"t\">"},
        NumberCase{"HugeFontSize", "<text id=\"t\" y=\"10\" font-size=\"1e30\">A</text>", kSized, "<text id=\"t\">"},
        NumberCase{"HugeImage", "<image id=\"i\" href=\"a.png\" width=\"1e30\" height=\"5\"/>", kSized, "<image id=\"i\">"},
        NumberCase{"HugePage", "", "width=\"1e30\" height=\"100\"", "<svg>", 4}),
    [](const testing::TestParamInfo<NumberCase>& case_info) { return case_info.param.name; });

TEST_P(OutOfRangeNumberTest, IsRefusedNamingTheElement)
{
    const std::string message = refusal(svg(GetParam().body, GetParam().root));
    const std::string line = "label.svg:" + std::to_string(GetParam().line) + ": ";
    EXPECT_NE(message.find(line + GetParam().element + ": a coordinate or length"), std::string::npos) << message;
    EXPECT_NE(message.find("beyond the 16777216 pt"), std::string::npos) << message;
}

TEST(InRangeNumberTest, ALargePlateWithinSinglePrecisionReads)
{
    // 16,000,000 px is 12,000,000 pt: within the document's reach.
    auto file = read("<rect id=\"die\" width=\"16000000\" height=\"50\"/>", "width=\"16000000\" height=\"100\"");
    EXPECT_NEAR(formats_test::bounds(formats_test::top(file)).right, 12'000'000.0f, 1.0f);
}

// The plate's SVG is written from its frame's corner: a plate wider than
// the document's reach (here 2 × 12,000,000 pt and the margins) would not
// read back, and is refused; one within it is written and reads back.
TEST(PlateSvgReachTest, APlateTooLargeToReadBackIsRefused)
{
    const std::string root = "width=\"16000000\" height=\"100\"";
    auto wide = read("<rect width=\"16000000\" height=\"50\"/><rect x=\"-16000000\" width=\"1\" height=\"50\"/>", root);
    std::ostringstream refused;
    try {
        formats::write_svg(*wide.document, refused);
        ADD_FAILURE() << "written";
    } catch (const formats::FormatError& e) {
        EXPECT_NE(std::string(e.what()).find("the plate is 2.4e+07 × 73.5 pt, larger than the 16777216 pt"),
                  std::string::npos)
            << e.what();
    }
    auto large = read("<rect width=\"16000000\" height=\"50\"/>", root);
    std::ostringstream written;
    formats::write_svg(*large.document, written);
    EXPECT_NO_THROW(formats::read_svg(written.str(), "plate.svg"));

    // A curve whose direction points (±16,500,000 pt) reach past the frame
    // that its bounds make, and past a drawing from the frame's corner.
    auto far = read("<path d=\"M0 0 C22000000 0 -22000000 0 0 10\" stroke=\"#000\"/>");
    std::ostringstream curve;
    try {
        formats::write_svg(*far.document, curve);
        ADD_FAILURE() << "written";
    } catch (const formats::FormatError& e) {
        EXPECT_NE(std::string(e.what()).find("from its corner, past the 16777216 pt"), std::string::npos) << e.what();
    }
}

// Ten uses of the level below at each of nine levels: 10^9 objects from a
// file of a few kilobytes.
std::string use_fan_out(int levels)
{
    std::string defs = "<defs><g id=\"l0\"><rect width=\"1\" height=\"1\"/></g>";
    for (int level = 1; level <= levels; ++level) {
        defs += "<g id=\"l" + std::to_string(level) + "\">";
        for (int i = 0; i < 10; ++i) defs += "<use href=\"#l" + std::to_string(level - 1) + "\"/>";
        defs += "</g>";
    }
    return defs + "</defs>\n<use id=\"all\" href=\"#l" + std::to_string(levels) + "\"/>";
}

TEST(UseFanOutTest, IsRefusedAtTheFirstUseBeforeAnyCopyIsMade)
{
    const std::string message = refusal(svg(use_fan_out(9)));
    EXPECT_NE(message.find("label.svg:6: <use id=\"all\">: the file makes more than five million objects"),
              std::string::npos)
        << message;
    // Four levels make 10^4 groups and rectangles: read whole.
    auto file = read(use_fan_out(4));
    std::size_t rects = 0;
    simhost::Document::for_each_in(formats_test::top(file), [&](simhost::Art& art) {
        if (art.type == kHostPathArt) ++rects;
    });
    EXPECT_EQ(rects, 10'000u);
}

TEST(DocumentMemoryTest, AFileLargerThanTheBudgetIsRefusedBeforeItIsMade)
{
    formats::SvgReadOptions options;
    options.memory_budget = 1 << 20;
    // Three levels make some 3,000 objects of some hundred bytes each: more
    // than 1 MB, refused at the use that would make them.
    EXPECT_NE(refusal(svg(use_fan_out(3)), options)
                  .find("label.svg:6: <use id=\"all\">: the file needs more than the 1 MB of memory a document may hold"),
              std::string::npos);
    // 50,000 segments of one path pass it too.
    std::string d = "M0 0";
    for (int i = 0; i < 50'000; ++i) d += " L" + std::to_string(i % 7) + " 1";
    EXPECT_NE(refusal(svg("<path id=\"long\" d=\"" + d + "\"/>"), options)
                  .find("<path id=\"long\">: the file needs more than the 1 MB"),
              std::string::npos);
    // A budget ten times as large takes both.
    options.memory_budget = 16 << 20;
    EXPECT_EQ(refusal(svg(use_fan_out(3)), options), "");
    EXPECT_EQ(refusal(svg("<path id=\"long\" d=\"" + d + "\"/>"), options), "");
}

} // namespace

namespace {

// A stroke drawn as its area is cut on a grid of integers: a shape too far
// out on that grid is refused by name, never let to crash the cutting.
TEST(AreaReachTest, AShapeTooFarOutToCutIsRefusedNamingTheElement)
{
    const struct {
        const char* what;
        const char* body;
        const char* says;
    } cases[] = {
        // Found by the plate job's fuzzer: a matrix that folds the plane
        // onto a line brings 1e30 back near the origin.
        {"a stroke under a folding matrix",
         "<rect id=\"far\" x=\"1e+30\" y=\"10\" width=\"20\" height=\"20\" stroke=\"#000\" "
         "transform=\"matrix(1 1 1 1 -1e+30 -1e+30)\"/>",
         "<rect id=\"far\">: its stroke cannot be drawn as an area"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string message = refusal(svg(c.body));
        EXPECT_NE(message.find(c.says), std::string::npos) << message;
    }
}

} // namespace

namespace {

// A file over 10 MB reads whatever its last element is: libxml2, handed
// the whole file at once, refused to look past 10 MB near its end ("Huge
// input lookup") for some endings and not others.  A single value over the
// limit is still refused, in the user's words.
TEST(LargeFileTest, AFileOver10MBReadsAndOneValueOverItIsRefused)
{
    std::string notes;
    for (int i = 0; i < 11; ++i) notes += "<!--" + std::string(1'000'000, 'x') + "-->\n";
    // 6 MB in Latin-1 are 12 MB once libxml2 has them in UTF-8.
    std::string latin_notes;
    for (int i = 0; i < 6; ++i) latin_notes += "<!--" + std::string(1'000'000, '\xe9') + "-->\n";
    for (const auto& [declaration, filler] :
         {std::pair{std::string(), notes}, std::pair{std::string("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"), latin_notes}})
        for (int segments : {10, 100, 200}) {
            SCOPED_TRACE(declaration + std::to_string(segments));
            std::string d = "M0 0";
            for (int i = 0; i < segments; ++i) d += " L1 1";
            formats::LabelFile label = formats::read_svg(
                declaration + svg(filler + "<path id=\"last\" d=\"" + d + "\"/>"), "label.svg");
            EXPECT_EQ(formats_test::top(label).name(), "last");
        }
    // A byte the declared encoding cannot hold ends the read with a
    // message, never a document of what came before it.
    testing::internal::CaptureStderr();
    const std::string bad_byte =
        refusal("<?xml version=\"1.0\" encoding=\"UTF-7\"?>\n" + svg(notes + "<text>\xff\xfe\x80</text>"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_NE(bad_byte.find("label.svg: malformed XML: input conversion failed"), std::string::npos) << bad_byte;

    const std::string long_value = "<path id=\"long\" d=\"M0 0" + std::string(10'000'001, ' ') + "L1 1\"/>";
    const std::string refused = refusal(svg(long_value));
    EXPECT_NE(refused.find("a text or value longer than the 10,000,000 characters the reader takes"), std::string::npos)
        << refused;
}

} // namespace
