// AI Text Run: the characters, font size and paint of a text's runs.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "simhost/document/document_memory.h"
#include "simhost/document/text_data.h"
#include "simhost/host_call.h"
#include "simhost/suites/art_handles.h"
#include "simhost/suites/suite_tables.h"

namespace simhost {

namespace {

// A run's handle carries its text too, so it resolves here just as the handle of the text object
// does.
TextData* as_text(HostArtRef ref)
{
    Art* art = as_art(ref);
    return art ? live_text(*art) : nullptr;
}

// Run handles are art handles underneath: the art leads to its text, and the text then finds the
// run that belongs to that art.
TextRunData* as_run(HostTextRunRef ref)
{
    Art* art = as_art(ref);
    TextData* text = art ? live_text(*art) : nullptr;
    return text ? text->run(art) : nullptr;
}

// A call on the run the handle names; a handle that names no run of a live
// text is a bad parameter.
template <typename... Args, typename Act>
HostErr with_run(std::string_view op, std::tuple<const Args&...> shown, HostTextRunRef ref, Act&& act) noexcept
{
    // The run is looked up afresh from its handle on each call, because a TextRunData lives in a
    // vector and its address can change when InsertRun adds to it.
    return host_call(op, shown, [&] {
        TextRunData* run = as_run(ref);
        return run ? act(*run) : kHostBadParameterErr;
    });
}

HostErr HOST_API GetFirstRun(HostArtRef text_ref, HostTextRunRef* run)
{
    if (run) *run = nullptr;
    return host_call("TextRun.GetFirstRun", args(text_ref), [&] {
        TextData* text = as_text(text_ref);
        // The test for no runs has to come before front(), which is undefined on an empty vector.
        if (!run || !text || text->runs.empty()) return kHostBadParameterErr;
        *run = to_ref(text->runs.front().art);
        return kHostNoErr;
    });
}

// The run after run, or null after the last.
HostErr HOST_API GetNextRun(HostTextRunRef run_ref, HostTextRunRef* next)
{
    if (next) *next = nullptr;
    return with_run("TextRun.GetNextRun", args(run_ref), run_ref, [&](TextRunData& run) {
        if (!next) return kHostBadParameterErr;
        TextData& text = *run.art->text();
        // The position follows from the run's address, which works only because run is an element
        // of text.runs itself and not a copy. With two runs, the first gives index 0 and answers
        // the run at 1; the second gives 2 < 2, which is false, so next stays null and the call
        // still succeeds.
        const auto index = static_cast<std::size_t>(&run - text.runs.data());
        if (index + 1 < text.runs.size()) *next = to_ref(text.runs[index + 1].art);
        return kHostNoErr;
    });
}

// Puts a new run without characters in front of run_ref, with that run's font size, paint and
// font. For runs A and B and a run_ref of B, the index is 1 and the order becomes A, new, B.
HostErr HOST_API InsertRun(HostArtRef text_ref, HostTextRunRef run_ref, HostTextRunRef* new_run)
{
    if (new_run) *new_run = nullptr;
    return host_call("TextRun.InsertRun", args(text_ref, run_ref), [&] {
        if (!new_run) return kHostBadParameterErr;
        TextData* text = as_text(text_ref);
        TextRunData* run = as_run(run_ref);
        // Both handles may be valid and still name different texts; the index below has a meaning
        // only if the run lies in this text's own vector.
        if (!text || !run || run->art->text().get() != text) return kHostBadParameterErr;
        // The new run belongs where its text does.
        Document* document = text->object->document();
        if (!document) return kHostCantErr;
        if (!document->memory.fits(kNewArtBytes)) return kHostOutOfMemoryErr;
        const auto index = static_cast<std::size_t>(run - text->runs.data());
        Art& handle = document->make(kHostTextArt);
        // The new handle shares the text of its neighbour, which is how as_run later gets from the
        // handle to the text.
        handle.set_text(text->runs[index].art->text());
        // The neighbour's values are copied before the insert, which shifts the runs and may
        // reallocate them, leaving the run pointer stale.
        TextRunData made{&handle, "", run->font_size, run->paint, run->font};
        text->runs.insert(text->runs.begin() + static_cast<std::ptrdiff_t>(index), std::move(made));
        *new_run = to_ref(&handle);
        return kHostNoErr;
    });
}

HostErr HOST_API SetRunCharacters(HostTextRunRef run_ref, int32_t start, int16_t count, const char* characters)
{
    // The characters are shown by address: they need not end in a zero.
    const void* at = characters;
    return with_run("TextRun.SetRunCharacters", args(run_ref, start, count, at), run_ref, [&](TextRunData& run) {
        if (count < 0 || (count > 0 && !characters)) return kHostBadParameterErr;
        // A start equal to the length is allowed and appends; one past it would leave a gap.
        if (start < 0 || static_cast<std::size_t>(start) > run.characters.size()) return kHostBadParameterErr;
        // Everything from start on is replaced, not just count characters: "Hello" with start 2,
        // count 1 and "y" is cut to "He" and becomes "Hey". A count of 0 only cuts.
        run.characters.resize(static_cast<std::size_t>(start));
        run.characters.append(characters ? characters : "", static_cast<std::size_t>(count));
        return kHostNoErr;
    });
}

HostErr HOST_API SetRunCharacterCount(HostTextRunRef run_ref, int32_t count)
{
    // Every run has its end, so a count covers at least that.
    return with_run("TextRun.SetRunCharacterCount", args(run_ref, count), run_ref,
                    [&](TextRunData&) { return count < 1 ? kHostBadParameterErr : kHostNoErr; });
}

// The number of characters in the run, counting its end.
HostErr HOST_API GetRunCharacterCount(HostTextRunRef run_ref, int32_t* count)
{
    // The cap at INT32_MAX - 1 leaves room for the one added for the run's end. A run of 5
    // characters answers 6, an empty one 1.
    return with_run("TextRun.GetRunCharacterCount", args(run_ref), run_ref, [&](TextRunData& run) {
        if (!count) return kHostBadParameterErr;
        *count = static_cast<int32_t>(std::min<std::size_t>(run.characters.size(), INT32_MAX - 1)) + 1;
        return kHostNoErr;
    });
}

// The characters, zero-terminated, into a buffer of size bytes; longer runs
// are cut.
HostErr HOST_API GetRunCharacters(HostTextRunRef run_ref, char* characters, int32_t size)
{
    return with_run("TextRun.GetRunCharacters", args(run_ref, size), run_ref, [&](TextRunData& run) {
        if (!characters || size <= 0) return kHostBadParameterErr;
        // One byte is kept for the terminator: "Hello" into a size of 4 copies min(5, 3) = 3 bytes
        // and ends as "Hel". A size of 1 yields just the terminator.
        const std::size_t n = std::min(run.characters.size(), static_cast<std::size_t>(size - 1));
        std::memcpy(characters, run.characters.data(), n);
        characters[n] = '\0';
        return kHostNoErr;
    });
}

HostErr HOST_API GetRunFontSize(HostTextRunRef run_ref, HostReal* size)
{
    return with_run("TextRun.GetRunFontSize", args(run_ref), run_ref, [&](TextRunData& run) {
        if (!size) return kHostBadParameterErr;
        *size = run.font_size;
        return kHostNoErr;
    });
}

HostErr HOST_API SetRunFontSize(HostTextRunRef run_ref, HostReal size)
{
    return with_run("TextRun.SetRunFontSize", args(run_ref, size), run_ref, [&](TextRunData& run) {
        // The finite test is needed beside the comparison, since NaN <= 0 is false and would pass.
        if (!std::isfinite(size) || size <= 0) return kHostBadParameterErr;
        run.font_size = size;
        return kHostNoErr;
    });
}

HostErr HOST_API GetRunPaintStyle(HostTextRunRef run_ref, HostPathStyle* style)
{
    return with_run("TextRun.GetRunPaintStyle", args(run_ref), run_ref, [&](TextRunData& run) {
        if (!style) return kHostBadParameterErr;
        *style = run.paint;
        return kHostNoErr;
    });
}

HostErr HOST_API SetRunPaintStyle(HostTextRunRef run_ref, const HostPathStyle* style)
{
    return with_run("TextRun.SetRunPaintStyle", args(run_ref), run_ref, [&](TextRunData& run) {
        if (!style) return kHostBadParameterErr;
        // The whole record is replaced, so a caller who wants to change one part reads the style
        // with GetRunPaintStyle first.
        run.paint = *style;
        return kHostNoErr;
    });
}

} // namespace

const HostTextRunSuite* text_run_suite()
{
    static const HostTextRunSuite suite = {GetFirstRun,          GetNextRun,          InsertRun,
                                           SetRunCharacters,     SetRunCharacterCount, GetRunCharacterCount,
                                           GetRunCharacters,     GetRunFontSize,      SetRunFontSize,
                                           GetRunPaintStyle,     SetRunPaintStyle};
    return &suite;
}

} // namespace simhost
