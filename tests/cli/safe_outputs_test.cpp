// The files a run writes are never the files it reads, nor each other: an
// output, --prefs or --save-settings that is the label, the settings file
// loaded, or a file named twice (by any path, or through a link) is refused
// before the run, and every file stays as it was.
#include <gtest/gtest.h>

#include "command_run.h"

using cli_test::CommandRun;

TEST(SafeOutputsTest, AFileTheRunReadsOrWritesTwiceIsRefused)
{
    CommandRun run("safe-outputs");
    const std::string label = cli_test::small_label();
    const std::string settings = "klw\n1\n2\n0\n";
    run.write("label.svg", label);
    run.write("job.klw", settings);
    std::filesystem::create_directory(run.file("sub"));
    std::filesystem::create_symlink(run.file("label.svg"), run.file("link.svg"));
    std::filesystem::create_symlink(run.file("job.klw"), run.file("link.klw"));
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    const Case cases[] = {
        {{"-o", "label.svg"}, "-o label.svg is the label file label.svg: it would be written over"},
        {{"-o", "./sub/../label.svg"}, "-o ./sub/../label.svg is the label file label.svg"},
        {{"-o", "link.svg"}, "-o link.svg is the label file label.svg"},
        {{"-o", "p.json", "--settings", "job.klw", "--save-settings", "job.klw"},
         "--save-settings job.klw is the settings file loaded (--settings job.klw)"},
        {{"-o", "p.json", "--settings", "link.klw", "--save-settings", "job.klw"}, "--save-settings job.klw is the settings file"},
        {{"-o", "p.json", "--prefs", "label.svg"}, "--prefs label.svg is the label file label.svg"},
        {{"-o", "p.json", "--settings", "job.klw", "--prefs", "job.klw"}, "--prefs job.klw is the settings file loaded"},
        {{"-o", "p.json", "-o", "p.json"}, "-o p.json and -o p.json name the same file: one would be lost"},
        {{"-o", "p.json", "-o", "sub/../p.json"}, "-o p.json and -o sub/../p.json name the same file"},
        {{"-o", "p.json", "--save-settings", "p.json"}, "-o p.json and --save-settings p.json name the same file"},
        {{"-o", "p.json", "--prefs", "p.json"}, "-o p.json and --prefs p.json name the same file"},
        {{"-o", "p.svg", "-o", "config/tessarion/../../p.svg"},
         "-o p.svg and -o config/tessarion/../../p.svg name the same file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        auto args = c.args;
        args.insert(args.begin(), "label.svg");
        const auto result = run.run(args);
        EXPECT_EQ(result.status, 2);
        EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
        EXPECT_NE(result.err.find("Usage: tessarion"), std::string::npos) << result.err;
        EXPECT_EQ(run.read("label.svg"), label);
        EXPECT_EQ(run.read("job.klw"), settings);
        EXPECT_FALSE(std::filesystem::exists(run.file("p.json")));
        EXPECT_FALSE(std::filesystem::exists(run.file("p.svg")));
    }
    // Without --prefs the preferences file the run keeps is guarded too.
    const auto prefs = run.run({"label.svg", "-o", "p.json", "--save-settings", "config/tessarion/../tessarion/preferences"});
    EXPECT_EQ(prefs.status, 2);
    EXPECT_NE(prefs.err.find("--save-settings config/tessarion/../tessarion/preferences and the preferences file " +
                             run.file("config/tessarion/preferences").string() + " name the same file"),
              std::string::npos)
        << prefs.err;
    EXPECT_FALSE(std::filesystem::exists(run.file("p.json")));
}

// A separation's name comes from its ink, so it is known only once the
// plate is made: a separation that is another file of the run fails the
// run before any plate or separation is written.
TEST(SafeOutputsTest, ASeparationThatIsAnotherFileOfTheRunIsRefused)
{
    CommandRun run("safe-separations");
    run.write("label.svg", cli_test::small_label());
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    const Case cases[] = {
        {{"-o", "Black.png", "-o", "p.json"}, "the separation of ink Black (./Black.png) would be written over -o Black.png"},
        {{"-o", "p.json", "--save-settings", "sub/../Cyan.png"},
         "the separation of ink Cyan (./Cyan.png) would be written over --save-settings sub/../Cyan.png"},
        {{"-o", "p.json", "--prefs", "PANTONE 185 C.png"},
         "the separation of ink PANTONE 185 C (./PANTONE 185 C.png) would be written over --prefs PANTONE 185 C.png"},
    };
    std::filesystem::create_directory(run.file("sub"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        std::vector<std::string> args = {"label.svg", "--separations", "."};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto result = run.run(args);
        EXPECT_EQ(result.status, 1);
        EXPECT_NE(result.err.find(std::string(c.says) + "; nothing was written"), std::string::npos) << result.err;
        // No plate is written; the settings saved and the preferences,
        // written before Go, are never a separation's picture.
        EXPECT_FALSE(std::filesystem::exists(run.file("p.json")));
        for (const char* plate : {"Black.png", "Cyan.png", "Magenta.png", "Yellow.png", "PANTONE 185 C.png"}) {
            const bool kept = std::filesystem::exists(run.file(plate));
            EXPECT_FALSE(kept && run.read(plate).starts_with("\x89PNG")) << plate << " is a picture";
            std::filesystem::remove(run.file(plate));
        }
    }
    // Apart, every separation is written.
    const auto apart = run.run({"label.svg", "--separations", "sub", "-o", "Black.png"});
    EXPECT_EQ(apart.status, 0) << apart.err;
    EXPECT_TRUE(std::filesystem::exists(run.file("sub/Black.png")));
    EXPECT_TRUE(std::filesystem::exists(run.file("Black.png")));
}
