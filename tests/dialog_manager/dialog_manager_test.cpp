// The simulated host's dialog manager, driven through its suites the way a
// plug-in drives it, with test procedures for init, notify and draw.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "simhost/dialog/dialog_manager.h"
#include "tests/support/plugin_host.h"

using testing_support::PluginHost;

namespace {

// The parameter dialog's template serves as a dialog of every item kind.
constexpr int32_t kDialog = 16100;

// The function tables through which a plug-in reaches the dialog manager. The tests call these
// tables and not the manager's own classes, then use the host's view of the dialog to check what
// the calls did.
struct Suites {
    const AdmDialogSuite* dialog;
    const AdmItemSuite* item;
    const AdmListSuite* list;
    const AdmEntrySuite* entry;
    const AdmDrawerSuite* drawer;
    const AdmBasicSuite* basic;
};

// What the test procedures see and do; one test at a time.
struct Probe {
    // Filled by ManagerHost; the procedures below cannot work before that.
    Suites s{};
    HostPluginRef plugin = nullptr;
    // Kept after the dialog closes, so a test can try a handle that is no longer valid.
    AdmDialogRef dialog = nullptr;
    // Returned from init: 0 lets the dialog open, an error keeps it from being shown.
    HostErr init_answer = 0;
    std::function<void(AdmDialogRef)> on_init;
    // Ids in the order their procedures were called.
    std::vector<int32_t> notified;
    std::function<void(AdmDialogRef, AdmDrawerRef)> on_draw;
} probe;

// The dialog manager takes plain function pointers, which cannot carry captured variables, so the
// test's own code is reached through the global probe. The dialog is stored before on_init runs
// because ManagerHost::item looks items up through probe.dialog.
HostErr HOST_API test_init(AdmDialogRef dialog)
{
    probe.dialog = dialog;
    if (probe.on_init) probe.on_init(dialog);
    return probe.init_answer;
}

// Records the item and does nothing else. As it never asks for the default handling, an item with
// this procedure loses its standard reaction to the user.
void HOST_API recording_notify(AdmItemRef item, AdmNotifierRef) { probe.notified.push_back(probe.s.item->GetID(item)); }

// Forwards to the test's own drawing code, if it set any.
void HOST_API test_draw(AdmDialogRef dialog, AdmDrawerRef drawer)
{
    if (probe.on_draw) probe.on_draw(dialog, drawer);
}

// Prepares the host and the global probe for one test. Create it before setting anything in probe,
// since the constructor wipes what was there.
struct ManagerHost : PluginHost {
    ManagerHost()
    {
        const auto table = [&](const char* name) { return host.suites.table(name); };
        // Resetting comes first: procedures left from an earlier test may hold references to
        // locals that are gone. The tables and the plug-in are filled in afterwards, or the reset
        // would erase them.
        probe = Probe{};
        // Tables come back untyped, so each name must be paired with its own suite type; the cast
        // cannot detect a wrong pairing.
        probe.s = {static_cast<const AdmDialogSuite*>(table(kAdmDialogSuiteName)),
                   static_cast<const AdmItemSuite*>(table(kAdmItemSuiteName)),
                   static_cast<const AdmListSuite*>(table(kAdmListSuiteName)),
                   static_cast<const AdmEntrySuite*>(table(kAdmEntrySuiteName)),
                   static_cast<const AdmDrawerSuite*>(table(kAdmDrawerSuiteName)),
                   static_cast<const AdmBasicSuite*>(table(kAdmBasicSuiteName))};
        probe.plugin = host.plugin().ref();
    }
    // Runs a dialog to its end and returns the id of the item that closed it, or kModalNotShown if
    // it never opened.
    int32_t modal(int32_t id = kDialog, void* user_data = nullptr)
    {
        return probe.s.dialog->Modal(probe.plugin, "test", id, kAdmModalStyle, test_init, user_data);
    }
    // The history keeps dialogs after they close, which lets tests inspect final values. At least
    // one dialog must have been built, as back() on an empty history is undefined.
    const simhost::Dialog& last() { return *host.dialog_manager().history().back(); }
    // Works while the dialog is open, so call it from on_init; once the dialog has closed the
    // lookup gives null.
    AdmItemRef item(int32_t id) { return probe.s.dialog->GetItem(probe.dialog, id); }
};

TEST(DialogManager, RunsInitThenTheLoopUntilAnItemEndsIt)
{
    ManagerHost p;
    // Its address alone matters: it shows that the user data pointer reaches the dialog unchanged.
    int marker = 0;
    p.host.user().press(1);
    EXPECT_EQ(p.modal(kDialog, &marker), 1);
    ASSERT_EQ(p.host.dialog_manager().history().size(), 1u);
    const simhost::Dialog& d = p.last();
    EXPECT_TRUE(d.shown);
    EXPECT_EQ(d.result(), 1);
    EXPECT_EQ(d.user_data(), &marker);
    EXPECT_EQ(d.name(), "test");
    EXPECT_EQ(d.caption(), "Tessarion");
    EXPECT_EQ(p.host.dialog_manager().open_dialog(), nullptr);
}

TEST(DialogManager, WhenTheScriptRunsOutTheDialogClosesAsCancel)
{
    ManagerHost p;
    // The procedure on item 2 does not call the default handling, yet the dialog must still end
    // with 2 when the script is empty. A Cancel procedure therefore cannot keep the dialog open at
    // that point.
    probe.on_init = [](AdmDialogRef d) { probe.s.item->SetNotifyProc(probe.s.dialog->GetItem(d, 2), recording_notify); };
    EXPECT_EQ(p.modal(), 2);
    EXPECT_EQ(probe.notified, std::vector<int32_t>{2}) << "the close box is the Cancel button's command";
}

TEST(DialogManager, AnInitThatRefusesLeavesTheDialogUnshown)
{
    ManagerHost p;
    probe.init_answer = kHostCantErr;
    // Init runs before the user gets a turn, so this press must still be waiting at the end.
    p.host.user().press(1);
    EXPECT_EQ(p.modal(), simhost::kModalNotShown);
    // A refused dialog still enters the history, unshown and with nothing drawn.
    EXPECT_FALSE(p.last().shown);
    EXPECT_TRUE(p.last().drawings.empty());
    EXPECT_EQ(p.host.user().pending(), 1u);
}

TEST(DialogManager, ADialogThatCannotBeBuiltIsNotShown)
{
    ManagerHost p;
    // Three separate reasons for refusal follow: an unknown template, no plug-in and a style that
    // is not modal. All give the same answer, and none gets as far as init.
    EXPECT_EQ(p.modal(4242), simhost::kModalNotShown) << "no such resource";
    EXPECT_EQ(probe.s.dialog->Modal(nullptr, "x", kDialog, kAdmModalStyle, test_init, nullptr), simhost::kModalNotShown);
    EXPECT_EQ(probe.s.dialog->Modal(probe.plugin, "x", kDialog, 1, test_init, nullptr), simhost::kModalNotShown)
        << "only modal dialogs";
    EXPECT_EQ(probe.dialog, nullptr) << "init never ran";
}

TEST(DialogManager, NumericItemsHoldPointsAndShowThemInTheirUnits)
{
    ManagerHost p;
    probe.on_init = [&](AdmDialogRef) {
        AdmItemRef gap = p.item(8);
        probe.s.item->SetUnits(gap, kHostUnitsCentimeters);
        // 72 / 2.54 is about 28.35 points, one centimeter, which the item shows as 1.0000 cm. The
        // stored value stays in points; units and precision affect the text.
        probe.s.item->SetFloatValue(gap, 72 / 2.54f);
        probe.s.item->SetPrecision(gap, 4);
        AdmItemRef steps = p.item(4);
        probe.s.item->SetIntValue(steps, 3);
        AdmItemRef percent = p.item(34);
        probe.s.item->SetUnits(percent, kHostUnitsPercent);
        // No precision is set for this item, and its text still has two decimals.
        probe.s.item->SetFloatValue(percent, 1.5f);
    };
    std::vector<std::string> shown;
    // This look is scripted before any typing, so it captures the texts exactly as init left them.
    p.host.user().look([&](const simhost::Dialog& d) {
        shown = {d.item(8)->text(), d.item(4)->text(), d.item(34)->text()};
    });
    // Further calls add to the same script. The 2 typed without a unit is taken as centimeters,
    // about 56.69 points, and abc is ignored.
    p.host.user().type(8, "2").type(4, "7").type(34, "abc").press(1);
    EXPECT_EQ(p.modal(), 1);
    EXPECT_EQ(shown, (std::vector<std::string>{"1.0000 cm", "3", "1.50%"}));
    const simhost::Dialog& d = p.last();
    EXPECT_FLOAT_EQ(d.item(8)->float_value(), static_cast<float>(2 / 2.54 * 72));
    EXPECT_EQ(d.item(8)->text(), "2.0000 cm");
    EXPECT_EQ(d.item(4)->int_value(), 7);
    EXPECT_FLOAT_EQ(d.item(34)->float_value(), 1.5f) << "not a number: the value stays";
    EXPECT_EQ(d.item(34)->text(), "1.50%");
}

TEST(DialogManager, PopupsInsertSelectAndAnswerTheirActiveEntry)
{
    ManagerHost p;
    int32_t active_index = -1;
    probe.on_init = [&](AdmDialogRef) {
        AdmListRef list = probe.s.item->GetList(p.item(11));
        // A failed ASSERT leaves just this lambda; init would still return its answer and the
        // dialog would carry on.
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(probe.s.item->GetList(p.item(9)), nullptr) << "an edit text has no list";
        // An index past the end appends, so Off lands at 0 and Tractor at 1.
        for (const char* text : {"Off", "Tractor"}) probe.s.entry->SetText(probe.s.list->InsertEntry(list, 99), text);
        // Inserting at 1 pushes Tractor to 2, giving Off, Block, Tractor.
        probe.s.entry->SetText(probe.s.list->InsertEntry(list, 1), "Block"); // between the two
        EXPECT_EQ(probe.s.list->NumberOfEntries(list), 3);
        // Two entries are selected in turn; the second must win, leaving index 1 active.
        probe.s.entry->Select(probe.s.list->IndexEntry(list, 2), true);
        probe.s.entry->Select(probe.s.list->IndexEntry(list, 1), true);
        active_index = probe.s.entry->GetIndex(probe.s.list->GetActiveEntry(list));
        // Three entries have indexes 0 to 2, so 3 is the first one out of range and gives null.
        EXPECT_EQ(probe.s.list->IndexEntry(list, 3), nullptr);
    };
    std::string chosen_by_text;
    p.host.user().choose(11, "Tractor").look([&](const simhost::Dialog& d) { chosen_by_text = d.item(11)->text(); });
    // Index 0 selects Off. Horizontal is not in this shortened list, so that action becomes a
    // mistake and Off stays selected.
    p.host.user().choose_index(11, 0).choose(11, "Horizontal").press(1);
    EXPECT_EQ(p.modal(), 1);
    EXPECT_EQ(active_index, 1) << "selecting an entry deselects the others";
    EXPECT_EQ(chosen_by_text, "Tractor");
    const simhost::PopupList* list = p.last().item(11)->list();
    EXPECT_EQ(p.last().item(11)->text(), "Off");
    int selected = 0;
    for (const auto& entry : list->entries()) selected += entry->selected;
    EXPECT_EQ(selected, 1);
    ASSERT_EQ(p.host.user().mistakes().size(), 1u);
    EXPECT_EQ(p.host.user().mistakes()[0], "choose 11 \"Horizontal\": no such entry in dialog 16100");
}

TEST(DialogManager, ACheckboxTogglesByDefaultAndANotifyProcReplacesTheDefault)
{
    ManagerHost p;
    probe.on_init = [&](AdmDialogRef) { probe.s.item->SetNotifyProc(p.item(27), recording_notify); };
    // Item 25 is ticked twice and ends off, item 35 once and ends on. Item 27 is ticked once but
    // stays off, because its procedure took the place of the toggle.
    p.host.user().tick(25).tick(25).tick(35).tick(27).press(1);
    EXPECT_EQ(p.modal(), 1);
    EXPECT_FALSE(p.last().item(25)->boolean());
    EXPECT_TRUE(p.last().item(35)->boolean());
    EXPECT_FALSE(p.last().item(27)->boolean()) << "its procedure did not ask for the default";
    EXPECT_EQ(probe.notified, std::vector<int32_t>{27});
}

TEST(DialogManager, TypedTextIsCutToTheMaximumLength)
{
    ManagerHost p;
    probe.on_init = [&](AdmDialogRef) {
        // With a limit of 5, the typed abcdefgh keeps its first five letters.
        probe.s.item->SetMaxTextLength(p.item(31), 5);
        probe.s.item->SetText(p.item(3), "set by the plug-in");
    };
    p.host.user().type(31, "abcdefgh").press(1);
    p.modal();
    EXPECT_EQ(p.last().item(31)->text(), "abcde");
    EXPECT_EQ(p.last().item(3)->text(), "set by the plug-in");
}

TEST(DialogManager, TheUsersMistakesAreRecordedAndSkipped)
{
    ManagerHost p;
    // The first four actions each fail for a different reason and are recorded in script order.
    // The last still closes the dialog, so a mistake does not stop the script.
    p.host.user().press(99).type(3, "x").tick(4).answer_file("/tmp/x").press(1);
    EXPECT_EQ(p.modal(), 1);
    EXPECT_EQ(p.host.user().mistakes(),
              (std::vector<std::string>{"press 99: no such item in dialog 16100", "type 3 \"x\": not an edit text in dialog 16100",
                                        "tick 4: not a checkbox in dialog 16100",
                                        "answer file \"/tmp/x\": no file dialog is open"}));
}

TEST(DialogManager, HandlesOfAClosedDialogFindNothing)
{
    ManagerHost p;
    AdmItemRef item = nullptr;
    // The handle is taken while the dialog is open, as it could not be obtained after the close.
    probe.on_init = [&](AdmDialogRef) { item = p.item(31); };
    p.modal();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(probe.s.dialog->GetItem(probe.dialog, 31), nullptr);
    EXPECT_EQ(probe.s.item->GetDialog(item), nullptr);
    // Writing through the old handle must have no effect; the last check confirms that the item's
    // text is still empty.
    probe.s.item->SetText(item, "late");
    // Starting with other text proves that GetText writes an empty string for a stale handle and
    // does not leave the buffer as it was.
    char text[8] = "unset";
    probe.s.item->GetText(item, text, sizeof text);
    EXPECT_STREQ(text, "");
    EXPECT_EQ(p.last().item(31)->text(), "");
}

TEST(DialogManager, RecordsWhatTheDrawProceduresDraw)
{
    ManagerHost p;
    probe.on_init = [](AdmDialogRef d) { probe.s.dialog->SetDrawProc(d, test_draw); };
    probe.on_draw = [](AdmDialogRef, AdmDrawerRef drawer) {
        // Asking for the bounds is a query and leaves no entry among the recorded operations.
        HostIntRect bounds{};
        probe.s.drawer->GetBoundsRect(drawer, &bounds);
        // The color applies to what is drawn after it, so it must be set before the rectangle.
        probe.s.drawer->SetColor(drawer, kAdmHiliteColor);
        const HostIntRect r = {1, 2, 3, 4};
        probe.s.drawer->DrawRect(drawer, &r);
        const HostIntPoint at = {5, 6};
        probe.s.drawer->DrawResPicture(drawer, probe.plugin, 152, &at);
        probe.s.drawer->DrawResPicture(drawer, probe.plugin, 999, &at); // no such bitmap: nothing
    };
    p.modal();
    ASSERT_EQ(p.last().drawings.size(), 1u);
    const simhost::Drawing& drawing = p.last().drawings[0];
    // Integer division drops the fraction: 377 * 6 / 4 is 565 and 245 * 13 / 8 is 398. The
    // multiplication has to come first to get these values.
    EXPECT_EQ(drawing.bounds.right, 377 * 6 / 4) << "dialog units in pixels";
    EXPECT_EQ(drawing.bounds.bottom, 245 * 13 / 8);
    // The three are the color, the rectangle and the first picture; the missing bitmap adds
    // nothing.
    ASSERT_EQ(drawing.ops.size(), 3u);
    EXPECT_EQ(drawing.ops[1].kind, simhost::DrawOp::Kind::Rect);
    EXPECT_EQ(drawing.ops[1].color, kAdmHiliteColor);
    EXPECT_EQ(drawing.ops[1].rect.bottom, 4);
    EXPECT_EQ(drawing.ops[2].picture_id, 152);
    EXPECT_EQ(drawing.ops[2].top_left.v, 6);
}

TEST(FileDialogs, AreAnsweredOrCancelledByTheUser)
{
    ManagerHost p;
    HostFilePath path{};
    p.host.user().answer_file("/tmp/job.klw").cancel_file();
    // File dialogs are called directly here, with no modal dialog open. The scripted answers are
    // used up in order, by save and open dialogs alike.
    EXPECT_TRUE(probe.s.basic->StandardPutFileDialog("Name it", nullptr, nullptr, &path));
    EXPECT_STREQ(path.path, "/tmp/job.klw");
    EXPECT_FALSE(probe.s.basic->StandardGetFileDialog("Pick it", nullptr, nullptr, nullptr, &path));
    // Cancelling also empties the path, so the answer from the previous dialog does not linger in
    // the reused variable.
    EXPECT_STREQ(path.path, "");
    EXPECT_FALSE(probe.s.basic->StandardGetFileDialog("Again", nullptr, nullptr, nullptr, &path)) << "nothing scripted";
    EXPECT_EQ(p.host.user().file_prompts(), (std::vector<std::string>{"Name it", "Pick it", "Again"}));

    // A path one character over the limit is refused, not cut short, and counts as the user's
    // mistake.
    p.host.user().answer_file(std::string(kHostMaxPathLength + 1, 'a'));
    EXPECT_FALSE(probe.s.basic->StandardPutFileDialog("Too long", nullptr, nullptr, &path));
    EXPECT_EQ(p.host.user().mistakes().size(), 1u);
}

TEST(FileDialogs, ADialogActionIsNotTakenAtAFileDialog)
{
    ManagerHost p;
    HostFilePath path{};
    p.host.user().press(1);
    EXPECT_FALSE(probe.s.basic->StandardPutFileDialog("Name it", nullptr, nullptr, &path));
    // The press stays in the script for a later dialog, and the file dialog, finding no answer
    // meant for it, reports a cancel.
    EXPECT_EQ(p.host.user().pending(), 1u);
}

} // namespace
