// The mark layouts called directly: a job record behind a handle, a die, and
// a way to tell the marks on the document apart.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "params/step_params.h"
#include "simhost/suites/suite_tables.h"
#include "tests/marks/marks_fixture.h"

namespace layout_testing {

// A 1 × 1 job with every mark off, 9-point bars.
inline StepParams quiet_job()
{
    StepParams p;
    std::memset(&p, 0, sizeof p);
    p.AroundQuantity = 1;
    p.AcrossQuantity = 1;
    p.BBWidth = 9;
    p.RegMarksWeight = 0.3f;
    p.CMWidth = 12;
    p.CMWeight = 0.5f;
    p.RunningLinesWeight = 0.25f;
    p.ShadowWidth = 2;
    p.LabelSize = 8;
    return p;
}

// The record behind a parameter handle, as the host holds it.
struct JobHandle {
    StepParams record;
    StepParams* block = &record;
    HostHandle handle() { return reinterpret_cast<HostHandle>(&block); }
};

// What a mark path is, from its outline and style.
inline std::string kind_of(const simhost::Art& path)
{
    const HostPathStyle& s = path.style;
    const bool is_white = s.fill.color.kind == kHostFourColor && testing_support::same_color(s.fill.color, testing_support::white());
    if (path.type == kHostGroupArt) return "group";
    if (path.type == kHostTextArt) return "text";
    if (path.segments.size() == 4 && !path.segments[0].corner) return "circle";
    if (path.segments.size() == 4) return is_white ? "square" : s.clip ? "outline" : "bar";
    if (path.segments.size() == 2 && !s.fill_paint) return "ruled";
    if (path.segments.size() == 2) return is_white ? "shadow" : "line";
    return "other";
}

inline std::vector<std::string> kinds(const std::vector<simhost::Art*>& objects)
{
    std::vector<std::string> out;
    for (const simhost::Art* art : objects) out.push_back(kind_of(*art));
    return out;
}

// The centres of the white squares (the inset and centered registration
// targets), in stacking order.
inline std::vector<HostPoint> target_centres(const std::vector<simhost::Art*>& objects)
{
    std::vector<HostPoint> out;
    for (const simhost::Art* art : objects)
        if (kind_of(*art) == "square") {
            const HostRect box = testing_support::outline_box(*art);
            out.push_back({(box.left + box.right) / 2, (box.top + box.bottom) / 2});
        }
    return out;
}

// What a text object says, all its runs in reading order, as the host's
// Text Run suite reads it.
inline std::string text_of(simhost::Art& text)
{
    const HostTextRunSuite* runs = simhost::text_run_suite();
    std::string all;
    HostTextRunRef run = nullptr;
    if (runs->GetFirstRun(reinterpret_cast<HostArtRef>(&text), &run)) return all;
    while (run) {
        char characters[256] = {};
        if (runs->GetRunCharacters(run, characters, sizeof characters)) break;
        all += characters;
        if (runs->GetNextRun(run, &run)) break;
    }
    return all;
}

// The paint of a text object's first run.
inline HostPathStyle first_run_paint(simhost::Art& text)
{
    const HostTextRunSuite* runs = simhost::text_run_suite();
    HostPathStyle paint{};
    HostTextRunRef run = nullptr;
    if (!runs->GetFirstRun(reinterpret_cast<HostArtRef>(&text), &run)) runs->GetRunPaintStyle(run, &paint);
    return paint;
}

} // namespace layout_testing
