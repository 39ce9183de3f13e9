#include "cli/host_refusals.h"

#include <algorithm>
#include <map>
#include <string_view>

namespace tessarion_cli {

namespace {

struct NormalAnswer {
    std::string_view op;
    HostErr code;
};

// The answers the host gives in a run that goes as it should, found by
// running every scenario of the tests and the bundled example with the
// refusals counted.  Only these: a preference get the plug-in makes for
// every field when it first makes its record, which answers not-found for
// a key never stored (the first run with a preferences file, a field added
// since); the field keeps its default and the dialog shows it.
//
// Left out on purpose:
// - The ends of lists (the n-th swatch, entry or item past the last) answer
//   a null or -1 value in place of an error, so they are never counted.
// - The bounds of an empty group answer kHostCantErr.  The tractor bearer
//   bars leave two empty groups in the document, and the distortion stops at
//   the first of them, so every object after it keeps its size: a plate the
//   user must hear of.
constexpr NormalAnswer kNormalAnswers[] = {
    {"Preference.GetBooleanPreference", kHostNotFoundErr},
    {"Preference.GetIntegerPreference", kHostNotFoundErr},
    {"Preference.GetRealPreference", kHostNotFoundErr},
    {"Preference.GetStringPreference", kHostNotFoundErr},
};

// Names shown in a message before the rest are only counted.
constexpr std::size_t kNamesShown = 6;

constexpr const char* during(JobPhase phase)
{
    switch (phase) {
    case JobPhase::startup: return "during start-up";
    case JobPhase::dialog: return "in the dialog";
    case JobPhase::go: return "during Go";
    case JobPhase::readback: return "while the dialog was read back after Go";
    case JobPhase::shutdown: return "during shut-down";
    }
    return "";
}

std::string_view bare_name(std::string_view op)
{
    const auto dot = op.find('.');
    return dot == std::string_view::npos ? op : op.substr(dot + 1);
}

std::string calls(long long n) { return std::to_string(n) + (n == 1 ? " call" : " calls"); }

} // namespace

bool is_normal_answer(const simhost::Refusal& refusal)
{
    return std::any_of(std::begin(kNormalAnswers), std::end(kNormalAnswers), [&](const NormalAnswer& normal) {
        return normal.op == refusal.op && normal.code == refusal.code;
    });
}

std::vector<simhost::Refusal> unexpected_refusals(const std::vector<simhost::Refusal>& refused)
{
    std::vector<simhost::Refusal> out;
    std::copy_if(refused.begin(), refused.end(), std::back_inserter(out),
                 [](const simhost::Refusal& r) { return !is_normal_answer(r); });
    return out;
}

std::string refusals_text(const std::vector<simhost::Refusal>& refused, JobPhase phase)
{
    if (refused.empty()) return {};
    std::map<std::string, long long> by_op; // every code of an operation together
    std::map<std::string_view, int> suites_with_name;
    long long total = 0;
    for (const auto& r : refused) {
        if (by_op[r.op] == 0) ++suites_with_name[bare_name(r.op)];
        by_op[r.op] += r.count;
        total += r.count;
    }
    std::vector<std::pair<std::string, long long>> ops(by_op.begin(), by_op.end());
    std::stable_sort(ops.begin(), ops.end(), [](const auto& a, const auto& b) { return a.second > b.second; });

    std::string names;
    for (std::size_t i = 0; i < ops.size() && i < kNamesShown; ++i) {
        const auto& [op, count] = ops[i];
        if (i) names += ", ";
        names += suites_with_name[bare_name(op)] > 1 ? op : std::string(bare_name(op));
        names += " \u00d7" + std::to_string(count);
    }
    if (ops.size() > kNamesShown) names += " and " + std::to_string(ops.size() - kNamesShown) + " more";
    return "the host refused " + calls(total) + " " + during(phase) + " (" + names + ")";
}

} // namespace tessarion_cli
