// The error report: each code's message from string list 16050 and the
// code as text, in the error dialog.
#include <gtest/gtest.h>

#include <string>

#include "plugin/error_report.h"
#include "tests/support/in_process.h"
#include "tests/support/plugin_host.h"

using testing_support::PluginHost;

namespace {

constexpr const char* kMemory = "The filter cannot complete because there isn't enough memory (RAM) available.";
constexpr const char* kUnknown = "The filter cannot complete because of an unknown error.";

// The plug-in's routines called directly, with the suites acquired from
// the host as PluginMain would.
struct ReportHost : PluginHost {
    // Members are initialised in the order written, after the PluginHost base: the plug-in starts
    // first and only then are the suites taken. Keep that order. On the way out the suites go
    // before the host they came from.
    simhost::Filter& filter = start();
    testing_support::HeldSuites suites{host};
    HostMessageData message{};
    ReportHost()
    {
        message.self = host.plugin().ref();
        // Start-up and taking the suites leave entries behind; clearing them lets a test read the
        // journal as the work of report_error alone.
        host.journal.clear();
    }
    const simhost::Dialog* error_dialog() { return host.dialog_manager().last(16051); }
};

struct ReportRow {
    HostErr code;
    const char* message;
    const char* code_text;
};

class ErrorReport : public ::testing::TestWithParam<ReportRow> {};

TEST_P(ErrorReport, ShowsTheMessageAndTheCodeText)
{
    ReportHost p;
    p.host.user().press(1);
    report_error(&p.message, GetParam().code);
    const simhost::Dialog* dialog = p.error_dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->shown);
    EXPECT_EQ(dialog->name(), "Error Dialog");
    EXPECT_EQ(dialog->item(2)->text(), GetParam().message);
    EXPECT_EQ(dialog->item(3)->text(), GetParam().code_text);
    EXPECT_EQ(dialog->result(), 1) << "OK ends it";
    EXPECT_TRUE(p.host.alerts.empty());
}

// The message and the code text are chosen separately. Here -108 and 271 share the memory message,
// while kHostOutOfMemoryErr falls to the unknown one. The codes made of four characters are shown
// as those characters and the rest as signed decimals, so -65536, whose bytes are FF FF 00 00,
// stays a number.
INSTANTIATE_TEST_SUITE_P(
    Codes, ErrorReport,
    ::testing::Values(ReportRow{-108, kMemory, "-108"}, ReportRow{271, kMemory, "271"},
                      ReportRow{kHostBadSelectionErr, "The selection is not valid for this filter.", "!sel"},
                      ReportRow{HOST_FOURCC('S', 'E', 'G', 'M'), "The filter cannot complete because a layer is locked or invisible.", "SEGM"},
                      ReportRow{kHostOutOfMemoryErr, kUnknown, "!MEM"}, ReportRow{5, kUnknown, "5"},
                      ReportRow{-65536, kUnknown, "-65536"}, ReportRow{kHostCantErr, kUnknown, "CANT"},
                      ReportRow{HOST_FOURCC('<', 'O', 't', 'h'), kUnknown, "<Oth"}));

TEST(ErrorReportSilence, NothingForNoErrorOrACancel)
{
    ReportHost p;
    report_error(&p.message, kHostNoErr);
    report_error(&p.message, kHostCancelErr);
    EXPECT_EQ(p.error_dialog(), nullptr);
    // An empty journal shows more than a missing dialog: the string list was not even read.
    EXPECT_TRUE(p.host.journal.ops("AdmBasic.GetIndexString").empty());
}

TEST(ErrorReportSilence, NothingWhenTheMessageCannotBeRead)
{
    ReportHost p;
    p.host.hidden_strings.insert(16062); // the message of "<Others>"
    report_error(&p.message, 5);
    EXPECT_EQ(p.error_dialog(), nullptr);

    // Assigning replaces the set, so 16062 can be read again and 16051 alone is hidden.
    p.host.hidden_strings = {16051}; // the list is empty from index 1
    report_error(&p.message, 5);
    EXPECT_EQ(p.error_dialog(), nullptr);
}

TEST(ErrorReportSilence, NothingWithoutTheDialogManager)
{
    // A plain PluginHost is used because ReportHost would take the suites that this case must do
    // without.
    PluginHost p;
    p.start();
    HostMessageData message{};
    message.self = p.host.plugin().ref();
    report_error(&message, 5); // no suites held
    EXPECT_TRUE(p.host.dialog_manager().history().empty());
}

TEST(ErrorReportThroughPluginMain, AHandlersCodeIsReportedBeforeTheSuitesAreReleased)
{
    PluginHost p;
    simhost::Filter& filter = p.start();
    p.host.faults.fail("MdMemory.MdMemoryNewHandle", 1, -108);
    EXPECT_EQ(p.host.get_parameters(filter), -108);
    const simhost::Dialog* dialog = p.host.dialog_manager().last(16051);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->item(2)->text(), kMemory);
    EXPECT_EQ(dialog->item(3)->text(), "-108");

    p.host.menu("AI Go", filter);
    dialog = p.host.dialog_manager().last(16051);
    EXPECT_EQ(dialog->item(2)->text(), "The selection is not valid for this filter.");
    EXPECT_EQ(dialog->item(3)->text(), "!sel");
    EXPECT_EQ(p.host.suites.outstanding(), 0);
}

TEST(EntryToCode, NumbersAndFourCharacters)
{
    ReportHost p;
    // A fraction is cut towards zero, so -2.9 gives -2, and a number wraps at 16 bits: 70000
    // becomes 4464. Text that isn't a number packs its first four characters, with zero bytes
    // after a short one.
    const std::pair<std::string, HostErr> rows[] = {
        {"-108", -108}, {"271", 271}, {"2.9", 2}, {"-2.9", -2}, {"70000", 70000 - 65536},
        {"!sel", kHostBadSelectionErr}, {"<Others>", HOST_FOURCC('<', 'O', 't', 'h')}, {"ab", HOST_FOURCC('a', 'b', 0, 0)},
    };
    for (const auto& [entry, code] : rows) {
        // copy() adds no terminator, so the zero-filled buffer supplies it; an entry must
        // therefore be shorter than kErrorTextSize.
        char text[kErrorTextSize] = {};
        entry.copy(text, entry.size());
        EXPECT_EQ(entry_to_code(text), code) << entry;
    }
}

} // namespace
