// The document's memory budget: every operation that adds art answers
// out-of-memory when what it adds does not fit, and leaves the document as
// it was; with room it does its work.
#include <functional>

#include "simhost/document/document_memory.h"
#include "simhost/document/text_data.h"
#include "tests/document/doc_test_util.h"

namespace fx = simhost::fixtures;
using simhost::Art;

namespace {

HostArtRef ref(Art* art) { return reinterpret_cast<HostArtRef>(art); }

// The result is only compared with an earlier count of the same layer, so what matters is that
// objects added there change it, not the exact number.
std::size_t objects_on_layer(simhost::Document& doc)
{
    std::size_t count = 0;
    simhost::Document::for_each_in(*doc.current_layer().root, [&](Art&) { ++count; });
    return count;
}

// One add runs twice on the same fixture, first with too little room and then with no limit, so it
// must be repeatable and keep nothing between calls.
struct Operation {
    const char* name;
    // Adds art to the document the fixture made; answers the host's code.
    std::function<HostErr(simhost::Document&, Art& path, Art& text)> add;
};

} // namespace

TEST(DocumentMemoryBudget, EveryOperationThatAddsArtAnswersOutOfMemoryWhenItDoesNotFit)
{
    const Operation operations[] = {
        {"NewArt path",
         [](simhost::Document&, Art&, Art&) {
             HostArtRef made = nullptr;
             // The new object's reference is dropped; the test judges by the code and by the
             // document's counts.
             return simhost::art_suite()->NewArt(kHostPathArt, kHostPlaceAboveAll, nullptr, &made);
         }},
        {"NewArt text",
         [](simhost::Document&, Art&, Art&) {
             HostArtRef made = nullptr;
             return simhost::art_suite()->NewArt(kHostTextArt, kHostPlaceAboveAll, nullptr, &made);
         }},
        {"NewRect",
         [](simhost::Document&, Art&, Art&) {
             HostArtRef made = nullptr;
             return simhost::shape_construction_suite()->NewRect(10, 0, 0, 10, false, &made);
         }},
        {"NewOval",
         [](simhost::Document&, Art&, Art&) {
             HostArtRef made = nullptr;
             return simhost::shape_construction_suite()->NewOval(10, 0, 0, 10, false, &made);
         }},
        {"SetPathSegmentCount",
         [](simhost::Document&, Art& path, Art&) { return simhost::path_suite()->SetPathSegmentCount(ref(&path), 1000); }},
        {"InsertRun",
         [](simhost::Document&, Art&, Art& text) {
             HostTextRunRef first = nullptr, made = nullptr;
             // Finding the run only reads, so it must succeed even under the tight budget; the
             // insertion alone is what may be refused.
             EXPECT_EQ(simhost::text_run_suite()->GetFirstRun(ref(&text), &first), kHostNoErr);
             return simhost::text_run_suite()->InsertRun(ref(&text), first, &made);
         }},
    };
    for (const auto& operation : operations) {
        // A fresh host for each operation keeps the budget, the refusal mark and added art from
        // reaching the next one.
        simhost::SimHost host;
        simhost::Document& doc = host.document();
        Art& path = fx::add_rect(doc, {0, 10, 10, 0});
        Art& text = fx::add_text(doc);
        // Room for a little, but not for what the operation adds.
        doc.memory.set_budget(doc.memory.in_use() + simhost::kArtBytes / 2);
        const std::size_t objects = objects_on_layer(doc), in_use = doc.memory.in_use();
        const std::size_t segments = path.segments.size(), runs = text.text()->runs.size();

        EXPECT_EQ(operation.add(doc, path, text), kHostOutOfMemoryErr) << operation.name;
        EXPECT_EQ(objects_on_layer(doc), objects) << operation.name;
        // A refused operation must not leave its bytes counted, or the room would shrink with each
        // failure.
        EXPECT_EQ(doc.memory.in_use(), in_use) << operation.name;
        // Changing segments or runs adds no object, so the object count would miss a half-done
        // edit; these two sizes catch it.
        EXPECT_EQ(path.segments.size(), segments) << operation.name;
        EXPECT_EQ(text.text()->runs.size(), runs) << operation.name;
        EXPECT_TRUE(doc.memory.refused()) << operation.name;

        // Repeating the call on the same objects without a limit shows that the refusal came from
        // the budget and not from bad arguments, and that the objects still work afterwards.
        doc.memory.set_budget(simhost::DocumentMemory::kNoBudget);
        EXPECT_EQ(operation.add(doc, path, text), kHostNoErr) << operation.name;
        // What was added must be charged, or later operations would be measured against too low a
        // total.
        EXPECT_GT(doc.memory.in_use(), in_use) << operation.name;
    }
}

TEST(DocumentMemoryBudget, CuttingAPathNeedsNoRoom)
{
    simhost::SimHost host;
    simhost::Document& doc = host.document();
    Art& path = fx::add_rect(doc, {0, 10, 10, 0});
    // The limit equals what is in use, so there are zero bytes to spare and even a small temporary
    // charge would be refused.
    doc.memory.set_budget(doc.memory.in_use());
    EXPECT_EQ(simhost::path_suite()->SetPathSegmentCount(ref(&path), 2), kHostNoErr);
    EXPECT_EQ(path.segments.size(), 2u);
    // The success code alone would not show a charge that was refused on the way; this does.
    EXPECT_FALSE(doc.memory.refused());
}
