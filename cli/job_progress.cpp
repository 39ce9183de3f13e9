/*
 * Turns calls seen in the host into progress reports and formats the counts and sizes they show.
 * watch_go hooks the move action and the drawing calls; step then estimates the copy number from
 * how many objects the document has made, and marks takes over at the first drawing call after
 * stepping began. The reports all pass through report, which does nothing without a progress
 * callback.
 */
#include "cli/job_progress.h"

#include <cstdio>

namespace tessarion_cli {

std::string with_thousands(long long n)
{
    std::string digits = std::to_string(n < 0 ? -n : n);
    // Works from the right so earlier positions stay valid: 1234567 becomes 1234,567 and then
    // 1,234,567.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
    return n < 0 ? "-" + digits : digits;
}

std::string size_text(std::uint64_t bytes)
{
    if (bytes < 1000) return std::to_string(bytes) + " bytes";
    static const char* units[] = {"KB", "MB", "GB", "TB"};
    double size = static_cast<double>(bytes) / 1000;
    int unit = 0;
    // Steps of 1000, not 1024, and the last unit takes whatever is left: 12345 bytes gives 12.3
    // KB.
    while (size >= 1000 && unit < 3) {
        size /= 1000;
        ++unit;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.1f %s", size, units[unit]);
    return text;
}

namespace {

std::string copy_text(long long done, long long copies)
{
    return "copy " + with_thousands(done) + (copies > 0 ? " of " + with_thousands(copies) : "");
}

} // namespace

void JobProgress::report(const std::string& stage, const std::string& detail, bool milestone)
{
    if (out_.progress) out_.progress(stage, detail, milestone);
}

void JobProgress::stage(const std::string& name) { report(name, "", true); }

void JobProgress::watch_go(simhost::SimHost& host, long long copies, bool distortion)
{
    // With nobody listening, no watches are set and the run carries no extra work.
    if (!out_.progress) return;
    copies_ = copies;
    distortion_ = distortion;
    // The move action is played once for each copy or row of copies;
    // each watch runs as a call begins.
    host.faults.watch("ActionManager.PlayActionEvent", [this, &host](int) { step(host.document()); });
    // What the marks make, and what the distortion does to every object.
    for (const char* drawing : {"Art.NewArt", "ShapeConstruction.NewRect", "ShapeConstruction.NewOval",
                                "TransformArt.TransformArt"})
        host.faults.watch(drawing, [this](int) {
            // Drawing before the first move is not a mark, and marking_ lets only the first one
            // after it report.
            if (stepping_ && !marking_) marks();
        });
}

void JobProgress::step(simhost::Document& document)
{
    const std::size_t made = document.objects_made();
    if (!stepping_) {
        stepping_ = true;
        made_before_ = made;
        report("stepping", copy_text(1, copies_), true);
        return;
    }
    // The watch runs before the move, so the second call sees what the first copy made. With 100
    // objects at the first call and 140 at the second, a copy is 40 objects and done is 2; at 180
    // it is 3.
    if (made_per_copy_ == 0) made_per_copy_ = made - made_before_;
    // Still nothing made: leave before dividing by zero, and try again at the next call.
    if (made_per_copy_ == 0) return;
    long long done = 1 + static_cast<long long>((made - made_before_) / made_per_copy_);
    if (copies_ > 0 && done > copies_) done = copies_;
    report("stepping", copy_text(done, copies_), false);
}

void JobProgress::marks()
{
    marking_ = true;
    // The last estimate may have stopped short, so the count is closed at its full number first.
    if (copies_ > 0) report("stepping", copy_text(copies_, copies_), false);
    report(distortion_ ? "marks and distortion" : "marks", "", true);
}

void JobProgress::writing(const std::filesystem::path& file, std::uint64_t bytes)
{
    report("writing " + file.string(), size_text(bytes), false);
}

void JobProgress::written(const std::filesystem::path& file, std::uint64_t bytes)
{
    report("writing " + file.string(), size_text(bytes), true);
}

} // namespace tessarion_cli
