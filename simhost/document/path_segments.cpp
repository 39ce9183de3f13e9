/*
 * Holds a path as a block of base segments, which copies can share, and an optional chain of
 * transform steps still to be applied to it. Transforming a shared path adds a step instead of
 * rewriting segments, and paths that take the same matrix after the same step share one node.
 * Readers replay the chain over the base, while own() first gives the path a block of its own with
 * the steps worked in. The steps mean something only over their own base, so the two are replaced
 * together.
 */
#include "simhost/document/path_segments.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <unordered_map>

#include "simhost/document/matrix.h"

namespace simhost {

namespace {

using StepPointer = Counted<TransformStep>;

HostPathSegment transformed(const HostMatrix& m, HostPathSegment s)
{
    // The order and arithmetic of a transform in place.
    s.p = apply(m, s.p);
    s.in = apply(m, s.in);
    s.out = apply(m, s.out);
    return s;
}

// Works in double and rounds to HostReal once at the end, unlike transformed(), which rounds after
// each matrix.
HostPoint through(const double m[6], HostPoint p)
{
    const double h = p.h, v = p.v;
    return {static_cast<HostReal>(m[0] * h + m[2] * v + m[4]), static_cast<HostReal>(m[1] * h + m[3] * v + m[5])};
}

HostPathSegment composed(const double m[6], HostPathSegment s)
{
    s.p = through(m, s.p);
    s.in = through(m, s.in);
    s.out = through(m, s.out);
    return s;
}

// One node for each pair of a node and a matrix after it: the objects one
// move action moves, and the objects the distortion transforms by one
// matrix after the same steps, all take the same node.  The table keeps
// the nodes it made alive; it is let go when it grows past a bound (a new
// node is then made for a pair seen before, which costs only sharing).
class StepTable {
public:
    // The node m after before, and whether it was made now.
    StepPointer after(const StepPointer& before, const HostMatrix& m, bool& made)
    {
        // The address is a sound key because the stored node holds a count on its before, so that
        // address can't be reused while the entry exists.
        const Key key{before.get(), m};
        auto found = nodes_.find(key);
        made = found == nodes_.end();
        if (!made) return found->second;
        // Paths and later nodes hold counts of their own, so clearing the table frees only the
        // nodes nothing else uses.
        if (nodes_.size() >= kMaxNodes) nodes_.clear();
        auto node = StepPointer::make();
        node->matrix = m;
        node->depth = before ? before->depth + 1 : 1;
        node->before = before;
        // The product is kept in base-to-now order: a move by h 10 and then a scale by 2 gives tx
        // = 10 * 2 + 0 = 20, so a base h of 1 lands on 2 * 1 + 20 = 22.
        const double* b = before ? before->since_base : kIdentityDouble;
        const double a = m.a, bb = m.b, c = m.c, d = m.d, tx = m.tx, ty = m.ty;
        node->since_base[0] = b[0] * a + b[1] * c;
        node->since_base[1] = b[0] * bb + b[1] * d;
        node->since_base[2] = b[2] * a + b[3] * c;
        node->since_base[3] = b[2] * bb + b[3] * d;
        node->since_base[4] = b[4] * a + b[5] * c + tx;
        node->since_base[5] = b[4] * bb + b[5] * d + ty;
        nodes_.emplace(key, node);
        return node;
    }

private:
    static constexpr std::size_t kMaxNodes = 1 << 16;
    static constexpr double kIdentityDouble[6] = {1, 0, 0, 1, 0, 0};
    struct Key {
        const TransformStep* before;
        HostMatrix m;
        bool operator==(const Key& other) const
        {
            // Comparing bits agrees with KeyHash, which hashes the same bytes; 0 and -0 count as
            // different matrices, which only costs a shared node.
            return before == other.before && std::memcmp(&m, &other.m, sizeof m) == 0;
        }
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const
        {
            std::uint32_t words[6];
            std::memcpy(words, &key.m, sizeof words);
            std::size_t hash = std::hash<const void*>()(key.before);
            for (std::uint32_t w : words) hash = (hash ^ w) * 0x100000001b3ull;
            return hash;
        }
    };
    std::unordered_map<Key, StepPointer, KeyHash> nodes_;
};

StepPointer step_after(const StepPointer& before, const HostMatrix& m, bool& made)
{
    // One table per thread needs no lock; the same pair met on two threads gets two nodes.
    thread_local StepTable table;
    return table.after(before, m, made);
}

// The steps from the oldest, into order (a chain no longer than
// kExactSteps); answers how many.
std::size_t steps_in_order(const TransformStep* newest,
                           std::array<const TransformStep*, PathSegments::kExactSteps>& order)
{
    std::size_t count = 0;
    // The links run from newest to oldest, hence the reversal below. A longer chain would write
    // past the array, so callers test depth first.
    for (const TransformStep* step = newest; step; step = step->before.get()) order[count++] = step;
    std::reverse(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(count));
    return count;
}

// Gives view() something to refer to, after it returns, for a path that has no block.
const std::vector<HostPathSegment> kNoSegments;

std::size_t segment_bytes_of(std::size_t count) { return count * sizeof(HostPathSegment); }

} // namespace

PathSegments::PathSegments(std::vector<HostPathSegment> segments)
    : segments_(Counted<SegmentBlock>::make(std::move(segments)))
{
}

PathSegments& PathSegments::operator=(std::vector<HostPathSegment> segments)
{
    segments_ = Counted<SegmentBlock>::make(std::move(segments));
    // The old steps belonged to the old base and would otherwise move the new segments too.
    steps_.reset();
    return *this;
}

PathSegments& PathSegments::operator=(std::initializer_list<HostPathSegment> segments)
{
    return *this = std::vector<HostPathSegment>(segments);
}

// Needs steps_ to be set. A chain up to kExactSteps is applied matrix by matrix, with the same
// rounding as transforms in place; a longer one takes the single product.
HostPathSegment PathSegments::replayed(HostPathSegment segment) const
{
    if (steps_->depth > kExactSteps) return composed(steps_->since_base, segment);
    std::array<const TransformStep*, kExactSteps> order;
    const std::size_t count = steps_in_order(steps_.get(), order);
    for (std::size_t i = 0; i < count; ++i) segment = transformed(order[i]->matrix, segment);
    return segment;
}

// Changes how the path is stored, not what it reads as: the replayed segments go into a new block
// and other holders keep the old one. The steps are dropped last because copy_out() still reads
// them.
void PathSegments::settle() const
{
    if (!steps_) return;
    auto mine = Counted<SegmentBlock>::make(segments_->size());
    copy_out(0, mine->size(), mine->data());
    segments_ = std::move(mine);
    steps_.reset();
}

// Returning a reference needs the finished segment in storage, so the first read of a path with
// steps settles all of it and ends its sharing. view() reads without that.
const HostPathSegment& PathSegments::operator[](std::size_t i) const
{
    settle();
    return (*segments_)[i];
}

const std::vector<HostPathSegment>& PathSegments::view(std::vector<HostPathSegment>& scratch) const
{
    if (!segments_) return kNoSegments;
    if (!steps_) return *segments_;
    scratch.resize(segments_->size());
    copy_out(0, segments_->size(), scratch.data());
    return scratch;
}

std::vector<HostPathSegment> PathSegments::to_vector() const
{
    std::vector<HostPathSegment> scratch;
    const std::vector<HostPathSegment>& segments = view(scratch);
    // view() answers scratch itself only if it had to replay; otherwise the result is the path's
    // own block and must be copied.
    return &segments == &scratch ? std::move(scratch) : segments;
}

void PathSegments::copy_out(std::size_t index, std::size_t count, HostPathSegment* out) const
{
    // Comes before segments_ is touched, since an empty path may have no block.
    if (count == 0) return;
    const auto first = segments_->begin() + static_cast<std::ptrdiff_t>(index);
    if (!steps_) {
        std::copy_n(first, count, out);
        return;
    }
    if (steps_->depth > kExactSteps) {
        for (std::size_t i = 0; i < count; ++i) out[i] = composed(steps_->since_base, first[static_cast<std::ptrdiff_t>(i)]);
        return;
    }
    std::array<const TransformStep*, kExactSteps> order;
    const std::size_t steps = steps_in_order(steps_.get(), order);
    for (std::size_t i = 0; i < count; ++i) {
        HostPathSegment segment = first[static_cast<std::ptrdiff_t>(i)];
        for (std::size_t s = 0; s < steps; ++s) segment = transformed(order[s]->matrix, segment);
        out[i] = segment;
    }
}

// A block is reused only when no one else holds it and no steps are pending; otherwise the caller
// would write into other paths' segments or into untransformed ones.
std::vector<HostPathSegment>& PathSegments::own()
{
    if (!segments_)
        segments_ = Counted<SegmentBlock>::make();
    else if (steps_ || segments_.use_count() > 1)
        segments_ = Counted<SegmentBlock>::make(to_vector());
    steps_.reset();
    return *segments_;
}

// Assigning a new empty block leaves the old one whole for the paths that share it.
void PathSegments::clear() { *this = std::vector<HostPathSegment>(); }

PathSegments PathSegments::copy_for_sharing()
{
    PathSegments copy;
    if (!copy_shares()) {
        // The copy gets a block of its own with the steps already applied, the case copy_bytes()
        // charges segments for.
        copy = to_vector();
        return copy;
    }
    copy.segments_ = segments_;
    copy.steps_ = steps_;
    return copy;
}

// Answers the bytes the document grew by. If two paths at the same step take the same matrix on
// one thread, the first answers kStepBytes and the second 0; a move action answers 0 for both.
std::size_t PathSegments::transform(const HostMatrix& m, bool move_action)
{
    if (shared() && depth() < kMaxChainSteps) {
        bool made = false;
        steps_ = step_after(steps_, m, made);
        return made && !move_action ? kStepBytes : 0;
    }
    // Read before own(), which ends the sharing. A shared path gets here once its chain reaches
    // kMaxChainSteps, and then pays for a full set of segments.
    const bool grows = shared();
    for (auto& s : own()) s = transformed(m, s);
    return grows ? segment_bytes_of(size()) : 0;
}

// Answers false, leaving m alone, for a path with no block or one that alone holds its block and
// has no steps. A sharer that hasn't moved answers the identity.
bool PathSegments::since_base(double m[6]) const
{
    if (!segments_) return false;
    if (steps_) {
        std::copy_n(steps_->since_base, 6, m);
        return true;
    }
    if (segments_.use_count() < 2) return false;
    static constexpr double kUnmoved[6] = {1, 0, 0, 1, 0, 0};
    std::copy_n(kUnmoved, 6, m);
    return true;
}

} // namespace simhost
