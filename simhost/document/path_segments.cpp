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
    // The order and arithmetic of an eager transform (simhost/document/transform.cpp).
    s.p = apply(m, s.p);
    s.in = apply(m, s.in);
    s.out = apply(m, s.out);
    return s;
}

// The step m after before.  The objects one move action moves all continue
// the same chain by the same matrix: the last step made is kept, so that
// they share it.
std::shared_ptr<const TransformStep> step_after(const std::shared_ptr<const TransformStep>& before, const HostMatrix& m)
{
    struct LastStep {
        std::shared_ptr<const TransformStep> before;
        HostMatrix matrix{};
        std::shared_ptr<const TransformStep> made;
    };
    thread_local LastStep last;
    if (last.made && last.before == before && std::memcmp(&last.matrix, &m, sizeof m) == 0) return last.made;
    auto made = std::make_shared<const TransformStep>(TransformStep{m, before, before ? before->depth + 1 : 1});
    last = {before, m, made};
    return made;
}

} // namespace

PathSegments& PathSegments::operator=(std::vector<HostPathSegment> segments)
{
    own_ = std::move(segments);
    base_.reset();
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
    std::size_t count = 0;
    for (const TransformStep* step = steps_.get(); step; step = step->before.get()) order[count++] = step;
    while (count > 0) segment = transformed(order[--count]->matrix, segment);
    return segment;
}

const HostPathSegment& PathSegments::operator[](std::size_t i) const
{
    if (!base_) return own_[i];
    if (!steps_) return (*base_)[i];
    if (own_.size() != base_->size()) {
        own_.resize(base_->size());
        copy_out(0, base_->size(), own_.data());
    }
    return own_[i];
}

const std::vector<HostPathSegment>& PathSegments::view(std::vector<HostPathSegment>& scratch) const
{
    if (!base_) return own_;
    if (!steps_) return *base_;
    scratch.resize(base_->size());
    copy_out(0, base_->size(), scratch.data());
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
    if (!base_) {
        std::copy_n(own_.begin() + static_cast<std::ptrdiff_t>(index), count, out);
        return;
    }
    std::array<const TransformStep*, kMaxSteps> order;
    std::size_t steps = 0;
    for (const TransformStep* step = steps_.get(); step; step = step->before.get()) order[steps++] = step;
    for (std::size_t i = 0; i < count; ++i) {
        HostPathSegment segment = (*base_)[index + i];
        for (std::size_t s = steps; s > 0; --s) segment = transformed(order[s - 1]->matrix, segment);
        out[i] = segment;
    }
}

std::vector<HostPathSegment>& PathSegments::own()
{
    if (base_) {
        if (own_.size() != base_->size()) {
            std::vector<HostPathSegment> mine(base_->size());
            copy_out(0, mine.size(), mine.data());
            own_ = std::move(mine);
        }
        base_.reset();
        steps_.reset();
    }
    return own_;
}

void PathSegments::clear() { *this = std::vector<HostPathSegment>(); }

PathSegments PathSegments::copy_for_sharing()
{
    PathSegments copy;
    if (!copy_shares()) {
        copy.own_ = to_vector();
        return copy;
    }
    if (!base_) base_ = std::make_shared<const std::vector<HostPathSegment>>(std::move(own_));
    own_ = {};
    copy.base_ = base_;
    copy.steps_ = steps_;
    return copy;
}

void PathSegments::transform(const HostMatrix& m)
{
    if (base_ && depth() + 1 >= kMaxSteps) own();
    if (base_) {
        steps_ = step_after(steps_, m);
        own_ = {};
        return;
    }
    for (auto& s : own_) s = transformed(m, s);
}

} // namespace simhost
