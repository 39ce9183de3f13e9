// Bad input, as an unlucky or a hostile user gives it to the command: a
// label file that is broken, not a drawing, an entity bomb, a <use> that
// holds itself; a settings file the plug-in cannot read.  Each ends with its
// own message and exit status 1, and nothing is written: no plate, no saved
// settings, no preferences.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "command_run.h"

using cli_test::CommandRun;
using cli_test::small_label;

namespace {

struct Probe {
    const char* what;
    std::string label;               // the label file's bytes
    std::optional<std::string> settings; // a settings file's bytes, loaded in the dialog
    const char* says;                // what the command says on stderr
};

// A label of the right shape with these elements after its own.
std::string label_with(const std::string& extra) { return small_label(extra); }

// Ten entities of ten of the one before: 10^10 a's if they were expanded.
std::string entity_bomb()
{
    std::string doctype = "<?xml version=\"1.0\"?>\n<!DOCTYPE svg [\n<!ENTITY e0 \"aaaaaaaaaa\">\n";
    for (int i = 1; i <= 9; ++i) {
        doctype += "<!ENTITY e" + std::to_string(i) + " \"";
        for (int j = 0; j < 10; ++j) doctype += "&e" + std::to_string(i - 1) + ";";
        doctype += "\">\n";
    }
    return doctype + "]>\n" + label_with("<text x=\"55\" y=\"40\">&e9;</text>");
}

// Bytes with zeros in them, counted by the array's size.
template <std::size_t N> std::string bytes(const char (&text)[N]) { return std::string(text, N - 1); }

std::vector<Probe> probes()
{
    const std::string label = small_label();
    return {
        {"a file cut off in the middle", label.substr(0, label.size() / 2), {}, "label.svg:4: malformed XML"},
        {"an empty file", "", {}, "label.svg:1: malformed XML: Document is empty"},
        {"plain text", "Orchard juice, 500 ml\n", {}, "label.svg:1: malformed XML: Start tag expected"},
        {"a picture, not a drawing", bytes("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10"), {}, "label.svg:1: malformed XML"},
        {"XML that is not SVG", "<html><body><p>Orchard</p></body></html>\n", {},
         "label.svg:1: not an SVG file: the root element is <html>"},
        {"text that is not UTF-8", label_with("<text x=\"55\" y=\"40\">\xff\xfe</text>"), {},
         "malformed XML: Input is not proper UTF-8"},
        {"bytes the encoding it declares cannot hold",
         "<?xml version=\"1.0\" encoding=\"UTF-7\"?>\n" + label_with("<text x=\"55\" y=\"40\">\xff\xfe\x80</text>"), {},
         "label.svg: malformed XML: input conversion failed due to input error"},
        // Refused as it is parsed, before any expansion, whatever words the
        // parser's complaint is put in.
        {"an entity bomb", entity_bomb(), {}, "label.svg:1: malformed XML: "},
        {"a <use> of itself", label_with("<use id=\"again\" href=\"#again\"/>"), {},
         "<use id=\"again\">: <use> refers to an element that holds it"},
        {"a <use> of the group that holds it",
         label_with("<g id=\"logo\"><circle cx=\"60\" cy=\"40\" r=\"5\"/><use href=\"#logo\" x=\"5\"/></g>"), {},
         "<use>: <use> refers to an element that holds it"},
        // A transform that cannot be read is ignored with a warning (warnings_test.cpp).
        {"two rectangles that could be the die",
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100pt\" height=\"60pt\">"
         "<rect width=\"100\" height=\"60\" fill=\"none\" stroke=\"#000\"/>"
         "<rect width=\"100\" height=\"60\" fill=\"none\" stroke=\"#000\"/></svg>\n",
         {}, "no die: 2 rectangles enclose all the art"},
        {"an empty settings file", label, "", "alert: Problem with file format - 'k' expected."},
        {"a settings file of bytes", label, bytes("\0\x01\x02klw"),
         "alert: Problem with file format - 'k' expected."},
        {"a settings file without its end", label, "klw\n1\n3\n", "alert: Problem with file format - tag(2) expected."},
        {"a settings file with a tag nobody knows", label, "klw\n999\n3\n0\n",
         "alert: Problem with file format - unknown tag = 999."},
        {"a settings file with a gap of nan", label, "klw\n2\nnan\n0\n",
         "alert: Problem with file format - the value of tag 2 is not a finite number."},
        {"a settings file with a gap of infinity", label, "klw\n2\ninf\n0\n",
         "alert: Problem with file format - the value of tag 2 is not a finite number."},
    };
}

// Every regular file under the folder with its bytes, but what the run
// said (stdout.txt, stderr.txt).
std::map<std::filesystem::path, std::string> files_in(const CommandRun& run)
{
    std::map<std::filesystem::path, std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(run.folder())) {
        if (!entry.is_regular_file()) continue;
        const auto name = std::filesystem::relative(entry.path(), run.folder());
        if (name == "stdout.txt" || name == "stderr.txt") continue;
        found[name] = run.read(name.string());
    }
    return found;
}

TEST(CommandProbesTest, BadInputEndsWithItsMessageAndNothingWritten)
{
    for (const Probe& probe : probes()) {
        SCOPED_TRACE(probe.what);
        CommandRun run("probe");
        run.write("label.svg", probe.label);
        std::vector<std::string> args = {"label.svg"};
        if (probe.settings) {
            run.write("job.klw", *probe.settings);
            args.insert(args.end(), {"--settings", "job.klw"});
        }
        args.insert(args.end(), {"--save-settings", "saved.klw", "-o", "p.pdf", "-o", "p.svg", "-o", "p.png", "-o",
                                 "p.json"});
        const auto before = files_in(run);

        const auto result = run.run(args);
        EXPECT_EQ(result.status, 1);
        EXPECT_NE(result.err.find(probe.says), std::string::npos) << result.err;
        // Never what a library prints of its own ("parser error : ...").
        EXPECT_EQ(result.err.find(" error : "), std::string::npos) << result.err;
        EXPECT_EQ(files_in(run), before) << "nothing is written, the inputs are as they were";
    }
}

TEST(CommandProbesTest, ASettingsFileThatIsAFolderIsRefusedBeforeThePlugInRuns)
{
    CommandRun run("probe-folder");
    run.write("label.svg", small_label());
    std::filesystem::create_directory(run.file("job.klw"));
    const auto before = files_in(run);
    const auto result = run.run({"label.svg", "--settings", "job.klw", "-o", "p.pdf"});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("job.klw: cannot read the settings file"), std::string::npos) << result.err;
    EXPECT_EQ(files_in(run), before);
}

} // namespace
