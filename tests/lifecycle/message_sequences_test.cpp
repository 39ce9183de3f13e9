// Random sequences of the host's messages, in every order the host may send
// them (host/messages.h): Startup first, then About, runs of the filter,
// repeated Gos, menu messages and selectors nobody named in any order and
// number, the library unloaded and reloaded between any two of them,
// messages sent from inside suite calls (a dialog's procedures, the modal
// loop, an alert, the Go's drawing), and Shutdown last.  Whatever the
// sequence, every suite acquired is released on the outermost exit, the
// globals come back after every reload, nothing the plug-in took from the
// host is left behind, and nothing sent after Shutdown reaches the plug-in.
//
// Each seed gives one sequence, the same on every run.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "params/step_params.h"
#include "plugin/plugin_globals.h"
#include "simhost/fixtures.h"
#include "tests/support/platform_facts.h"
#include "tests/support/plugin_host.h"

namespace fx = simhost::fixtures;

namespace {

constexpr int kSequences = 1000;
constexpr int kSuites = 29;    // the plug-in's suite table
constexpr int kMaxNesting = 2; // a message inside one inside another

// The parameter dialog's items that the runs use.
constexpr int32_t kAcrossItem = 4;
constexpr int32_t kAroundItem = 7;
constexpr int32_t kBearerBarsItem = 11;
constexpr int32_t kRunningLinesItem = 25;
constexpr int32_t kShadowItem = 27;

// Where the host may send a message while the plug-in handles another: the
// operations each message's handler calls (the dialogs' init, notify and
// draw procedures, the modal loop, the error report, the Go's alerts,
// drawing and actions).
using Points = std::vector<const char*>;
const Points kStartupPoints = {"AdmBasic.GetIndexString", "Filter.AddFilter", "Menu.UpdateMenuItemAutomatically"};
const Points kDialogPoints = {"AdmDialog.Modal", "AdmItem.SetDrawProc", "AdmDrawer.DrawResPicture"};
const Points kParameterPoints = {"AdmDialog.Modal",       "AdmItem.SetText",          "AdmItem.SetFloatValue",
                                 "AdmItem.GetFloatValue", "AdmItem.GetIntValue",      "AdmDrawer.DrawResPicture",
                                 "MatchingArt.GetMatchingArt"};
const Points kGoPoints = {"MatchingArt.GetMatchingArt", "ActionManager.PlayActionEvent", "Art.NewArt",
                          "SwatchList.GetNthSwatch"};
const Points kAlertPoints = {"AdmBasic.MessageAlert"}; // a Go with nothing selected
const Points kErrorReportPoints = {"AdmBasic.GetIndexString", "AdmDialog.Modal", "AdmItem.SetText"};
const Points kNoPoints = {};

constexpr const char* kNothingSelected = "There is nothing to step - please select the crop box identifying the die.";

// A deterministic source of choices: the engine's output is the same on
// every platform, the reduction by modulo too.
struct Dice {
    std::mt19937 engine;
    explicit Dice(uint32_t seed) : engine(seed) {}
    int below(int n) { return static_cast<int>(engine() % static_cast<uint32_t>(n)); }
    int between(int low, int high) { return low + below(high - low + 1); }
    bool chance(int percent) { return below(100) < percent; }
};

bool library_in_memory() { return testing_support::library_in_memory(testing_support::kPluginFile); }

// The die of fx::add_label and its copies: closed four-cornered paths of
// the die's size.
int count_dies(simhost::Document& document)
{
    int found = 0;
    for (simhost::Art* art : fx::all_art(document)) {
        if (art->type != kHostPathArt || !art->closed || art->segments.size() != 4) continue;
        const HostRect r = fx::bounds(*art, kHostGeometricBounds);
        if (r.right - r.left == 200 && r.top - r.bottom == 100) ++found;
    }
    return found;
}

// What the sequences did, over all of them.
struct Tally {
    std::map<std::string, int> nested; // by the place the message came from
    int reloads = 0, gos = 0;
};

class Sequence {
public:
    Sequence(uint32_t seed, Tally& tally) : dice_(seed), tally_(tally) { p_.host.journal.set_enabled(false); }

    void play()
    {
        simhost::SimHost& host = p_.host;
        counted("startup", [&] { plan_nesting(kStartupPoints); return host.startup(); });
        ASSERT_EQ(last_, kHostNoErr) << trail_;
        ASSERT_EQ(host.filters().size(), 1u) << trail_;
        filter_ = host.filters()[0].get();

        const int steps = dice_.between(3, 14);
        for (int i = 0; i < steps && !::testing::Test::HasFailure(); ++i) step();
        if (::testing::Test::HasFailure()) return;

        counted("shutdown", [&] { return host.shutdown(); });
        EXPECT_EQ(last_, kHostNoErr) << trail_;
        EXPECT_EQ(host.globals_slot(), nullptr) << trail_;
        EXPECT_TRUE(host.memory.live_blocks().empty()) << trail_;
        EXPECT_EQ(host.memory.live_handles(), filter_->parameters ? 1u : 0u) << trail_ << ": only the host's record";
        EXPECT_FALSE(library_in_memory()) << trail_ << ": the host closed the library";
        after_shutdown();
    }

private:
    void step()
    {
        simhost::SimHost& host = p_.host;
        switch (dice_.below(10)) {
        case 0: counted("about", [&] { plan_nesting(kDialogPoints); return host.about(); }); break;
        case 1:
        case 2:
        case 3: run(); break;
        case 4: repeat_go(); break;
        case 5:
            counted("menu go", [&] { plan_nesting(kErrorReportPoints); return host.menu(kHostGoSelector, *filter_); });
            EXPECT_EQ(last_, kHostBadSelectionErr) << trail_;
            break;
        case 6:
            counted("menu update", [&] { return host.menu(kHostUpdateSelector, *filter_); });
            EXPECT_EQ(last_, kHostNoErr) << trail_;
            break;
        case 7: unknown_message(); break;
        default: unload_and_reload(); break;
        }
    }

    // Get Parameters with a person at the dialog, then Go when it answered 0.
    void run()
    {
        simhost::SimHost& host = p_.host;
        fresh_label();
        const int across = dice_.between(1, 3), around = dice_.between(1, 3);
        const int ending = dice_.below(6);
        simhost::ScriptedUser& user = host.user();
        user.clear();
        if (dice_.chance(50)) user.type(kAcrossItem, std::to_string(across)).type(kAroundItem, std::to_string(around));
        if (dice_.chance(30)) user.choose_index(kBearerBarsItem, dice_.below(4));
        if (dice_.chance(30)) user.tick(kRunningLinesItem);
        if (dice_.chance(30)) user.tick(kShadowItem);
        // A message while the dialog is open, between the person's actions.
        if (dice_.chance(20)) user.look([this](const simhost::Dialog&) { send_nested("the open dialog", 1); });
        if (ending == 0) user.press(simhost::kCancelItem);
        else if (ending == 1) user.close();
        else if (ending >= 2 && ending != 5) user.press(simhost::kOkItem); // 5: the script runs out
        const bool accepts = ending >= 2 && ending != 5;

        const std::size_t mistakes_before = user.mistakes().size();
        const int nested_before = nested_;
        counted("get parameters", [&] { plan_nesting(kParameterPoints); return host.get_parameters(*filter_); });
        const bool undisturbed = nested_ == nested_before;
        if (undisturbed) {
            EXPECT_EQ(last_, accepts ? kHostNoErr : kHostCancelErr) << trail_;
            EXPECT_EQ(user.mistakes().size(), mistakes_before) << trail_;
        }
        if (last_ != kHostNoErr) return;
        last_run_ok_ = true;
        go(undisturbed);
    }

    // The host repeats the last filter: Go alone with the record it kept,
    // at times with nothing selected, which Go refuses with an alert.
    void repeat_go()
    {
        if (!last_run_ok_) return;
        const bool selected = dice_.chance(70);
        fresh_label(selected);
        go(true, selected);
    }

    void go(bool check_grid, bool selected = true)
    {
        simhost::SimHost& host = p_.host;
        const int nested_before = nested_;
        const std::size_t alerts_before = host.alerts.size();
        counted("go", [&] { plan_nesting(selected ? kGoPoints : kAlertPoints); return host.go(*filter_); });
        ++tally_.gos;
        EXPECT_EQ(last_, kHostNoErr) << trail_ << ": a Go always answers success";
        if (!check_grid || nested_ != nested_before) return;
        const StepParams& params = *STEP_PARAMS(filter_->parameters);
        EXPECT_EQ(count_dies(host.document()), selected ? params.AcrossQuantity * params.AroundQuantity : 1)
            << trail_ << ": Go stepped the grid of the record";
        const std::vector<std::string> shown(host.alerts.begin() + static_cast<std::ptrdiff_t>(alerts_before),
                                             host.alerts.end());
        if (selected)
            EXPECT_TRUE(shown.empty()) << trail_;
        else
            EXPECT_EQ(shown, (std::vector<std::string>{kNothingSelected, "Problem with go_Tessarel()."})) << trail_;
    }

    void unknown_message()
    {
        simhost::SimHost& host = p_.host;
        HostFilterMessage message{};
        message.filter = reinterpret_cast<HostFilterRef>(filter_);
        message.parameters = filter_->parameters;
        static const std::pair<const char*, const char*> kUnknown[] = {
            {kHostInterfaceCaller, "Something"}, {kHostFilterCaller, "AI Other"},
            {"AI Tool", kHostGoSelector},        {kHostAccessCaller, "Flush"}};
        const auto& [caller, selector] = kUnknown[dice_.below(4)];
        counted(std::string(caller) + "/" + selector, [&] { return host.send(caller, selector, message.d); });
        EXPECT_EQ(last_, kHostNoErr) << trail_;
        EXPECT_EQ(message.parameters, filter_->parameters) << trail_;
    }

    void unload_and_reload()
    {
        simhost::SimHost& host = p_.host;
        counted("unload", [&] { return host.unload(); });
        EXPECT_EQ(last_, kHostNoErr) << trail_;
        void* parked = host.globals_slot();
        ASSERT_NE(parked, nullptr) << trail_ << ": the globals are parked in the host";
        if (!globals_) globals_ = parked;
        EXPECT_EQ(parked, globals_) << trail_ << ": the block made at Startup";
        EXPECT_FALSE(library_in_memory()) << trail_;
        const auto* block = static_cast<const PluginGlobals*>(parked);
        EXPECT_EQ(block->filterCount, 1) << trail_;
        EXPECT_EQ(block->filterHandles[0], reinterpret_cast<HostFilterRef>(filter_)) << trail_;
        EXPECT_EQ(block->basicSuite, host.suites.table(kHostBasicSuiteName)) << trail_;

        counted("reload", [&] { return host.reload(); });
        ++tally_.reloads;
        EXPECT_EQ(last_, kHostNoErr) << trail_;
        EXPECT_TRUE(library_in_memory()) << trail_;
    }

    // Nothing reaches the plug-in once it is shut down: every message
    // answers an error and nothing changes.
    void after_shutdown()
    {
        simhost::SimHost& host = p_.host;
        const int art = fx::count_art(host.document());
        const std::size_t alerts = host.alerts.size();
        const std::size_t dialogs = host.dialog_manager().history().size();
        const int messages = dice_.between(1, 4);
        for (int i = 0; i < messages; ++i) {
            HostErr answer = kHostNoErr;
            switch (dice_.below(6)) {
            case 0: answer = host.startup(); break;
            case 1: answer = host.about(); break;
            case 2: host.user().press(simhost::kOkItem); answer = host.get_parameters(*filter_); break;
            case 3: answer = host.go(*filter_); break;
            case 4: answer = host.reload(); break;
            default: answer = host.menu(kHostUpdateSelector, *filter_); break;
            }
            EXPECT_EQ(answer, kHostCantErr) << trail_ << ", a message after Shutdown";
        }
        EXPECT_EQ(host.faults.calls("Basic.AcquireSuite"), 0) << trail_ << ": the plug-in ran after Shutdown";
        EXPECT_EQ(fx::count_art(host.document()), art) << trail_;
        EXPECT_EQ(host.alerts.size(), alerts) << trail_;
        EXPECT_EQ(host.dialog_manager().history().size(), dialogs) << trail_;
        EXPECT_FALSE(library_in_memory()) << trail_;
    }

    // A new document holding the label with its die selected, as the user
    // opens the next job.
    void fresh_label(bool selected = true)
    {
        p_.host.set_document(std::make_unique<simhost::Document>());
        fx::LabelSpec spec;
        spec.select = selected;
        fx::add_label(p_.host.document(), spec);
    }

    // Sends one top-level message and checks what every message keeps: the
    // suites it acquired (29 on the outermost entry, none for "SP Access",
    // and Shutdown's own acquisition of SP Blocks) all released, and no
    // block or handle left over.
    template <typename Send> void counted(const std::string& name, Send send)
    {
        simhost::SimHost& host = p_.host;
        trail_ += (trail_.empty() ? "" : ", ") + name;
        host.faults.clear();
        last_ = send();
        trail_ += "=" + std::to_string(last_);
        const bool access = name == "unload" || name == "reload" || name.rfind(kHostAccessCaller, 0) == 0;
        const int expected = access ? 0 : name == "shutdown" ? kSuites + 1 : kSuites;
        EXPECT_EQ(host.faults.calls("Basic.AcquireSuite"), expected) << trail_;
        EXPECT_EQ(host.faults.calls("Basic.ReleaseSuite"), expected) << trail_;
        EXPECT_EQ(host.suites.outstanding(), 0) << trail_;
        if (name != "shutdown") {
            EXPECT_EQ(host.memory.live_blocks(), std::vector<std::string>{"globals"}) << trail_;
            EXPECT_EQ(host.memory.live_handles(), filter_ && filter_->parameters ? 1u : 0u) << trail_;
        }
        host.faults.clear();
    }

    // Maybe plans a message to come from inside one of the suite calls that
    // the message about to be sent makes.
    void plan_nesting(const Points& points, int depth = 0)
    {
        if (points.empty() || depth >= kMaxNesting || !dice_.chance(depth == 0 ? 60 : 30)) return;
        const char* point = points[dice_.below(static_cast<int>(points.size()))];
        const int nth = dice_.between(1, 3);
        p_.host.faults.on_call(point, nth, [this, point, depth] { send_nested(point, depth + 1); });
    }

    // One of the messages the host may send while the plug-in handles
    // another (never Startup, Shutdown, Unload or Reload, which come only
    // between messages), itself perhaps with another inside it.
    void send_nested(const std::string& point, int depth)
    {
        simhost::SimHost& host = p_.host;
        ++nested_;
        ++tally_.nested[point];
        trail_ += " [in " + point + ": ";
        EXPECT_EQ(host.suites.outstanding(), kSuites) << trail_ << ": the outer message holds the suites";
        const int acquired = host.faults.calls("Basic.AcquireSuite");
        const int released = host.faults.calls("Basic.ReleaseSuite");
        HostMessageData header{};
        HostErr answer = kHostNoErr, expected = kHostNoErr;
        switch (dice_.below(7)) {
        case 0:
            trail_ += "about";
            plan_nesting(kDialogPoints, depth);
            answer = host.about();
            break;
        case 1: trail_ += "menu update"; answer = host.menu(kHostUpdateSelector, *filter_or_none()); break;
        case 2:
            trail_ += "menu go";
            plan_nesting(kErrorReportPoints, depth);
            answer = host.menu(kHostGoSelector, *filter_or_none());
            expected = kHostBadSelectionErr;
            break;
        case 3: trail_ += "SP Interface/Something"; answer = host.send(kHostInterfaceCaller, "Something", header); break;
        case 4: trail_ += "AI Filter/AI Other"; answer = host.send(kHostFilterCaller, "AI Other", header); break;
        case 5: trail_ += "AI Tool/AI Go"; answer = host.send("AI Tool", kHostGoSelector, header); break;
        default: trail_ += "SP Access/Flush"; answer = host.send(kHostAccessCaller, "Flush", header); break;
        }
        trail_ += "=" + std::to_string(answer) + "]";
        EXPECT_EQ(answer, expected) << trail_;
        EXPECT_EQ(host.faults.calls("Basic.AcquireSuite"), acquired) << trail_ << ": a nested entry acquires nothing";
        EXPECT_EQ(host.faults.calls("Basic.ReleaseSuite"), released) << trail_ << ": a nested exit releases nothing";
        EXPECT_EQ(host.suites.outstanding(), kSuites) << trail_;
    }

    // Startup's own nested messages come before the filter exists.
    simhost::Filter* filter_or_none()
    {
        static simhost::Filter none;
        return filter_ ? filter_ : &none;
    }

    testing_support::PluginHost p_;
    Dice dice_;
    simhost::Filter* filter_ = nullptr;
    void* globals_ = nullptr;
    bool last_run_ok_ = false;
    HostErr last_ = kHostNoErr;
    std::string trail_;
    Tally& tally_;
    int nested_ = 0; // messages sent inside others so far
};

TEST(MessageSequences, SuitesBalancedGlobalsKeptNothingLeftNothingAfterShutdown)
{
    Tally tally;
    for (int seed = 1; seed <= kSequences && !HasFailure(); ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Sequence(static_cast<uint32_t>(seed), tally).play();
    }
    if (HasFailure()) return;
    // The sequences really went where they were meant to go: messages came
    // from every place planned, the library went and came back, Go ran.
    for (const Points* points : {&kStartupPoints, &kDialogPoints, &kParameterPoints, &kGoPoints, &kAlertPoints,
                                 &kErrorReportPoints})
        for (const char* point : *points) EXPECT_GT(tally.nested[point], 0) << point;
    EXPECT_GT(tally.nested["the open dialog"], 0);
    EXPECT_GT(tally.reloads, kSequences);
    EXPECT_GT(tally.gos, kSequences);
}

} // namespace
