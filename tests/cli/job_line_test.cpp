// No hidden state: before the plug-in makes the plate the command prints
// the job on stderr with where its values came from; --fresh starts from
// the defaults and leaves the stored preferences alone; --quiet is quiet.
#include <gtest/gtest.h>

#include "command_run.h"

using cli_test::CommandRun;

namespace {

std::string job_line(const std::string& err)
{
    // Cuts from "job: " up to the line's end. If no newline follows, the count is larger than what
    // is left and substr stops at the end of the text. Without a job line the result is empty,
    // which the quiet test tells apart from a printed one.
    const auto at = err.find("job: ");
    if (at == std::string::npos) return {};
    return err.substr(at, err.find('\n', at) - at);
}

} // namespace

TEST(JobLineTest, TheJobAndWhereItsValuesCameFrom)
{
    // The three runs share one CommandRun and their order matters: the first stores the
    // preferences that the second and third start from.
    CommandRun run("job-line");
    run.write("label.svg", cli_test::small_label());
    const auto first = run.run({"label.svg", "--set", "AcrossQuantity=3", "--set", "AroundQuantity=2", "--set",
                                "AroundGap=10", "--set", "AcrossGap=4", "--set", "DistortionOn=on", "--set",
                                "DistortionAmt=90", "-o", "a.json"});
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(job_line(first.err), "job: 3 across × 2 around of a 100 pt × 50 pt die, gaps 10 pt between columns and "
                                   "4 pt between rows; no marks; distortion 90 %; from the defaults (no stored "
                                   "preferences), then 6 --set");

    // Yesterday's job carries into today's, and says so.
    const auto second = run.run({"label.svg", "-o", "b.json"});
    ASSERT_EQ(second.status, 0) << second.err;
    // The second run gives no --set, so the quantities, gaps and distortion can match the first
    // run's only by way of the stored preferences. The path is put together at run time because it
    // lies in this run's own folder.
    EXPECT_EQ(job_line(second.err), "job: 3 across × 2 around of a 100 pt × 50 pt die, gaps 10 pt between columns and "
                                    "4 pt between rows; no marks; distortion 90 %; from the preferences in " +
                                        run.file("config/tessarion/preferences").string());

    // In the ruler units, every family that is on, and a settings file.
    run.write("job.klw", "klw\n9\n1\n12\n1\n13\n2\n25\n1\n30\n2\n17\n1\n18\n1\n26\n2\n29\n4\n33\n1\n21\n7\nBatch 7\n0\n");
    const auto third = run.run({"label.svg", "--units", "in", "--settings", "job.klw", "--set", "DistortionOn=off",
                                "-o", "c.json"});
    ASSERT_EQ(third.status, 0) << third.err;
    // The inch figures are the stored points divided by 72: 100 / 72 = 1.3889, 50 / 72 = 0.6944,
    // 10 / 72 = 0.1389 and 4 / 72 = 0.0556. The stored distortion of 90 % gives way to
    // DistortionOn=off, and the sources are named in the order preferences, settings file, --set.
    EXPECT_EQ(job_line(third.err),
              "job: 3 across × 2 around of a 1.3889 in × 0.6944 in die, gaps 0.1389 in between columns and 0.0556 in "
              "between rows; bearer bars Block, registration marks Inset, 2 Off Cut Marks, cut marks Edges of Art, "
              "running lines, shadows, colors list Offset, job info Top in White \"Batch 7\"; no distortion; from the "
              "preferences in " +
                  run.file("config/tessarion/preferences").string() + ", then job.klw, then 1 --set");
}

TEST(JobLineTest, FreshStartsFromTheDefaultsAndLeavesThePreferencesAlone)
{
    CommandRun run("fresh");
    run.write("label.svg", cli_test::small_label());
    ASSERT_EQ(run.run({"label.svg", "--set", "AcrossQuantity=4", "--set", "DistortionOn=on", "--set", "DistortionAmt=90",
                       "-o", "a.json"})
                  .status,
              0);
    // Taken after the ordinary run and before the fresh one, so that comparing the whole text
    // later shows any write the fresh run made.
    const std::string stored = run.read("config/tessarion/preferences");

    const auto fresh = run.run({"label.svg", "--fresh", "--set", "AroundQuantity=2", "-o", "b.json"});
    ASSERT_EQ(fresh.status, 0) << fresh.err;
    EXPECT_EQ(job_line(fresh.err), "job: 1 across × 2 around of a 100 pt × 50 pt die, gaps 9 pt between columns and 9 pt "
                                   "between rows; no marks; no distortion; from the defaults (--fresh), then 1 --set");
    // Values leaking in from the preferences would show here as 4 across and distortion on.
    const auto params = run.json("b.json")["params"];
    EXPECT_EQ(params["AcrossQuantity"], 1);
    EXPECT_EQ(params["DistortionOn"], false);
    EXPECT_EQ(params["LabelSize"], 8); // a starting value
    EXPECT_EQ(run.read("config/tessarion/preferences"), stored);

    // And the next run goes on from the stored job.
    const auto after = run.run({"label.svg", "-o", "c.json"});
    // 4 is the first run's quantity. Had the fresh run saved its job, this would be 1.
    EXPECT_EQ(run.json("c.json")["params"]["AcrossQuantity"], 4);
}

TEST(JobLineTest, QuietPrintsNeitherTheJobNorTheFilesWritten)
{
    CommandRun run("quiet");
    run.write("label.svg", cli_test::small_label());
    // The run without --quiet is the control: it shows that this label does give a job line and a
    // "wrote" line, so the empty streams below are the work of --quiet.
    const auto loud = run.run({"label.svg", "--fresh", "-o", "a.json"});
    ASSERT_EQ(loud.status, 0) << loud.err;
    EXPECT_FALSE(job_line(loud.err).empty());
    EXPECT_EQ(loud.out, "wrote a.json\n");

    const auto quiet = run.run({"label.svg", "--fresh", "--quiet", "-o", "b.json"});
    ASSERT_EQ(quiet.status, 0) << quiet.err;
    EXPECT_EQ(quiet.err, "");
    EXPECT_EQ(quiet.out, "");
    EXPECT_TRUE(std::filesystem::exists(run.file("b.json")));
    // An error still speaks.
    const auto wrong = run.run({"label.svg", "--fresh", "-q", "--set", "AcrossQuantity=0", "-o", "c.json"});
    // A value out of range counts as a wrong command line, hence 2, and the message names both the
    // field and its row in the dialog.
    EXPECT_EQ(wrong.status, 2);
    EXPECT_NE(wrong.err.find("AcrossQuantity (Width / Steps) is 0"), std::string::npos);
}
