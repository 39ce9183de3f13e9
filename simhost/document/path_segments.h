// A path's segments, shared copy-on-write between a path and its copies.
//
// A copy made by the move action holds its source's segments as they stood
// when it was copied (the base) and the transforms applied to it since (the
// steps), and reads its segments by applying the steps to the base one after
// the other, in the same float arithmetic an eager transform does: what it
// reads is bit for bit what a path transformed in place would hold.  The
// steps are a chain shared between copies: every object of one copy moved by
// one move action holds the same step, so a grid's copies hold one step per
// copy between them, not one per object.
//
// A copy of a copy shares the same base and continues its chain, up to
// kMaxSharedSteps steps; past that the copy is made with segments of its own
// (and shares them with its own copies), so reading never replays more than a
// bounded number of steps, whatever the grid's size.
//
// The move action moves every object by the same matrix, so the objects
// share its step.  A transform of one object (the distortion transforms
// each by a matrix of its own, twice) is a step the object holds alone.
// Any write (a non-const access, an assignment, a resize) first gives the
// path segments of its own: shared segments and steps are never written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <vector>

#include "host/types.h"

namespace simhost {

// Transforms in a copy's chain, after the steps before it: the move
// action's one matrix, shared by every object it moved, or the matrices an
// object was transformed by on its own (the distortion's two), held by it
// alone.
struct TransformStep {
    static constexpr int kMaxMatrices = 2;
    HostMatrix matrices[kMaxMatrices];
    std::uint16_t depth = 1; // steps from the base, this one included
    std::uint8_t count = 1;
    bool own = false; // held by one path, which may add to it
    std::shared_ptr<const TransformStep> before; // null: applied to the base
};

class PathSegments {
public:
    // Steps a shared path may hold before its copies get segments of their
    // own, and before a transform is applied in place instead.
    static constexpr std::uint32_t kMaxSharedSteps = 16;

    PathSegments() = default;
    PathSegments(std::initializer_list<HostPathSegment> segments) : PathSegments(std::vector<HostPathSegment>(segments)) {}
    PathSegments(std::vector<HostPathSegment> segments);
    PathSegments& operator=(std::vector<HostPathSegment> segments);
    PathSegments& operator=(std::initializer_list<HostPathSegment> segments);

    // Reading.  value(), the iterators, view() and copy_out() replay a
    // shared path's steps as they read.  An element reference on a shared
    // path that has steps keeps the replayed segments with the path until it
    // is next copied: code that reads many paths uses the others.
    bool shared() const { return steps_ || segments_.use_count() > 1; }
    std::size_t size() const { return segments_ ? segments_->size() : 0; }
    bool empty() const { return size() == 0; }
    HostPathSegment value(std::size_t i) const { return steps_ ? replayed((*segments_)[i]) : (*segments_)[i]; }
    const HostPathSegment& operator[](std::size_t i) const;
    const HostPathSegment& front() const { return (*this)[0]; }
    const HostPathSegment& back() const { return (*this)[size() - 1]; }
    // The segments as a vector: the path's own, or its shared ones replayed
    // into scratch.
    const std::vector<HostPathSegment>& view(std::vector<HostPathSegment>& scratch) const;
    std::vector<HostPathSegment> to_vector() const;
    // count segments from index into out.
    void copy_out(std::size_t index, std::size_t count, HostPathSegment* out) const;

    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = HostPathSegment;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = HostPathSegment;
        const_iterator() = default;
        const_iterator(const PathSegments* segments, std::size_t index) : segments_(segments), index_(index) {}
        HostPathSegment operator*() const { return segments_->value(index_); }
        HostPathSegment operator[](difference_type n) const { return segments_->value(index_ + n); }
        const_iterator& operator++() { ++index_; return *this; }
        const_iterator operator++(int) { auto was = *this; ++index_; return was; }
        const_iterator& operator--() { --index_; return *this; }
        const_iterator& operator+=(difference_type n) { index_ += n; return *this; }
        const_iterator operator+(difference_type n) const { return {segments_, index_ + n}; }
        difference_type operator-(const const_iterator& other) const
        {
            return static_cast<difference_type>(index_) - static_cast<difference_type>(other.index_);
        }
        bool operator==(const const_iterator& other) const { return index_ == other.index_; }
        bool operator!=(const const_iterator& other) const { return index_ != other.index_; }

    private:
        const PathSegments* segments_ = nullptr;
        std::size_t index_ = 0;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    // Writing: each gives the path segments of its own first.
    std::vector<HostPathSegment>& own();
    HostPathSegment& operator[](std::size_t i) { return own()[i]; }
    std::vector<HostPathSegment>::iterator begin() { return own().begin(); }
    std::vector<HostPathSegment>::iterator end() { return own().end(); }
    void push_back(const HostPathSegment& segment) { own().push_back(segment); }
    void reserve(std::size_t count) { own().reserve(count); }
    void resize(std::size_t count, const HostPathSegment& value) { own().resize(count, value); }
    void clear();
    using iterator = std::vector<HostPathSegment>::iterator;
    iterator erase(iterator first, iterator last) { return own().erase(first, last); }

    // Sharing.  Whether a copy of this path would share its segments (or
    // need segments of its own), and the copy's segments.
    bool copy_shares() const { return depth() < kMaxSharedSteps; }
    // The segments a copy starts with: this path's, shared when copy_shares
    // (this path then shares its own segments too), else replayed.
    PathSegments copy_for_sharing();
    // Applies m: as a step of the chain when the segments are shared (one
    // shared with every object the move action moves, when it is the move
    // action's), else to segments of the path's own.  Answers the bytes the
    // path grew by.
    std::size_t transform(const HostMatrix& m, bool move_action);
    // The segments the steps apply to, for telling which paths share them.
    const std::vector<HostPathSegment>* base() const { return segments_.get(); }
    const TransformStep* steps() const { return steps_.get(); }
    // The matrix [a b c d tx ty] the steps compose, in double, from the base
    // to the segments as read; false when the path holds no base.
    bool since_base(double m[6]) const;
    // What one step the path holds alone costs it.
    static constexpr std::size_t kStepBytes = sizeof(TransformStep) + 2 * sizeof(void*);

private:
    std::uint32_t depth() const { return steps_ ? steps_->depth : 0; }
    HostPathSegment replayed(HostPathSegment segment) const;

    // What steps_ applies to: shared with copies, and written only when this
    // path holds the only reference and no steps.  Null: no segments.  An
    // element reference on a path with steps replays them here (mutable: the
    // segments read are the same).
    void settle() const;
    mutable std::shared_ptr<std::vector<HostPathSegment>> segments_;
    mutable std::shared_ptr<TransformStep> steps_;
};

} // namespace simhost
