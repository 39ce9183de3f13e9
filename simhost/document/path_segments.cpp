#include "simhost/document/path_segments.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "simhost/document/matrix.h"

namespace simhost {

namespace {

constexpr std::uint32_t kMaxSteps = 2 * PathSegments::kMaxSharedSteps;

HostPathSegment transformed(const HostMatrix& m, HostPathSegment s)
{
    // The order and arithmetic of a transform in place.
    s.p = apply(m, s.p);
    s.in = apply(m, s.in);
    s.out = apply(m, s.out);
    return s;
}

// The step m after before.  The objects one move action moves all continue
// the same chain by the same matrix: the last step made is kept, so that
// they share it.
std::shared_ptr<TransformStep> new_step(const std::shared_ptr<TransformStep>& before, const HostMatrix& m, bool own)
{
    auto made = std::make_shared<TransformStep>();
    made->matrices[0] = m;
    made->own = own;
    made->depth = static_cast<std::uint16_t>(before ? before->depth + 1 : 1);
    made->before = before;
    return made;
}

std::shared_ptr<TransformStep> shared_step_after(const std::shared_ptr<TransformStep>& before, const HostMatrix& m)
{
    struct LastStep {
        std::shared_ptr<TransformStep> before;
        HostMatrix matrix{};
        std::shared_ptr<TransformStep> made;
    };
    thread_local LastStep last;
    if (last.made && last.before == before && std::memcmp(&last.matrix, &m, sizeof m) == 0) return last.made;
    auto made = new_step(before, m, false);
    last = {before, m, made};
    return made;
}

// The steps from the oldest, into order; answers how many.
std::size_t steps_in_order(const TransformStep* newest, std::array<const TransformStep*, kMaxSteps>& order)
{
    std::size_t count = 0;
    for (const TransformStep* step = newest; step; step = step->before.get()) order[count++] = step;
    std::reverse(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(count));
    return count;
}

const std::vector<HostPathSegment> kNoSegments;

std::size_t segment_bytes_of(std::size_t count) { return count * sizeof(HostPathSegment); }

} // namespace

PathSegments::PathSegments(std::vector<HostPathSegment> segments)
    : segments_(std::make_shared<std::vector<HostPathSegment>>(std::move(segments)))
{
}

PathSegments& PathSegments::operator=(std::vector<HostPathSegment> segments)
{
    segments_ = std::make_shared<std::vector<HostPathSegment>>(std::move(segments));
    steps_.reset();
    return *this;
}

PathSegments& PathSegments::operator=(std::initializer_list<HostPathSegment> segments)
{
    return *this = std::vector<HostPathSegment>(segments);
}

HostPathSegment PathSegments::replayed(HostPathSegment segment) const
{
    std::array<const TransformStep*, kMaxSteps> order;
    const std::size_t count = steps_in_order(steps_.get(), order);
    for (std::size_t i = 0; i < count; ++i)
        for (int j = 0; j < order[i]->count; ++j) segment = transformed(order[i]->matrices[j], segment);
    return segment;
}

void PathSegments::settle() const
{
    if (!steps_) return;
    auto mine = std::make_shared<std::vector<HostPathSegment>>(segments_->size());
    copy_out(0, mine->size(), mine->data());
    segments_ = std::move(mine);
    steps_.reset();
}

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
    return &segments == &scratch ? std::move(scratch) : segments;
}

void PathSegments::copy_out(std::size_t index, std::size_t count, HostPathSegment* out) const
{
    if (count == 0) return;
    const auto first = segments_->begin() + static_cast<std::ptrdiff_t>(index);
    if (!steps_) {
        std::copy_n(first, count, out);
        return;
    }
    std::array<const TransformStep*, kMaxSteps> order;
    const std::size_t steps = steps_in_order(steps_.get(), order);
    for (std::size_t i = 0; i < count; ++i) {
        HostPathSegment segment = first[static_cast<std::ptrdiff_t>(i)];
        for (std::size_t s = 0; s < steps; ++s)
            for (int j = 0; j < order[s]->count; ++j) segment = transformed(order[s]->matrices[j], segment);
        out[i] = segment;
    }
}

bool PathSegments::since_base(double m[6]) const
{
    if (!segments_) return false;
    double r[6] = {1, 0, 0, 1, 0, 0};
    std::array<const TransformStep*, kMaxSteps> order;
    const std::size_t steps = steps_in_order(steps_.get(), order);
    for (std::size_t s = 0; s < steps; ++s)
        for (int j = 0; j < order[s]->count; ++j) {
            const HostMatrix& n = order[s]->matrices[j];
            // r, then n.
            const double was[6] = {r[0], r[1], r[2], r[3], r[4], r[5]};
            r[0] = was[0] * n.a + was[1] * n.c;
            r[1] = was[0] * n.b + was[1] * n.d;
            r[2] = was[2] * n.a + was[3] * n.c;
            r[3] = was[2] * n.b + was[3] * n.d;
            r[4] = was[4] * n.a + was[5] * n.c + n.tx;
            r[5] = was[4] * n.b + was[5] * n.d + n.ty;
        }
    std::copy_n(r, 6, m);
    return true;
}

std::vector<HostPathSegment>& PathSegments::own()
{
    if (!segments_)
        segments_ = std::make_shared<std::vector<HostPathSegment>>();
    else if (steps_ || segments_.use_count() > 1)
        segments_ = std::make_shared<std::vector<HostPathSegment>>(to_vector());
    steps_.reset();
    return *segments_;
}

void PathSegments::clear() { *this = std::vector<HostPathSegment>(); }

PathSegments PathSegments::copy_for_sharing()
{
    PathSegments copy;
    if (!copy_shares()) {
        copy = to_vector();
        return copy;
    }
    copy.segments_ = segments_;
    copy.steps_ = steps_;
    return copy;
}

std::size_t PathSegments::transform(const HostMatrix& m, bool move_action)
{
    if (!move_action && steps_ && steps_->own && steps_->count < TransformStep::kMaxMatrices &&
        steps_.use_count() == 1) {
        steps_->matrices[steps_->count++] = m;
        return 0;
    }
    if (shared() && depth() + 1 < kMaxSteps) {
        if (move_action) {
            steps_ = shared_step_after(steps_, m);
            return 0;
        }
        steps_ = new_step(steps_, m, true);
        return kStepBytes;
    }
    const bool grows = shared();
    for (auto& s : own()) s = transformed(m, s);
    return grows ? segment_bytes_of(size()) : 0;
}

} // namespace simhost
