// Every operation of every suite record in host/ states its contract: the
// comment directly above its function pointer holds a "Fails:" sentence
// (the convention is described at the top of host/types.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/text_files.h"

namespace {

struct Operation {
    std::string name;
    bool states_failure = false;
};

struct HeaderScan {
    std::vector<Operation> operations; // the function pointers of suite records
    int pointers = 0;                  // every "(HOST_API *" of the text
    int callback_types = 0;            // those declared as typedefs outside a record
};

std::string_view trimmed(std::string_view line)
{
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}

constexpr std::string_view kPointer = "(HOST_API *";

// Walks the header line by line.  A record runs from "typedef struct ... {"
// to the line that starts with "}"; a comment counts for the declaration
// that starts on the line right after it ends.
HeaderScan scan(const std::string& text)
{
    HeaderScan found;
    std::istringstream lines(text);
    std::string line;
    bool in_record = false, in_comment = false;
    std::string comment;      // the comment being read or just ended
    bool comment_ends_here = false; // it ended on the line before this one
    while (std::getline(lines, line)) {
        const std::string_view t = trimmed(line);
        if (in_comment || t.starts_with("/*")) {
            if (!in_comment) comment.clear();
            comment += line;
            comment += '\n';
            in_comment = line.find("*/") == std::string::npos;
            comment_ends_here = !in_comment;
            continue;
        }
        const bool documented = comment_ends_here && comment.find("Fails:") != std::string::npos;
        comment_ends_here = false;
        if (const auto at = line.find(kPointer); at != std::string::npos) {
            ++found.pointers;
            const auto name_at = at + kPointer.size();
            const std::string name = line.substr(name_at, line.find(')', name_at) - name_at);
            if (in_record)
                found.operations.push_back({name, documented});
            else if (t.starts_with("typedef"))
                ++found.callback_types;
        }
        if (t.starts_with("typedef struct") && t.ends_with("{")) in_record = true;
        if (t.starts_with("}")) in_record = false;
    }
    return found;
}

std::vector<std::string> undocumented(const HeaderScan& found)
{
    std::vector<std::string> names;
    for (const Operation& op : found.operations)
        if (!op.states_failure) names.push_back(op.name);
    return names;
}

// What the walk leaves out: function pointers neither in a record nor
// declared as a callback type.
int escaped(const HeaderScan& found)
{
    return found.pointers - static_cast<int>(found.operations.size()) - found.callback_types;
}

struct Sample {
    const char* what;
    const char* text;
    int operations;
    std::vector<std::string> undocumented;
    int escaped = 0;
};

void PrintTo(const Sample& sample, std::ostream* out) { *out << sample.what; }

class ScanSamples : public ::testing::TestWithParam<Sample> {};

TEST_P(ScanSamples, FindsEachOperationAndItsFailureSentence)
{
    const Sample& sample = GetParam();
    SCOPED_TRACE(sample.what);
    const HeaderScan found = scan(sample.text);
    EXPECT_EQ(static_cast<int>(found.operations.size()), sample.operations);
    EXPECT_EQ(undocumented(found), sample.undocumented);
    EXPECT_EQ(escaped(found), sample.escaped);
}

INSTANTIATE_TEST_SUITE_P(
    Headers, ScanSamples,
    ::testing::Values(
        Sample{"a comment over several lines",
               "typedef struct S {\n"
               "    /* Does it.\n"
               "     * Fails: never. */\n"
               "    void (HOST_API *Op)(void);\n"
               "} S;\n",
               1, {}},
        Sample{"a comment without the sentence, and none at all",
               "typedef struct S {\n"
               "    /* Does it. */\n"
               "    void (HOST_API *Said)(void);\n"
               "    void (HOST_API *Bare)(void);\n"
               "} S;\n",
               2, {"Said", "Bare"}},
        Sample{"a comment above the one before is not its own",
               "typedef struct S {\n"
               "    /* Fails: never. */\n"
               "    void (HOST_API *First)(void);\n"
               "    void (HOST_API *Second)(void);\n"
               "} S;\n",
               2, {"Second"}},
        Sample{"a blank line parts a comment from the declaration",
               "typedef struct S {\n"
               "    /* Fails: never. */\n"
               "\n"
               "    void (HOST_API *Op)(void);\n"
               "} S;\n",
               1, {"Op"}},
        Sample{"a declaration over several lines is one operation",
               "typedef struct S {\n"
               "    /* Fails: never. */\n"
               "    HostErr (HOST_API *Op)(int a,\n"
               "                           int b);\n"
               "} S;\n",
               1, {}},
        Sample{"callback types and other records are no operations",
               "/* Called back. */\n"
               "typedef void (HOST_API *Proc)(void);\n"
               "typedef struct Data { int a; } Data;\n"
               "void (HOST_API *Loose)(void);\n",
               0, {}, 1}),
    [](const ::testing::TestParamInfo<Sample>& param) { return "Sample" + std::to_string(param.index); });

TEST(HostContracts, EveryOperationOfTheHostStatesWhatItAnswersOnFailure)
{
    const std::filesystem::path folder = TESSARION_HOST_HEADERS;
    std::vector<std::filesystem::path> headers;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".h") headers.push_back(entry.path());
    std::sort(headers.begin(), headers.end());
    ASSERT_FALSE(headers.empty()) << "no headers in " << folder;

    std::size_t operations = 0;
    for (const auto& header : headers) {
        SCOPED_TRACE(header.filename().string());
        const HeaderScan found = scan(testing_support::read_file(header));
        operations += found.operations.size();
        EXPECT_EQ(undocumented(found), std::vector<std::string>{}) << "operations without a Fails: sentence";
        // A function pointer the walk took for neither would escape the check.
        EXPECT_EQ(escaped(found), 0);
    }
    EXPECT_GT(operations, 0u);
    RecordProperty("operations", static_cast<int>(operations));
}

} // namespace
