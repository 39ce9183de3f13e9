// A path's segments, shared copy-on-write between a path and its copies.
//
// A copy made by the move action holds its source's segments as they stood
// when it was copied (the base) and the transforms applied to it since (the
// steps).  Steps are nodes of a tree shared between copies: a node is its
// matrix after the node before it, and one node is made for each distinct
// pair, so every object one move action moves by one matrix holds the same
// node, and so does every object the distortion transforms by the same
// matrix after the same steps.  Copies of copies continue the chain; what a
// grid's copies hold between them is one node per move, not one per object.
//
// A path reads its segments by replaying its steps on the base.  Along a
// short chain (kExactSteps) the steps are replayed one after the other in
// the float arithmetic an eager transform does, so what it reads is bit for
// bit what a path transformed in place would hold.  Past that, a path reads
// through the composed matrix of its chain, kept in double by each node, so
// a read costs the same at any depth; what it reads then differs from a
// path transformed step by step within float rounding of the coordinates.
//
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
#include "simhost/document/counted.h"

namespace simhost {

// One transform of a chain: matrix, after the steps before it.  Never
// written once made.
struct TransformStep : CountedRecord {
    HostMatrix matrix{};
    std::uint32_t depth = 1; // steps from the base, this one included
    double since_base[6] = {1, 0, 0, 1, 0, 0}; // the chain up to here composed, in double
    Counted<TransformStep> before; // null: applied to the base
};

// Segments that paths share.
struct SegmentBlock : std::vector<HostPathSegment>, CountedRecord {
    using std::vector<HostPathSegment>::vector;
    SegmentBlock(std::vector<HostPathSegment> segments) : std::vector<HostPathSegment>(std::move(segments)) {}
};

class PathSegments {
public:
    // Steps replayed one by one in float; a longer chain is read through
    // its composed matrix.
    static constexpr std::uint32_t kExactSteps = 32;
    // Steps a chain may grow to before a transform gives the path segments
    // of its own: a chain is freed step by step down the stack, which must
    // hold that many frames on Windows too (a megabyte).  Every copy of a
    // 64 x 64 grid shares.
    static constexpr std::uint32_t kMaxChainSteps = 4096;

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
    bool copy_shares() const { return depth() < kMaxChainSteps; }
    // The segments a copy starts with: this path's, shared when copy_shares
    // (this path then shares its own segments too), else replayed.
    PathSegments copy_for_sharing();
    // Applies m: as a step of the chain when the segments are shared, else
    // to segments of the path's own.  Answers the bytes the path grew by: a
    // step the move action makes is counted by no object (one is made for
    // all it moves), any other new step by the path that made it.
    std::size_t transform(const HostMatrix& m, bool move_action);
    // The segments the steps apply to, for telling which paths share them.
    const std::vector<HostPathSegment>* base() const { return segments_.get(); }
    // The composed matrix (a, b, c, d, tx, ty, in double) from base() to the
    // segments the path reads.  False when the path has no base: its
    // segments are its own and no other path's.
    bool since_base(double m[6]) const;
    const TransformStep* steps() const { return steps_.get(); }
    // What one new step costs; it is shared by every path that takes it.
    static constexpr std::size_t kStepBytes = sizeof(TransformStep) + sizeof(void*);

private:
    std::uint32_t depth() const { return steps_ ? steps_->depth : 0; }
    HostPathSegment replayed(HostPathSegment segment) const;

    // What steps_ applies to: shared with copies, and written only when this
    // path holds the only reference and no steps.  Null: no segments.  An
    // element reference on a path with steps replays them here (mutable: the
    // segments read are the same).
    void settle() const;
    mutable Counted<SegmentBlock> segments_;
    mutable Counted<TransformStep> steps_;
};

} // namespace simhost
