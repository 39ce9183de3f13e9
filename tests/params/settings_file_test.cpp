// The Save and Load buttons: the settings file written and read back
// through the dialog, with the scripted user answering the file dialogs.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/dialog_host.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/platform_facts.h"
#include "tests/support/unprivileged_run.h"

#if !defined(_WIN32)
#include <sys/stat.h>
#endif

using testing_support::DialogHost;
using testing_support::read_file;
using testing_support::TempFolder;
using testing_support::write_file;

namespace {

// The plug-in writes its file in text mode: what the lines of lf_text are
// on this system's disk (CR LF on Windows).
std::string as_saved(const std::string& lf_text)
{
    return testing_support::with_line_ends(lf_text, testing_support::text_line_end());
}

// A dialog host with a folder of its own and a record that already exists. The helpers first queue
// what the scripted user will do and then call get_parameters, which runs the dialog through that
// script. Anything queued after that call belongs to the next dialog.
struct SettingsHost : DialogHost {
    TempFolder folder;
    std::string file = (folder / "job.klw").string();

    // Creates the record (accepting the dialog as it opens).
    SettingsHost()
    {
        // Item 1 is OK. The expectation sits in the constructor, so a failure here is reported by
        // whichever test made the host.
        user().press(1);
        EXPECT_EQ(get_parameters(), kHostNoErr);
    }
    // Loads the file into the dialog, then presses the button.
    HostErr load(const std::string& path, int32_t button = 1)
    {
        // Item 39 is the Load button, and the path answers the file dialog it opens. The last
        // press closes the dialog: 1 accepts and gives kHostNoErr, 2 cancels and gives
        // kHostCancelErr.
        user().press(39).answer_file(path).press(button);
        return get_parameters();
    }
    HostErr load_text(const std::string& text, int32_t button = 1)
    {
        write_file(file, text);
        return load(file, button);
    }
    // Closes with Cancel unless told otherwise, so a plain save answers kHostCancelErr. The file
    // is written when item 38 is pressed and does not depend on how the dialog ends.
    HostErr save(int32_t button = 2)
    {
        user().press(38).answer_file(file).press(button);
        return get_parameters();
    }
};

// The single a real comes back as: its six-decimal text read again.
float through_text(float value)
{
    char text[64];
    // For example 1.23456789f becomes "1.234568", and 0.0000004f becomes "0.000000" and so comes
    // back as 0. The longest finite float takes 48 characters with sign and closing zero, which
    // fits in 64.
    std::snprintf(text, sizeof text, "%f", static_cast<double>(value));
    return std::strtof(text, nullptr);
}

// Gives the fields values that a load has to bring back. Several reals have more than six
// decimals, so they change on their way through the text. The popup fields stay within their
// entries, because OK would store 0 for a value outside them.
void fill_every_field(StepParams& s)
{
    s.AroundQuantity = 3;
    s.AcrossGap = 1.23456789f;
    s.AcrossQuantity = 4;
    s.AroundGap = 0.1f;
    s.CMWidth = 18.5f;
    s.CMWeight = 0.3333333f;
    s.CMOffset = 7.75f;
    s.CMPosition = 2;
    s.BBWidth = 10.5f;
    s.BBHeight = 11.125f;
    s.BBOffset = -2.5f;
    s.BearerBarsOn = 3;
    s.RegMarks = 5;
    s.RegMarksWeight = 0.25f;
    s.RegMarksList = 2;
    s.RegMarksAlign = 1;
    s.RunningLinesOn = 1;
    s.RunningLinesExtend = 3.141592f;
    s.RunningLinesOffset = 2.718281f;
    s.RunningLinesWeight = 0.0000004f;
    s.ShadowOn = 1;
    s.ShadowExtend = 12345.678f;
    s.ShadowOffset = 6.5f;
    s.ShadowWidth = 1.5f;
    s.DistortionAmt = 98.765f;
    s.DistortionOn = 1;
    s.ColorsList = 1;
    s.ColorsOffset = 4.5f;
    s.LabelSize = 14;
    s.LabelSide = 4;
    s.LabelOffset = 2.25f;
    s.LabelColor = 1;
    s.IncludeDie = 1;
    std::string label;
    while (label.size() < 511) label += "Job 12 blue ";
    // Pieces of 12 characters pass 511 at the 43rd, with 516, and are cut back. 511 characters and
    // the closing zero fill the 512 bytes of the label exactly.
    label.resize(511);
    std::memcpy(s.Label, label.c_str(), 512);
}

TEST(SettingsFile, SaveThenLoadRestoresEveryField)
{
    SettingsHost p;
    fill_every_field(p.params());
    StepParams expected = p.params();
    // The file holds reals with six decimals, so the expected ones take the same way through text.
    // Whole numbers and the label are compared as they were filled in. A new real field has to be
    // added to this list.
    for (float* real : {&expected.AcrossGap, &expected.AroundGap, &expected.CMWidth, &expected.CMWeight,
                        &expected.CMOffset, &expected.BBWidth, &expected.BBHeight, &expected.BBOffset,
                        &expected.RegMarksWeight, &expected.RunningLinesExtend, &expected.RunningLinesOffset,
                        &expected.RunningLinesWeight, &expected.ShadowExtend, &expected.ShadowOffset,
                        &expected.ShadowWidth, &expected.DistortionAmt, &expected.ColorsOffset, &expected.LabelOffset})
        *real = through_text(*real);

    ASSERT_EQ(p.save(), kHostCancelErr);
    // Wiped so that a field the load missed shows as 0 and cannot pass with its old value.
    std::memset(&p.params(), 0, sizeof(StepParams));
    ASSERT_EQ(p.load(p.file), kHostNoErr);
    // The alert's text is taken only when the check fails, and then there is at least one alert to
    // take.
    EXPECT_TRUE(p.host.alerts.empty()) << p.host.alerts.front();
    EXPECT_TRUE(p.user().mistakes().empty());
    // Compares the whole record at once but does not tell which field differs; the checks after it
    // name a few in the failure output.
    EXPECT_EQ(std::memcmp(&p.params(), &expected, sizeof expected), 0);
    EXPECT_EQ(std::string(p.params().Label), std::string(expected.Label));
    EXPECT_EQ(p.params().AcrossGap, expected.AcrossGap);
    EXPECT_EQ(p.params().RunningLinesWeight, expected.RunningLinesWeight);
}

TEST(SettingsFile, AnEmptyLabelComesBackEmpty)
{
    SettingsHost p;
    std::snprintf(p.params().Label, kLabelSize, "not empty");
    // The label is emptied in the dialog only. The save ends with Cancel, so the record still says
    // "not empty", and the empty label seen after the load must come from the file.
    p.user().type(31, "");
    ASSERT_EQ(p.save(), kHostCancelErr);
    EXPECT_NE(read_file(p.file).find(as_saved("\n21\n0\n\n0\n")), std::string::npos) << "length 0 and an empty line";
    ASSERT_EQ(p.load(p.file), kHostNoErr);
    EXPECT_STREQ(p.params().Label, "");
}

TEST(SettingsFile, IsWrittenInTheWritersOrder)
{
    SettingsHost p;
    // Three characters, one of them a space: the last entry of the file is then tag 21, the length
    // 3 and the text on a line of its own.
    std::snprintf(p.params().Label, kLabelSize, "A b");
    p.params().ShadowOn = 1;
    ASSERT_EQ(p.save(), kHostCancelErr);
    // A new record: the defaults, and the starting values of the fields
    // without one (running lines extend 9 and weigh 0.5, shadows 2 wide
    // extending 9, colors list offset 9, text size 8).
    const std::string written = "klw\n"
                                "3\n1\n4\n9.000000\n1\n1\n2\n9.000000\n6\n18.000000\n7\n1.000000\n8\n9.000000\n"
                                "30\n0\n10\n9.000000\n11\n9.000000\n32\n9.000000\n9\n0\n13\n1\n14\n0.500000\n"
                                "12\n0\n25\n0\n17\n0\n34\n9.000000\n23\n0.000000\n24\n0.500000\n18\n1\n19\n2.000000\n"
                                "36\n9.000000\n35\n0.000000\n16\n1.000000\n15\n0\n26\n0\n27\n9.000000\n28\n0\n"
                                "22\n8\n29\n0\n33\n0\n31\n0.000000\n21\n3\nA b\n0\n";
    // The whole file is compared, so a change in the order of the entries, in the number of
    // decimals or in a starting value shows here.
    EXPECT_EQ(read_file(p.file), as_saved(written));
    EXPECT_EQ(p.user().file_prompts().back(), "Name the preferences file...");
}

TEST(SettingsFile, SaveReplacesAnOlderLongerFileWhole)
{
    SettingsHost p;
    // Longer than the file that takes its place and made of a letter the new text does not
    // contain, so any remainder is found by looking for an x.
    write_file(p.file, std::string(8000, 'x'));
    ASSERT_EQ(p.save(), kHostCancelErr);
    const std::string text = read_file(p.file);
    EXPECT_EQ(text.substr(0, as_saved("klw\n").size()), as_saved("klw\n"));
    EXPECT_EQ(text.substr(text.size() - as_saved("\n0\n").size()), as_saved("\n0\n"));
    EXPECT_EQ(text.find('x'), std::string::npos);
}

TEST(SettingsFile, CrLfAndLfFilesLoadTheSame)
{
    const std::string lf = "klw\n3\n2\n21\n5\nhello\n16\n2.500000\n0\n";
    std::string crlf;
    // Makes the second text from the first, so the two differ in their line ends and in nothing
    // else.
    for (char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);

    // One host at a time: each loads its file and keeps the record.
    const auto loaded = [](const std::string& text) {
        SettingsHost p;
        EXPECT_EQ(p.load_text(text), kHostNoErr);
        EXPECT_TRUE(p.host.alerts.empty());
        return p.params();
    };
    const StepParams a = loaded(lf);
    const StepParams b = loaded(crlf);
    // Also compares the bytes of the label behind its closing zero, so both loads have to leave
    // the same bytes there.
    EXPECT_EQ(std::memcmp(&a, &b, sizeof(StepParams)), 0);
    EXPECT_EQ(a.AroundQuantity, 2);
    EXPECT_STREQ(a.Label, "hello");
    EXPECT_EQ(a.DistortionAmt, 2.5f);
}

TEST(SettingsFile, WhateverFollowsKlwOnTheFirstLineIsIgnored)
{
    SettingsHost p;
    ASSERT_EQ(p.load_text("klw settings of job 12\n3\n5\n0\n"), kHostNoErr);
    EXPECT_TRUE(p.host.alerts.empty());
    EXPECT_EQ(p.params().AroundQuantity, 5);
}

TEST(SettingsFile, KlwAndTheEndTagAloneClearTheNewerFieldsAndNothingElse)
{
    SettingsHost p;
    fill_every_field(p.params());
    StepParams expected = p.params();
    // The text names none of these seven, yet the load sets them to 0, while the fields not listed
    // here keep what was filled in.
    expected.ColorsList = 0;
    expected.ColorsOffset = 0;
    expected.IncludeDie = 0;
    expected.LabelSide = 0;
    expected.LabelColor = 0;
    expected.CMPosition = 0;
    expected.BBHeight = 0;
    ASSERT_EQ(p.load_text("klw\n0\n"), kHostNoErr);
    // Nothing is passed through text here. A field the file does not name keeps its exact value
    // through Load and OK, 0.3333333f included.
    EXPECT_EQ(std::memcmp(&p.params(), &expected, sizeof expected), 0);
}

TEST(SettingsFile, TagTwentyOneIsFollowedByTheEntriesAfterIt)
{
    SettingsHost p;
    // The length 9 covers "Two words". The reader then has to step past that line's end, so that
    // the 3 after it is taken as the next tag and gets the value 4; tag 1 gets 6.
    ASSERT_EQ(p.load_text("klw\n21\n9\nTwo words\n3\n4\n1\n6\n0\n"), kHostNoErr);
    EXPECT_STREQ(p.params().Label, "Two words");
    EXPECT_EQ(p.params().AroundQuantity, 4);
    EXPECT_EQ(p.params().AcrossQuantity, 6);
}

TEST(SettingsFile, ALoadShowsTheNewValuesAndKeepsThePopupsEntries)
{
    SettingsHost p;
    write_file(p.file, "klw\n30\n2\n3\n6\n0\n");
    std::string shown;
    int entries = 0;
    std::string steps;
    // The look runs after the file is loaded and before OK is pressed, so it sees the dialog as
    // the load left it. It fills local variables, which must live until get_parameters returns.
    p.user().press(39).answer_file(p.file).look([&](const simhost::Dialog& d) {
        shown = d.item(22)->text();
        entries = d.item(22)->list()->size();
        steps = d.item(7)->text();
    });
    p.user().press(1);
    ASSERT_EQ(p.get_parameters(), kHostNoErr);
    // Tag 30 holds 2, and entries count from 0, so the third entry is shown.
    EXPECT_EQ(shown, "Edges of Art");
    // Setting the popup up again must not add its entries a second time, which would make 6.
    EXPECT_EQ(entries, 3);
    EXPECT_EQ(steps, "6");
    EXPECT_EQ(p.params().CMPosition, 2);
    EXPECT_EQ(p.user().file_prompts().back(), "Select a preferences file...");
}

// The file's values are taken as they stand; the dialog chooses no entry
// for a value outside its popup's entries, and OK then stores 0.
TEST(SettingsFile, PopupValuesOutsideTheEntriesChooseNoneAndOkStoresZero)
{
    SettingsHost p;
    // Ties together the dialog item, the tag in the file, the value loaded and the field of the
    // record that receives it.
    struct Popup {
        int32_t item;
        int32_t tag;
        int32_t value;
        int32_t StepParams::*field;
    };
    // Each value lies outside its popup's entries: 3 is one past the entries 0 to 2 of item 22,
    // and -1 lies below the first entry of item 14.
    const Popup popups[] = {
        {22, 30, 3, &StepParams::CMPosition},    {11, 9, 4, &StepParams::BearerBarsOn},
        {14, 12, -1, &StepParams::RegMarksList}, {15, 25, 7, &StepParams::RegMarksAlign},
        {18, 26, 3, &StepParams::ColorsList},    {30, 29, 5, &StepParams::LabelSide},
        {62, 33, 2, &StepParams::LabelColor},
    };
    std::string text = "klw\n";
    for (const Popup& popup : popups) text += std::to_string(popup.tag) + "\n" + std::to_string(popup.value) + "\n";
    write_file(p.file, text + "0\n");

    std::vector<std::string> shown;
    StepParams loaded{};
    p.user().press(39).answer_file(p.file).look([&](const simhost::Dialog& d) {
        for (const Popup& popup : popups) shown.push_back(d.item(popup.item)->text());
        // Copied while the dialog is still open, since OK will overwrite these fields. It also
        // shows that a load writes straight into the record.
        loaded = p.params();
    });
    p.user().press(1);
    ASSERT_EQ(p.get_parameters(), kHostNoErr);
    EXPECT_TRUE(p.host.alerts.empty());
    for (std::size_t i = 0; i < std::size(popups); ++i) {
        const Popup& popup = popups[i];
        SCOPED_TRACE(testing::Message() << "tag " << popup.tag);
        // The same field is looked at twice: in the copy taken before OK it has the file's value,
        // in the record after OK it has 0.
        EXPECT_EQ(loaded.*popup.field, popup.value) << "the load takes the value as it stands";
        EXPECT_EQ(shown[i], "") << "no entry is chosen";
        EXPECT_EQ(p.params().*popup.field, 0);
    }
}

TEST(SettingsFile, CancelAfterALoadGivesTheRecordBack)
{
    SettingsHost p;
    const StepParams before = p.params();
    // The host's preferences are compared along with the record, as a cancelled dialog must change
    // neither.
    const auto preferences = p.host.preferences.values();
    EXPECT_EQ(p.load_text("klw\n3\n9\n21\n3\nnew\n0\n", 2), kHostCancelErr);
    // The load had already put 9 steps and a new label into the record, so Cancel has to bring the
    // earlier contents back.
    EXPECT_EQ(std::memcmp(&p.params(), &before, sizeof before), 0);
    EXPECT_EQ(p.host.preferences.values(), preferences);
}

TEST(SettingsFile, CancelAfterASaveGivesTheRecordBack)
{
    SettingsHost p;
    const StepParams before = p.params();
    const auto preferences = p.host.preferences.values();
    // Typed and not accepted: item 4 goes to the file as tag 1, and Cancel must still keep the 5
    // out of the record.
    p.user().type(4, "5");
    EXPECT_EQ(p.save(2), kHostCancelErr);
    EXPECT_NE(read_file(p.file).find(as_saved("\n1\n5\n")), std::string::npos)
        << "the file holds what the dialog showed";
    EXPECT_EQ(std::memcmp(&p.params(), &before, sizeof before), 0);
    EXPECT_EQ(p.host.preferences.values(), preferences);
}

// The text of a settings file and the exact alert that loading it must give.
struct FormatRow {
    const char* text;
    const char* message;
};

class SettingsFormatError : public ::testing::TestWithParam<FormatRow> {};

// A format error stops the reading; the dialog keeps showing its values,
// so OK stores them and not what was read before the error.
TEST_P(SettingsFormatError, IsShownAndLeavesNoTrace)
{
    SettingsHost p;
    const StepParams before = p.params();
    // Emptied so that the count below covers this dialog and not the one that created the record.
    p.host.journal.clear();
    // The error does not close the dialog. The script's OK still follows, which is why the answer
    // is kHostNoErr.
    ASSERT_EQ(p.load_text(GetParam().text), kHostNoErr);
    EXPECT_EQ(p.host.alerts, std::vector<std::string>{GetParam().message});
    // Each set-up of the dialog asks for the ruler units once. A format error leaves the count at
    // 1, while a file that cannot be opened brings it to 2.
    EXPECT_EQ(p.host.journal.count("Document.GetDocumentRulerUnits"), 1u) << "no second set-up";
    EXPECT_EQ(std::memcmp(&p.params(), &before, sizeof before), 0);
}

// Rows with a good entry before the error check that this entry is dropped too: the 5 read for tag
// 3 must not reach the record. The number in tag(1) or tag(2) tells whether the first tag or a
// later one is missing. 1e39 looks like an ordinary number but exceeds the largest float, about
// 3.4e38, so it counts as not finite.
INSTANTIATE_TEST_SUITE_P(
    Messages, SettingsFormatError,
    ::testing::Values(FormatRow{"xlw\n0\n", "Problem with file format - 'k' expected."},
                      FormatRow{"", "Problem with file format - 'k' expected."},
                      FormatRow{"kxw\n0\n", "Problem with file format - 'l' expected."},
                      FormatRow{"klx\n0\n", "Problem with file format - 'w' expected."},
                      FormatRow{"klw\n", "Problem with file format - tag(1) expected."},
                      FormatRow{"klw\nthree\n", "Problem with file format - tag(1) expected."},
                      FormatRow{"klw\n3\n5\n", "Problem with file format - tag(2) expected."},
                      FormatRow{"klw\n3\n5\n37\n1\n0\n", "Problem with file format - unknown tag = 37."},
                      FormatRow{"klw\n3\n5\n-1\n1\n0\n", "Problem with file format - unknown tag = -1."},
                      FormatRow{"klw\n2\ninf\n0\n", "Problem with file format - the value of tag 2 is not a finite number."},
                      FormatRow{"klw\n3\n5\n16\nnan\n0\n",
                                "Problem with file format - the value of tag 16 is not a finite number."},
                      FormatRow{"klw\n10\n1e39\n0\n",
                                "Problem with file format - the value of tag 10 is not a finite number."}));

// "klw", then one ignored entry that fills the text to exactly size characters.
std::string filled_to(std::size_t size) { return "klw\n5\n" + std::string(size - 7, '1') + "\n"; }

TEST(SettingsFile, OnlyTheFirst5000CharactersAreRead)
{
    SettingsHost p;
    ASSERT_EQ(p.load_text(filled_to(4998) + "0\n"), kHostNoErr);
    EXPECT_TRUE(p.host.alerts.empty()) << "the end tag's line ends at character 5000";

    SettingsHost q;
    // The ignored entry now takes up the whole 5000: six characters up to the end of its tag line,
    // 4993 ones and a line end. The end tag behind it is not read, so a tag is missing.
    ASSERT_EQ(q.load_text(filled_to(5000) + "0\n"), kHostNoErr);
    EXPECT_EQ(q.host.alerts, std::vector<std::string>{"Problem with file format - tag(2) expected."});
}

TEST(SettingsFile, AZeroCharacterEndsTheText)
{
    SettingsHost p;
    // The length is given because a string made from the literal alone would stop at the zero. The
    // settings before the zero are complete, end tag included, so what follows does no harm.
    ASSERT_EQ(p.load_text(std::string("klw\n3\n7\n0\n\0garbage", 19)), kHostNoErr);
    EXPECT_TRUE(p.host.alerts.empty());
    EXPECT_EQ(p.params().AroundQuantity, 7);

    SettingsHost q;
    // The literal is split after the zero, as the digit 0 following it directly would be read as
    // part of the same escape. Here the end tag lies behind the zero, so the reader misses it.
    ASSERT_EQ(q.load_text(std::string("klw\n3\n7\n\0""0\n", 11)), kHostNoErr);
    EXPECT_EQ(q.host.alerts, std::vector<std::string>{"Problem with file format - tag(2) expected."});
}

TEST(SettingsFile, ALabelLengthThatDoesNotFitIsCutToFit)
{
    SettingsHost p;
    // The label has room for 511 characters and a closing zero. The other 89 must still be passed
    // over, or they would be read as the next tag.
    ASSERT_EQ(p.load_text("klw\n21\n600\n" + std::string(600, 'y') + "\n3\n2\n0\n"), kHostNoErr);
    EXPECT_TRUE(p.host.alerts.empty());
    EXPECT_EQ(std::string(p.params().Label), std::string(511, 'y'));
    EXPECT_EQ(p.params().AroundQuantity, 2) << "the entry after it is read";
}

TEST(SettingsFile, ANegativeLabelLengthGivesAnEmptyLabel)
{
    SettingsHost p;
    // The line after the length is skipped even though nothing of it is kept, so tag 3 is found
    // where it belongs.
    ASSERT_EQ(p.load_text("klw\n21\n-5\nlost\n3\n2\n0\n"), kHostNoErr);
    EXPECT_STREQ(p.params().Label, "");
    EXPECT_EQ(p.params().AroundQuantity, 2);
}

TEST(SettingsFile, ACancelledSaveDialogSaysSoAndWritesNothing)
{
    SettingsHost p;
    // No button is queued after the cancelled file dialog, and the dialog then ends as cancelled.
    p.user().press(38).cancel_file();
    EXPECT_EQ(p.get_parameters(), kHostCancelErr);
    EXPECT_EQ(p.host.alerts, std::vector<std::string>{"Problem saving the file."});
    EXPECT_TRUE(std::filesystem::is_empty(p.folder.path));
}

TEST(SettingsFile, ACancelledLoadDialogSaysSoAndSetsTheDialogUpAgain)
{
    SettingsHost p;
    p.host.journal.clear();
    p.user().press(39).cancel_file().press(1);
    EXPECT_EQ(p.get_parameters(), kHostNoErr);
    EXPECT_EQ(p.host.alerts, std::vector<std::string>{"Problem opening the file."});
    // Once when the dialog opens and once more after the cancelled Load.
    EXPECT_EQ(p.host.journal.count("Document.GetDocumentRulerUnits"), 2u);
}

TEST(SettingsFile, AFileThatCannotBeCreatedIsNamed)
{
    SettingsHost p;
    std::filesystem::create_directory(p.folder / "a-folder");
    const std::string missing_folder = (p.folder / "missing-folder" / "job.klw").string();
    // One path lies in a folder that does not exist, the other is itself a folder. Both give the
    // same alert, with the path as the user entered it.
    for (const std::string& path : {missing_folder, (p.folder / "a-folder").string()}) {
        // The alerts add up over the rounds, and the check below expects exactly one.
        p.host.alerts.clear();
        p.user().press(38).answer_file(path);
        p.get_parameters();
        EXPECT_EQ(p.host.alerts, std::vector<std::string>{"Couldn't open '" + path + "'."});
    }
}

#if !defined(_WIN32)
// Save replaces the file only where its user could write it.
TEST(SettingsFile, AWriteProtectedFileIsNamedAndKept)
{
    SettingsHost p;
    const std::string old = "klw\n3\n4\n0\n";
    write_file(p.file, old);
    chmod(p.file.c_str(), 0444);
    // Under root the file is handed to the other user, so that its refusal comes from the mode
    // 0444 and not from belonging to someone else.
    if (geteuid() == 0) {
        ASSERT_EQ(chown(p.file.c_str(), 65534, 65534), 0);
    }
    const auto result = testing_support::run_unprivileged(p.folder.path, [&] {
        p.user().press(38).answer_file(p.file);
        p.get_parameters();
        // A write-protected file gets the same wording as one that cannot be created. What
        // get_parameters answers is not looked at; the alert and the kept text decide.
        const bool named = p.host.alerts == std::vector<std::string>{"Couldn't open '" + p.file + "'."};
        if (!named)
            std::fprintf(stderr, "alerts: %s\n", p.host.alerts.empty() ? "none" : p.host.alerts.front().c_str());
        return named && read_file(p.file) == old;
    });
    if (result == testing_support::UnprivilegedRun::kCannotDropPrivileges) GTEST_SKIP() << "cannot become nobody";
    EXPECT_EQ(result, testing_support::UnprivilegedRun::kWentAsExpected);
    // Counts the entries of the folder, where the default-made iterator stands for the end. One
    // means that the protected file is there and no temporary file beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(p.folder.path), {}), 1);
}
#endif

TEST(SettingsFile, AFileThatCannotBeOpenedSetsTheDialogUpAgainSilently)
{
    SettingsHost p;
    p.host.journal.clear();
    // The user did choose a file here, but it does not exist. Unlike a cancelled file dialog this
    // gives no alert, yet the dialog is set up a second time in the same way.
    EXPECT_EQ(p.load((p.folder / "none.klw").string()), kHostNoErr);
    EXPECT_TRUE(p.host.alerts.empty());
    EXPECT_EQ(p.host.journal.count("Document.GetDocumentRulerUnits"), 2u);
}

#if !defined(_WIN32)
TEST(SettingsFile, ASaveThatCannotBeWrittenWholeLeavesTheOldFile)
{
    SettingsHost p;
    const std::string old = "klw\n3\n4\n0\n";
    write_file(p.file, old);
    p.user().press(38).answer_file(p.file);
    {
        // The saved settings run to several hundred characters, so a limit of 100 stops the save
        // part way. The block ends the limit before the checks, so it holds for the save alone.
        testing_support::FileSizeLimit limit(100);
        p.get_parameters();
    }
    EXPECT_EQ(p.host.alerts, std::vector<std::string>{"Problem saving the file."});
    // The old text survives because the new one did not take its place before it was complete.
    EXPECT_EQ(read_file(p.file), old);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(p.folder.path), {}), 1) << "no half-written file left";
}

#endif

} // namespace
