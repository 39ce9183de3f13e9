// A path's paint style, shared copy-on-write between an object and its
// copies.  A copy made by the move action holds its source's style record
// until either of them changes its style: reading goes through -> or a
// const reference, and writing through edit(), which first gives the object
// a record of its own.  A handle is one pointer; a handle that was never
// given a style reads the zeroed style.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

#include "host/types.h"

namespace simhost {

class SharedStyle {
public:
    SharedStyle() = default;
    SharedStyle(const HostPathStyle& style) : record_(new Record{{1}, style}) {}
    SharedStyle(const SharedStyle& other) : record_(other.record_) { retain(); }
    SharedStyle(SharedStyle&& other) noexcept : record_(other.record_) { other.record_ = nullptr; }
    ~SharedStyle() { release(); }
    SharedStyle& operator=(const SharedStyle& other)
    {
        if (record_ != other.record_) {
            release();
            record_ = other.record_;
            retain();
        }
        return *this;
    }
    SharedStyle& operator=(SharedStyle&& other) noexcept
    {
        if (this != &other) {
            release();
            record_ = other.record_;
            other.record_ = nullptr;
        }
        return *this;
    }
    // A new style: written in place when the record is this object's alone.
    SharedStyle& operator=(const HostPathStyle& style)
    {
        edit() = style;
        return *this;
    }

    const HostPathStyle& operator*() const { return record_ ? record_->style : zeroed(); }
    const HostPathStyle* operator->() const { return &**this; }
    operator const HostPathStyle&() const { return **this; }

    // The style to write: this object's own record, made first when the
    // record is shared (or there is none).  The reference is good until the
    // object is next copied.
    HostPathStyle& edit()
    {
        if (!record_) {
            record_ = new Record{{1}, zeroed()};
        } else if (record_->count.load(std::memory_order_acquire) != 1) {
            Record* mine = new Record{{1}, record_->style};
            release();
            record_ = mine;
        }
        return record_->style;
    }

    // The record read, for telling which objects share it.
    const void* identity() const { return record_; }
    // Whether another object reads the same record.
    bool shared() const { return record_ && record_->count.load(std::memory_order_acquire) > 1; }
    bool shares_with(const SharedStyle& other) const { return record_ && record_ == other.record_; }
    // What one record costs whoever holds it alone.
    static constexpr std::size_t kRecordBytes = sizeof(HostPathStyle) + sizeof(std::atomic<std::uint32_t>);

private:
    struct Record {
        std::atomic<std::uint32_t> count;
        HostPathStyle style;
    };
    static const HostPathStyle& zeroed()
    {
        static const HostPathStyle none{};
        return none;
    }
    void retain()
    {
        if (record_) record_->count.fetch_add(1, std::memory_order_relaxed);
    }
    void release()
    {
        if (record_ && record_->count.fetch_sub(1, std::memory_order_acq_rel) == 1) delete record_;
        record_ = nullptr;
    }
    Record* record_ = nullptr;
};

} // namespace simhost
