/*
 * Builds the one-line account of a job from its accepted record: layout, die size, gaps, marks,
 * distortion, then where the values came from. marks_on gathers a phrase for each mark that is
 * switched on, and entry_of turns a popup's stored index into the entry's text. Lengths go through
 * ShownValues, and the finished string is returned for the caller to print.
 */
#include "cli/job_summary.h"

#include <vector>

#include "cli/dialog_fields.h"

namespace tessarion_cli {

namespace {

// The text of the popup entry the field holds.
std::string entry_of(const JobRecord& record, std::string_view name)
{
    // The result is dereferenced unchecked, so name must be a popup in the dialog's field table.
    const DialogField& field = *find_field(name);
    const long long index = record.integer(name);
    // An index outside the popup's entries is shown as a number, such as "#7", instead of reading
    // past the list.
    if (index < 0 || static_cast<std::size_t>(index) >= field.entries.size()) return "#" + std::to_string(index);
    return std::string(field.entries[static_cast<std::size_t>(index)]);
}

std::vector<std::string> marks_on(const JobRecord& r)
{
    // For the popups tested here index 0 means off, so a mark gets a phrase once its index is
    // anything else.
    std::vector<std::string> marks;
    if (r.integer("BearerBarsOn") != 0) marks.push_back("bearer bars " + entry_of(r, "BearerBarsOn"));
    if (r.integer("RegMarksList") != 0) {
        std::string reg = "registration marks " + entry_of(r, "RegMarksList") + ", ";
        // With alignment entry 2 the mark count is left out of the phrase; the other alignments
        // read as count, then entry.
        if (r.integer("RegMarksAlign") == 2) reg += "In Gaps";
        else reg += std::to_string(r.integer("RegMarks")) + " " + entry_of(r, "RegMarksAlign");
        marks.push_back(reg);
    }
    if (r.integer("CMPosition") != 0) marks.push_back("cut marks " + entry_of(r, "CMPosition"));
    if (r.flag("RunningLinesOn")) marks.push_back("running lines");
    if (r.flag("ShadowOn")) marks.push_back("shadows");
    if (r.integer("ColorsList") != 0) marks.push_back("colors list " + entry_of(r, "ColorsList"));
    if (r.integer("LabelSide") != 0)
        marks.push_back("job info " + entry_of(r, "LabelSide") + " in " + entry_of(r, "LabelColor") + " \"" +
                        r.text("Label") + "\"");
    return marks;
}

} // namespace

std::string job_summary(const JobRecord& r, const ShownValues& shown, double die_width, double die_height,
                        const JobSources& sources)
{
    // The gaps' names cross over: AroundGap separates the columns and AcrossGap the rows. Swapping
    // them to match the quantities would misreport the job.
    std::string line = "job: " + std::to_string(r.integer("AcrossQuantity")) + " across × " + std::to_string(r.integer("AroundQuantity")) +
           " around of a " + shown.length(die_width) + " × " + shown.length(die_height) + " die, gaps " +
           shown.length(r.real("AroundGap")) + " between columns and " + shown.length(r.real("AcrossGap")) +
           " between rows; ";
    const auto marks = marks_on(r);
    if (marks.empty()) line += "no marks";
    for (std::size_t i = 0; i < marks.size(); ++i) line += (i ? ", " : "") + marks[i];
    line += r.flag("DistortionOn") ? "; distortion " + short_number(r.real("DistortionAmt")) + " %" : "; no distortion";
    line += "; from " + sources.start;
    if (sources.settings) line += ", then " + sources.settings->string();
    if (sources.sets) line += ", then " + std::to_string(sources.sets) + " --set";
    return line;
}

} // namespace tessarion_cli
