// Runaway and out-of-range input through the command: each ends with a
// message in the user's words and exit 1, never a kill or a library's own
// text; the memory budget ends a run that asks for too much with the
// plug-in's own alerts.
#include <gtest/gtest.h>

#include <ios>
#include <new>
#include <stdexcept>
#include <system_error>

#include "cli/error_text.h"
#include "cli/memory_budget.h"
#include "cli/options.h"
#include "command_run.h"

using cli_test::CommandRun;
using cli_test::small_label;

namespace {

// What no message may show: the names the libraries give their failures.
void expect_users_words(const std::string& err)
{
    // These are looked for anywhere in the text, so a library's message passed on inside one of
    // the command's own fails too.
    for (const char* name : {"std::", "bad_alloc", "basic_filebuf", "underflow", "XML_PARSE_HUGE", "vector::"})
        EXPECT_EQ(err.find(name), std::string::npos) << err;
}

std::string svg_root(const std::string& body)
{
    // The body goes in as it is, unescaped, and no newline is added. The messages expected below
    // with ":1:" rely on the whole file being one line.
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">" + body + "</svg>";
}

} // namespace

TEST(CommandLimitsTest, BadInputEndsWithItsMessageAndNothingWritten)
{
    CommandRun run("limits");
    run.write("label.svg", small_label());
    std::filesystem::create_directory(run.file("folder.svg"));
    std::string nest;
    // Each pass wraps the text in one more group, giving 300 opening tags and then 300 closing
    // ones: well-formed, but past the limit of 256.
    for (int i = 0; i < 300; ++i) nest.insert(0, "<g>").append("</g>");
    run.write("deep.svg", svg_root(nest));
    run.write("name.svg", svg_root("<" + std::string(60'000, 'n') + "/>"));
    // Entity a expands to b and b back to a, so expanding either would never end.
    run.write("entities.svg", "<?xml version=\"1.0\"?><!DOCTYPE svg [<!ENTITY a \"&b;\"><!ENTITY b \"&a;\">]>" +
                                  svg_root("<text>&a;</text>"));
    // SVG user units are 1/96 inch, so 1e30 of them are 0.75e30 pt, the 7.5e+29 in the expected
    // message.
    run.write("huge.svg", svg_root("<rect id=\"die\" width=\"1e30\" height=\"50\"/>"));
    // Each level uses the one below it ten times, so l9 stands for 10^9 copies of the rectangle in
    // l0. The file stays small, and the count grows only when the references are followed.
    std::string fan_out = "<defs><g id=\"l0\"><rect id=\"die\" width=\"1\" height=\"1\"/></g>";
    for (int level = 1; level <= 9; ++level) {
        fan_out += "<g id=\"l" + std::to_string(level) + "\">";
        for (int i = 0; i < 10; ++i) fan_out += "<use href=\"#l" + std::to_string(level - 1) + "\"/>";
        fan_out += "</g>";
    }
    run.write("fan-out.svg", svg_root(fan_out + "</defs><use href=\"#l9\"/>"));
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    const Case cases[] = {
        {{"folder.svg"}, "folder.svg: a folder, not a label file"},
        // The system refuses every read of it.
        {{"/proc/self/mem"}, "/proc/self/mem: cannot read the file: Input/output error"},
        {{"deep.svg"}, "deep.svg:1: malformed XML: elements nested more than 256 deep"},
        {{"name.svg"}, "a name longer than the 50,000 characters a name may have"},
        {{"entities.svg"}, "entities that refer to themselves or expand past what the reader takes"},
        {{"huge.svg"}, "huge.svg:1: <rect id=\"die\">: a coordinate or length of 7.5e+29 pt"},
        {{"fan-out.svg"}, "fan-out.svg:1: <use>: the file makes more than five million objects"},
    };
    for (const auto& c : cases) {
        // The cases are const, so the outputs are added to a copy. Sharing the names p.pdf and
        // p.json between cases works because no case may leave either file behind.
        auto args = c.args;
        args.insert(args.end(), {"-o", "p.pdf", "-o", "p.json"});
        const auto result = run.run(args);
        // 1 and not 2: the command line is in order and it is the input that fails.
        EXPECT_EQ(result.status, 1) << c.says;
        EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
        expect_users_words(result.err);
        EXPECT_FALSE(std::filesystem::exists(run.file("p.pdf"))) << c.says;
        EXPECT_FALSE(std::filesystem::exists(run.file("p.json"))) << c.says;
    }
}

TEST(CommandLimitsTest, TheMemoryBudgetEndsARunWithThePlugInsAlerts)
{
    CommandRun run("memory");
    run.write("label.svg", small_label());
    // Each copy of the label takes some kilobytes: 2,000 of them pass 1 MB.
    const auto result =
        run.run({"label.svg", "--max-memory", "1M", "--set", "AcrossQuantity=2000", "-o", "p.json"});
    EXPECT_EQ(result.status, 1);
    // One string holds both alerts, so they must come in this order with nothing between them.
    EXPECT_NE(result.err.find("alert: Exiting on error 2\nalert: Problem with go_Tessarel().\n"), std::string::npos)
        << result.err;
    EXPECT_NE(result.err.find("the plate passed the memory it may take (1 MB, --max-memory)"), std::string::npos)
        << result.err;
    expect_users_words(result.err);
    // The plate as the refusal left it: some copies, not all.
    std::size_t circles = 0;
    // The label's spot-colored circle is counted once for each copy. The type is tested first, so
    // the style of an object that is not a path is not looked up, and value() gives "" for a color
    // without a name.
    for (const auto& art : cli_test::all_art(run.json("p.json")))
        circles += art["type"] == "path" && art["style"]["fillColor"].value("name", "") == "PANTONE 185 C";
    // The lower bound shows that copies were made before the budget ran out, the upper one that
    // the run stopped short of the 2,000 asked for.
    EXPECT_GT(circles, 10u);
    EXPECT_LT(circles, 2000u);

    // With room for all of them the same run makes them all.
    const auto roomy = run.run({"label.svg", "--max-memory", "64M", "--set", "AcrossQuantity=2000", "-o", "q.json"});
    // The quantity is the same and just the budget differs, which pins the failure above on the
    // budget.
    EXPECT_EQ(roomy.status, 0) << roomy.err;
}

TEST(CommandLimitsTest, MemorySizesAsTheUserWritesThem)
{
    using tessarion_cli::parse_memory_size;
    EXPECT_EQ(parse_memory_size("512M"), std::size_t{512} << 20);
    // 1.5 x 2^30 is 3 x 2^29, which keeps the expected value in whole numbers. Likewise 2048k is
    // 2^11 x 2^10 = 2^21, or 2 << 20.
    EXPECT_EQ(parse_memory_size("1.5G"), std::size_t{3} << 29);
    EXPECT_EQ(parse_memory_size("2048k"), std::size_t{2} << 20);
    EXPECT_EQ(parse_memory_size("1048576"), std::size_t{1} << 20);
    // "100K" and "10" are written properly but come to less than the 1 MB accepted above; the
    // others are malformed.
    for (const char* bad : {"", "lots", "5X", "1MB", "-2G", "100K", "10"})
        EXPECT_THROW(parse_memory_size(bad), tessarion_cli::UsageError) << bad;

    CommandRun run("memory-usage");
    run.write("label.svg", small_label());
    // A size that cannot be read is a wrong command line and ends with 2, whereas running out of a
    // valid budget ends with 1.
    const auto result = run.run({"label.svg", "-o", "p.pdf", "--max-memory", "lots"});
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.err.find("--max-memory lots: give a size such as 512M or 2G"), std::string::npos) << result.err;
    // The default leaves the machine three quarters of its memory, and never asks for more than 4 GB.
    EXPECT_LE(tessarion_cli::default_memory_budget(), std::size_t{4} << 30);
    EXPECT_GE(tessarion_cli::default_memory_budget(), tessarion_cli::kMinMemoryBudget);
}

TEST(CommandLimitsTest, TheLibrariesFailuresInTheUsersWords)
{
    // An exception_ptr lets one table hold errors of different classes.
    struct Case {
        std::exception_ptr error;
        const char* says;
    };
    const Case cases[] = {
        {std::make_exception_ptr(std::bad_alloc()), "the machine ran out of memory for this run"},
        {std::make_exception_ptr(std::length_error("vector::_M_default_append")),
         "the run asked for more memory than the machine can address"},
        {std::make_exception_ptr(std::ios_base::failure("basic_filebuf::underflow error reading the file",
                                                        std::error_code(EISDIR, std::system_category()))),
         "a file could not be read or written: Is a directory"},
    };
    for (const auto& c : cases) {
        // Rethrowing keeps each error's own class behind the std::exception reference, so
        // error_text can still tell them apart.
        try {
            std::rethrow_exception(c.error);
        } catch (const std::exception& e) {
            const std::string text = tessarion_cli::error_text(e);
            // Position 0 means the message has to begin with these words; more may follow. For the
            // stream failure they end in the system's text for EISDIR, in place of the library's
            // "basic_filebuf::underflow".
            EXPECT_EQ(text.find(c.says), 0u) << text;
            expect_users_words(text);
        }
    }
    // Every other error says what it says.
    EXPECT_EQ(tessarion_cli::error_text(std::runtime_error("label.svg: cannot open the file")),
              "label.svg: cannot open the file");
}
