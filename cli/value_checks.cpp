/*
 * Checks an accepted job in two independent ways. value_problems tests popup indexes and finite
 * numbers for the whole dialog, then the ranges of quantities, gaps and the marks that are
 * switched on, and gathers one line per failing field. object_bound_problem estimates how many
 * objects the job makes and compares that with the limit. Both take the state of the marks from
 * MarksOn.
 */
#include "cli/value_checks.h"

#include <cmath>
#include <set>

#include "cli/dialog_fields.h"

namespace tessarion_cli {

namespace {

// The marks' switches, as the plug-in's layout reads them.
struct MarksOn {
    // BearerBarsOn is a mode, not a plain switch: 2 sets both bars and tractor, 3 sets both bars
    // and horizontal, so the checks for bars apply to those modes too.
    explicit MarksOn(const JobRecord& r)
        : bars(r.integer("BearerBarsOn") != 0), tractor(r.integer("BearerBarsOn") == 2),
          horizontal(r.integer("BearerBarsOn") == 3), reg_marks(r.integer("RegMarksList") != 0),
          in_gaps(r.integer("RegMarksAlign") == 2), cut_marks(r.integer("CMPosition") != 0),
          running_lines(r.flag("RunningLinesOn")), shadows(r.flag("ShadowOn")), distortion(r.flag("DistortionOn")),
          job_info(r.integer("LabelSide") != 0), colors(r.integer("ColorsList") != 0)
    {
    }
    bool bars, tractor, horizontal, reg_marks, in_gaps, cut_marks, running_lines, shadows, distortion, job_info, colors;
};

// Collects refusals for one record. It keeps references to the record and the formatter, so both
// must outlive it, and each name passed in must be one that find_field knows, because the result
// is dereferenced unchecked.
class Checks {
public:
    Checks(const JobRecord& record, const ShownValues& shown) : record_(record), shown_(shown) {}

    void at_least(std::string_view name, double least, const std::string& when = {})
    {
        const double v = record_.number(name);
        // Written as a negated comparison so that NaN, which compares false with everything, is
        // refused. Infinity passes here and is left to finite().
        if (!(v >= least)) refuse(name, when, "at least " + short_number(least));
    }
    void greater_than_zero(std::string_view name, const std::string& when)
    {
        const double v = record_.number(name);
        // Stricter than at_least: zero, NaN and infinity are all refused.
        if (!(std::isfinite(v) && v > 0)) refuse(name, when, "greater than 0");
    }
    void between(std::string_view name, double low, double high, const std::string& when)
    {
        const DialogField& field = *find_field(name);
        const double v = record_.number(name);
        // Both ends are accepted, so a distortion of exactly 50 or 150 passes, and NaN fails as in
        // at_least.
        if (!(v >= low && v <= high))
            refuse(name, when, "from " + shown_.value(field, low) + " to " + shown_.value(field, high));
    }
    void finite(std::string_view name)
    {
        if (!std::isfinite(record_.real(name))) refuse(name, {}, "a finite number");
    }
    // An enumeration holds the index of one of its popup's entries.
    void entry(const DialogField& field)
    {
        const long long v = record_.integer(field.name);
        // A popup with three entries accepts 0, 1 and 2. An empty entry list accepts nothing.
        if (v >= 0 && static_cast<std::size_t>(v) < field.entries.size()) return;
        std::string entries;
        for (std::size_t i = 0; i < field.entries.size(); ++i)
            entries += (i ? ", " : "") + std::to_string(i) + " " + std::string(field.entries[i]);
        refuse(field.name, {}, "one of " + entries);
    }

    std::vector<std::string> problems;

private:
    // One line per field: the first rule it fails.
    void refuse(std::string_view name, const std::string& when, const std::string& accepted)
    {
        // The same field can be checked for several marks: BBWidth of 0 with bearer bars and
        // registration marks both on is reported once, for the bearer bars, since that check comes
        // first.
        if (!refused_.insert(std::string(name)).second) return;
        const DialogField& field = *find_field(name);
        const std::string value = field.kind == FieldItem::Number ? shown_.value(field, record_.number(name))
                                                                  : std::to_string(record_.integer(name));
        problems.push_back(std::string(name) + " (" + std::string(field.row) + ") is " + value + "; " +
                           (when.empty() ? "" : "with " + when + " on ") + "it must be " + accepted);
    }

    const JobRecord& record_;
    const ShownValues& shown_;
    std::set<std::string> refused_;
};

} // namespace

std::vector<std::string> value_problems(const JobRecord& record, const ShownValues& shown)
{
    // The general pass comes before the ranges, so a field that holds NaN is reported as not
    // finite and its later range failure is dropped.
    Checks check(record, shown);
    // What a corrupt settings or preferences file could hold.
    for (const auto& field : dialog_fields()) {
        if (field.kind == FieldItem::Popup) check.entry(field);
        if (field.kind == FieldItem::Number && !field.whole) check.finite(field.name);
    }
    const MarksOn on(record);

    // These four hold for every job, whatever marks are on. A gap of 0 is accepted, a quantity of
    // 0 is not.
    check.at_least("AcrossQuantity", 1);
    check.at_least("AroundQuantity", 1);
    check.at_least("AroundGap", 0);
    check.at_least("AcrossGap", 0);
    // From here on a range is tested only if its mark is on: a cut mark width of 0 is no problem
    // while CMPosition is 0.
    if (on.bars) check.greater_than_zero("BBWidth", "bearer bars");
    if (on.tractor) check.greater_than_zero("RegMarksWeight", "tractor bearer bars");
    if (on.reg_marks) {
        check.greater_than_zero("BBWidth", "registration marks");
        check.greater_than_zero("RegMarksWeight", "registration marks");
        // In Gaps puts one mark in every gap and sets the count itself.
        if (!on.in_gaps) check.between("RegMarks", 1, 100, "registration marks");
    }
    if (on.cut_marks) {
        check.greater_than_zero("CMWidth", "cut marks");
        check.greater_than_zero("CMWeight", "cut marks");
    }
    if (on.running_lines) check.greater_than_zero("RunningLinesWeight", "running lines");
    if (on.shadows) check.greater_than_zero("ShadowWidth", "shadows");
    if (on.distortion) check.between("DistortionAmt", 50, 150, "the distortion");
    if (on.job_info) check.greater_than_zero("LabelSize", "the job info");
    if (on.colors) {
        check.greater_than_zero("LabelSize", "the colors list");
        // The chips of the Offset list are as wide as a bar.
        if (!on.horizontal && record.integer("ColorsList") == 2) check.greater_than_zero("BBWidth", "the colors list");
    }
    return check.problems;
}

std::string object_bound_problem(const JobRecord& record, const PlateSize& size, std::uint64_t max_objects)
{
    // Long doubles: counts of up to 2^31 each way times the label's objects.
    const long double across = static_cast<long double>(record.integer("AcrossQuantity"));
    const long double around = static_cast<long double>(record.integer("AroundQuantity"));
    const long double copies = across * around;
    long double objects = copies * static_cast<long double>(size.label_objects);
    std::string strokes;
    if (MarksOn(record).tractor) {
        // A chevron of two strokes every 4.5 pt down each bar, bar ends
        // included.
        const long double height = size.die_height + (around - 1) * (size.die_height + record.real("AcrossGap"));
        // The height is one die plus a die and a gap for each further row. With a die of 90 pt, a
        // gap of 9 and 3 rows it is 90 + 2 × 99 = 288; a BBHeight of 9 at both ends makes the
        // length 306.
        const long double length = height + 2 * static_cast<long double>(record.real("BBHeight"));
        // The 1 added counts the chevron at the start: 306 / 4.5 = 68, so 69 chevrons. A negative
        // length, which negative values in the record could give, counts as none.
        const long double chevrons = length >= 0 ? std::floor(length / 4.5L) + 1 : 0;
        // Two bars of two strokes per chevron, so 69 chevrons add 276 objects.
        const long double tractor = 2 * 2 * chevrons;
        objects += tractor;
        strokes = " and " + short_number(static_cast<double>(tractor)) + " strokes of tractor bars";
    }
    // A job that exactly meets the bound is allowed. The figures are narrowed to double only for
    // the message, so the comparison keeps the full precision.
    if (objects <= static_cast<long double>(max_objects)) return {};
    return "the job makes " + short_number(static_cast<double>(across)) + " × " + short_number(static_cast<double>(around)) +
           " copies (AcrossQuantity × AroundQuantity) of the label's " + std::to_string(size.label_objects) +
           " objects" + strokes + ": " + short_number(static_cast<double>(objects)) + " objects, more than the " +
           std::to_string(max_objects) + " allowed; --max-objects N raises the bound";
}

} // namespace tessarion_cli
