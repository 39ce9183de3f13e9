// Copies made by Move with copy share their source's segments: what the
// suites answer for every copy is bit for bit what moving the segments one
// step at a time gives, and a write to one object never reaches another.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>
#include <functional>
#include <string>
#include <vector>

#include "simhost/document/bounds_cache.h"
#include "simhost/document/document_memory.h"
#include "tests/document/doc_test_util.h"

namespace fx = simhost::fixtures;
using simhost::Art;
using simhost::to_ref;

namespace {

using Segments = std::vector<HostPathSegment>;

HostActionKey key(const char* k) { return static_cast<HostActionKey>(HOST_FOURCC(k[0], k[1], k[2], k[3])); }

void move_with_copy(HostReal dh, HostReal dv)
{
    const HostActionManagerSuite& actions = *simhost::action_manager_suite();
    HostActionParamsRef params = nullptr;
    ASSERT_EQ(actions.NewActionParams(&params), kHostNoErr);
    actions.SetActionReal(params, key("hozn"), dh);
    actions.SetActionReal(params, key("vtcl"), dv);
    actions.SetActionBoolean(params, key("copy"), 1);
    actions.SetActionBoolean(params, key("objt"), 1);
    actions.SetActionBoolean(params, key("patn"), 0);
    ASSERT_EQ(actions.PlayActionEvent("adobe_move", kHostActionDialogOff, params), kHostNoErr);
    ASSERT_EQ(actions.DeleteActionParams(params), kHostNoErr);
}

// The segments as the plug-in reads them.
Segments read(Art& path)
{
    int16_t count = 0;
    EXPECT_EQ(simhost::path_suite()->GetPathSegmentCount(to_ref(&path), &count), kHostNoErr);
    Segments segments(static_cast<std::size_t>(count));
    EXPECT_EQ(simhost::path_suite()->GetPathSegments(to_ref(&path), 0, count, segments.data()), kHostNoErr);
    return segments;
}

bool same_bits(const Segments& a, const Segments& b)
{
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof a[0]) == 0);
}

// m applied to every point in float, as a host transforming in place does.
void apply_in_float(Segments& segments, const HostMatrix& m)
{
    for (HostPathSegment& s : segments)
        for (HostPoint* p : {&s.p, &s.in, &s.out}) {
            const HostReal h = p->h, v = p->v;
            p->h = m.a * h + m.c * v + m.tx;
            p->v = m.b * h + m.d * v + m.ty;
        }
}

// A curve whose coordinates round differently at every step.
Art& awkward_curve(simhost::Document& doc)
{
    return fx::add_curve(doc, {0.1f, 1.0f / 3}, {2.7f, 0.3f}, {5.9f, 7.0f / 3}, {9.99f, 0.7f});
}

// Within a coordinate's float rounding at each of steps transforms: each
// step in place rounds once (half a unit in the last place of the largest
// coordinate on the way, at most), the composed read once more.
bool within_rounding(const Segments& a, const Segments& b, int steps, float largest)
{
    if (a.size() != b.size()) return false;
    const float tolerance = 0.5f * static_cast<float>(steps + 1) * std::numeric_limits<float>::epsilon() * largest;
    for (std::size_t i = 0; i < a.size(); ++i)
        for (auto [p, q] : {std::pair{a[i].p, b[i].p}, std::pair{a[i].in, b[i].in}, std::pair{a[i].out, b[i].out}})
            if (std::fabs(p.h - q.h) > tolerance || std::fabs(p.v - q.v) > tolerance) return false;
    return true;
}

float largest_coordinate(const Segments& segments)
{
    float largest = 1;
    for (const HostPathSegment& s : segments)
        for (HostPoint p : {s.p, s.in, s.out}) largest = std::max({largest, std::fabs(p.h), std::fabs(p.v)});
    return largest;
}

// A curve named "curve", copied, and the copy copied again: the three
// objects the edits below are tried on, one at a time.
struct CopiedTwice {
    static constexpr const char* kNames[] = {"the original", "a copy copied again", "the last copy"};
    simhost::SimHost host;
    Art* objects[3] = {};

    CopiedTwice()
    {
        Art& original = fx::select(awkward_curve(host.document()));
        original.set_name("curve");
        move_with_copy(20, 0);
        move_with_copy(20, 0);
        Art& last = *doc_test::selected()[0];
        objects[0] = &original;
        objects[1] = last.prev;
        objects[2] = &last;
    }
};

// Copies stepped from the last copy, as the plug-in makes a grid: along a
// short chain each copy reads bit for bit what moving its segments one step
// at a time gives; past it, through the chain's composed matrix, the same
// within float rounding.
TEST(SharedCopies, EveryCopyOfAGridReadsItsSegmentsMovedOneStepAtATime)
{
    simhost::SimHost host;
    simhost::Document& doc = host.document();
    Art& original = fx::select(awkward_curve(doc));
    Segments expected = read(original);
    std::vector<Art*> copies;
    const HostMatrix moves[] = {{1, 0, 0, 1, 209.3f, 0}, {1, 0, 0, 1, -1883.7f, 109.7f}};
    constexpr int kExact = static_cast<int>(simhost::PathSegments::kExactSteps);
    float largest = largest_coordinate(expected);
    int exact_past_chain = 0;
    for (int k = 1; k <= 3 * kExact; ++k) {
        const HostMatrix& m = moves[k % 10 == 0];
        move_with_copy(m.tx, m.ty);
        apply_in_float(expected, m);
        largest = std::max(largest, largest_coordinate(expected));
        const std::vector<Art*> now = doc_test::selected();
        ASSERT_EQ(now.size(), 1u);
        copies.push_back(now[0]);
        if (k <= kExact) {
            EXPECT_TRUE(same_bits(read(*now[0]), expected)) << "copy " << k;
        } else {
            EXPECT_TRUE(within_rounding(read(*now[0]), expected, k, largest)) << "copy " << k;
            exact_past_chain += same_bits(read(*now[0]), expected);
        }
    }
    int sharing = 0;
    for (Art* copy : copies) sharing += copy->segments.shared();
    EXPECT_EQ(sharing, 3 * kExact); // every copy shares, however long its chain
    EXPECT_LT(exact_past_chain, 2 * kExact); // the curve rounds differently, or this test shows nothing
    EXPECT_TRUE(within_rounding(read(*copies.back()), expected, 3 * kExact, largest));
}

// An edit of a source after its copy, or of a copy, reaches that object
// alone: its segments and its bounds change, the other's stay.
TEST(SharedCopies, AnEditOfASourceOrACopyReachesNoOtherObject)
{
    struct Edit {
        const char* name;
        std::function<HostErr(Art&)> apply;
    };
    const HostPathSegment corner{{50, 50}, {50, 50}, {50, 50}, true};
    const HostMatrix scale{1, 0, 0, 3, 0, -2};
    const Edit edits[] = {
        {"SetPathSegments", [&](Art& a) { return simhost::path_suite()->SetPathSegments(to_ref(&a), 1, 1, &corner); }},
        {"SetPathSegmentCount", [](Art& a) { return simhost::path_suite()->SetPathSegmentCount(to_ref(&a), 5); }},
        {"DeletePathSegments", [](Art& a) { return simhost::path_suite()->DeletePathSegments(to_ref(&a), 0, 1); }},
        {"TransformArt",
         [&](Art& a) { return simhost::transform_art_suite()->TransformArt(to_ref(&a), &scale, 1, kHostTransformObjects); }},
    };
    const auto& targets = CopiedTwice::kNames;
    for (const Edit& edit : edits)
        for (int target = 0; target < 3; ++target) {
            SCOPED_TRACE(std::string(edit.name) + " on " + targets[target]);
            const CopiedTwice copied;
            const auto& objects = copied.objects;
            ASSERT_TRUE(objects[2]->segments.shared());
            Art& edited = *objects[target];
            const simhost::BoundsKeptForMessage message; // bounds kept, as during a Go
            HostRect before{};
            ASSERT_EQ(simhost::art_suite()->GetArtBounds(to_ref(&edited), &before), kHostNoErr);
            std::vector<Segments> was;
            for (Art* object : objects) was.push_back(read(*object));
            ASSERT_EQ(edit.apply(edited), kHostNoErr);
            for (int i = 0; i < 3; ++i) EXPECT_EQ(same_bits(read(*objects[i]), was[i]), i != target) << targets[i];
            HostRect after{};
            ASSERT_EQ(simhost::art_suite()->GetArtBounds(to_ref(&edited), &after), kHostNoErr);
            EXPECT_NE(std::memcmp(&before, &after, sizeof before), 0);
        }
}

// The distortion transforms every object by a matrix of its own: over
// copies that share, each reads its own moves and then its own scale.
TEST(SharedCopies, ADistortionOverSharedCopiesTransformsEachAsIfItWereItsOwn)
{
    simhost::SimHost host;
    simhost::Document& doc = host.document();
    fx::select(awkward_curve(doc));
    std::vector<Segments> expected = {read(*doc_test::selected()[0])};
    for (int k = 1; k < 20; ++k) {
        move_with_copy(13.1f, 7.3f);
        expected.push_back(expected.back());
        apply_in_float(expected.back(), {1, 0, 0, 1, 13.1f, 7.3f});
    }
    std::vector<Art*> objects = doc_test::matching(kHostPathArt, 0, 0);
    ASSERT_EQ(objects.size(), expected.size());
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const HostMatrix m{1, 0, 0, 0.99f, 0, 0.37f * static_cast<HostReal>(i)};
        ASSERT_EQ(simhost::transform_art_suite()->TransformArt(to_ref(objects[i]), &m, 1, kHostTransformObjects),
                  kHostNoErr);
        apply_in_float(expected[i], m);
    }
    for (std::size_t i = 0; i < objects.size(); ++i) EXPECT_TRUE(same_bits(read(*objects[i]), expected[i])) << i;
}

// A step a path holds alone is shared by its copy once copied: a transform
// of either afterwards reaches that one alone.
TEST(SharedCopies, ATransformAfterACopyOfATransformedPathReachesThatPathAlone)
{
    for (const bool transform_copy : {false, true}) {
        SCOPED_TRACE(transform_copy ? "the copy" : "the source");
        simhost::SimHost host;
        simhost::Document& doc = host.document();
        fx::select(awkward_curve(doc));
        move_with_copy(10, 0); // the source now shares its segments
        Art& source = *doc_test::selected()[0];
        const HostMatrix squeeze{1, 0, 0, 0.97f, 0, 0.5f};
        ASSERT_EQ(simhost::transform_art_suite()->TransformArt(to_ref(&source), &squeeze, 1, kHostTransformObjects),
                  kHostNoErr);
        Segments expected = read(source);
        move_with_copy(10, 0);
        Art& copy = *doc_test::selected()[0];
        Segments expected_copy = expected;
        apply_in_float(expected_copy, {1, 0, 0, 1, 10, 0});
        Art& transformed = transform_copy ? copy : source;
        ASSERT_EQ(simhost::transform_art_suite()->TransformArt(to_ref(&transformed), &squeeze, 1, kHostTransformObjects),
                  kHostNoErr);
        apply_in_float(transform_copy ? expected_copy : expected, squeeze);
        EXPECT_TRUE(same_bits(read(source), expected));
        EXPECT_TRUE(same_bits(read(copy), expected_copy));
    }
}

// A copy that shares its segments holds only its own record against the
// document's budget; an edit that gives it segments of its own counts them.
TEST(SharedCopies, ASharedCopyCountsOnlyItsRecord)
{
    simhost::SimHost host;
    simhost::Document& doc = host.document();
    fx::select(fx::add_polygon(doc, std::vector<HostPoint>(200, HostPoint{1, 2}), true));
    const std::size_t before = doc.memory.in_use();
    move_with_copy(5, 0);
    EXPECT_EQ(doc.memory.in_use() - before, simhost::kArtBytes);
    Art& copy = *doc_test::selected()[0];
    const HostPathSegment corner{{0, 0}, {0, 0}, {0, 0}, true};
    ASSERT_EQ(simhost::path_suite()->SetPathSegments(to_ref(&copy), 0, 1, &corner), kHostNoErr);
    EXPECT_EQ(doc.memory.in_use() - before, simhost::kArtBytes + simhost::segment_bytes(200));
}

} // namespace

namespace {

bool same_style(const HostPathStyle& a, const HostPathStyle& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

} // namespace

// What a copy shares besides its segments (its style, its name, its
// transparency) is set on one object alone: on the source, on a copy, or
// on a copy's own copy, the others keep theirs.
TEST(SharedCopies, AStyleNameOrTransparencySetOnOneObjectStaysOnIt)
{
    struct Edit {
        const char* name;
        std::function<void(Art&)> apply;
        std::function<bool(const Art&, const Art&)> same; // as each other
    };
    HostPathStyle red = simhost::default_shape_style();
    red.fill.color.c.four = {0, 1, 1, 0};
    const Edit edits[] = {
        {"SetPathStyle", [&](Art& a) { ASSERT_EQ(simhost::path_style_suite()->SetPathStyle(to_ref(&a), &red), kHostNoErr); },
         [](const Art& a, const Art& b) { return same_style(a.style, b.style); }},
        {"a name", [](Art& a) { a.set_name("moved"); }, [](const Art& a, const Art& b) { return a.name() == b.name(); }},
        {"a transparency", [](Art& a) { a.set_transparency({0.5f, 1, 1}); },
         [](const Art& a, const Art& b) { return a.transparency().opacity == b.transparency().opacity; }},
    };
    const auto& targets = CopiedTwice::kNames;
    for (const Edit& edit : edits)
        for (int target = 0; target < 3; ++target) {
            SCOPED_TRACE(std::string(edit.name) + " on " + targets[target]);
            const CopiedTwice copied;
            const auto& objects = copied.objects;
            ASSERT_TRUE(objects[2]->style.shares_with(objects[0]->style)); // or this test shows nothing
            const HostPathStyle style_was = objects[0]->style;
            const std::string name_was = objects[0]->name();
            edit.apply(*objects[target]);
            for (int i = 0; i < 3; ++i) {
                if (i == target) continue;
                EXPECT_FALSE(edit.same(*objects[i], *objects[target])) << targets[i];
                EXPECT_TRUE(same_style(objects[i]->style, style_was)) << targets[i];
                EXPECT_EQ(objects[i]->name(), name_was) << targets[i];
            }
        }
}

// Copies transformed alike (the same matrix after the same steps, the same
// line scale, as the distortion transforms a plate) share the step and the
// style they are given; a copy transformed otherwise reads its own.
TEST(SharedCopies, CopiesTransformedAlikeShareTheStepAndStyleTheyAreGiven)
{
    simhost::SimHost host;
    simhost::Document& doc = host.document();
    Art& group = fx::select(fx::add_group_of_rects(doc, {{0, 10, 10, 0}, {20, 10, 30, 0}}));
    move_with_copy(0, 200);
    Art& first = *doc_test::selected()[0];
    move_with_copy(0, 200);
    Art& second = *doc_test::selected()[0];
    // Two members of one copy (one chain of steps), and the same two of the
    // next copy (the same styles).
    Art* const members[] = {first.first_child, first.last_child, second.first_child, second.last_child};
    const HostReal width = group.first_child->style->stroke.width;
    const HostMatrix squeeze{1, 0, 0, 0.9f, 0, 3}, stretch{1.1f, 0, 0, 1, 2, 0};
    const struct {
        const HostMatrix* m;
        HostReal line_scale;
    } transforms[] = {{&squeeze, 0.5f}, {&squeeze, 0.5f}, {&squeeze, 0.5f}, {&stretch, 0.25f}};
    std::vector<Segments> expected;
    for (std::size_t i = 0; i < 4; ++i) {
        expected.push_back(read(*members[i]));
        apply_in_float(expected.back(), *transforms[i].m);
        ASSERT_EQ(simhost::transform_art_suite()->TransformArt(to_ref(members[i]), transforms[i].m,
                                                               transforms[i].line_scale,
                                                               kHostTransformObjects | kHostTransformLineWidths),
                  kHostNoErr);
    }
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(same_bits(read(*members[i]), expected[i])) << i;
        EXPECT_EQ(members[i]->style->stroke.width, width * transforms[i].line_scale) << i;
    }
    EXPECT_EQ(members[0]->segments.steps(), members[1]->segments.steps());
    EXPECT_NE(members[0]->segments.steps(), members[2]->segments.steps());
    EXPECT_TRUE(members[0]->style.shares_with(members[2]->style));
    EXPECT_FALSE(members[1]->style.shares_with(members[3]->style));
    EXPECT_EQ(group.first_child->style->stroke.width, width); // the source keeps its own
    EXPECT_EQ(group.last_child->style->stroke.width, width);
}

// A copy that sets a style of its own counts it against the budget.
TEST(SharedCopies, ACopyCountsTheStyleItSetsOfItsOwn)
{
    simhost::SimHost host;
    simhost::Document& doc = host.document();
    fx::select(awkward_curve(doc));
    move_with_copy(5, 0);
    Art& copy = *doc_test::selected()[0];
    const std::size_t before = doc.memory.in_use();
    const HostPathStyle red = simhost::default_shape_style();
    ASSERT_EQ(simhost::path_style_suite()->SetPathStyle(to_ref(&copy), &red), kHostNoErr);
    EXPECT_EQ(doc.memory.in_use() - before, simhost::SharedStyle::kRecordBytes);
    ASSERT_EQ(simhost::path_style_suite()->SetPathStyle(to_ref(&copy), &red), kHostNoErr);
    EXPECT_EQ(doc.memory.in_use() - before, simhost::SharedStyle::kRecordBytes); // its own, written again
}

// Which paths are transformed copies of which, as the writers ask: a copy
// answers its source's base and the matrix from it; a path whose segments
// are its own alone has no base.
TEST(SharedCopies, SinceBaseAnswersTheMatrixFromTheSharedSegments)
{
    simhost::SimHost host;
    simhost::Document& doc = host.document();
    Art& original = fx::select(awkward_curve(doc));
    double m[6] = {};
    EXPECT_FALSE(original.segments.since_base(m));
    move_with_copy(20, 0);
    move_with_copy(0, 5);
    Art& last = *doc_test::selected()[0];
    const HostMatrix squeeze{1, 0, 0, 0.5f, 0, 1};
    ASSERT_EQ(simhost::transform_art_suite()->TransformArt(to_ref(&last), &squeeze, 1, kHostTransformObjects),
              kHostNoErr);
    const struct {
        const Art* path;
        double expected[6];
    } cases[] = {{&original, {1, 0, 0, 1, 0, 0}}, {last.prev, {1, 0, 0, 1, 20, 0}}, {&last, {1, 0, 0, 0.5, 20, 3.5}}};
    for (const auto& c : cases) {
        ASSERT_TRUE(c.path->segments.since_base(m));
        EXPECT_EQ(c.path->segments.base(), original.segments.base());
        for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(m[i], c.expected[i]) << i;
    }
    const HostPathSegment corner{{0, 0}, {0, 0}, {0, 0}, true};
    ASSERT_EQ(simhost::path_suite()->SetPathSegments(to_ref(&last), 0, 1, &corner), kHostNoErr);
    EXPECT_FALSE(last.segments.since_base(m));
}
