// A record shared copy-on-write between an object and its copies: a path's
// paint style, the rarely set fields of an object.  A copy made by the move
// action holds its source's record until either of them changes it: reading
// goes through -> or a const reference, and writing through edit(), which
// first gives the object a record of its own.  A handle is one pointer; a
// handle that was never given a record reads a value-initialized one.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

#include "host/types.h"

namespace simhost {

template <class T>
class CopyOnWrite {
public:
    CopyOnWrite() = default;
    CopyOnWrite(const T& value) : record_(new Record{{1}, value}) {}
    CopyOnWrite(const CopyOnWrite& other) : record_(other.record_) { retain(); }
    CopyOnWrite(CopyOnWrite&& other) noexcept : record_(other.record_) { other.record_ = nullptr; }
    ~CopyOnWrite() { release(); }
    CopyOnWrite& operator=(const CopyOnWrite& other)
    {
        if (record_ != other.record_) {
            release();
            record_ = other.record_;
            retain();
        }
        return *this;
    }
    CopyOnWrite& operator=(CopyOnWrite&& other) noexcept
    {
        if (this != &other) {
            release();
            record_ = other.record_;
            other.record_ = nullptr;
        }
        return *this;
    }
    // A new value: written in place when the record is this object's alone.
    CopyOnWrite& operator=(const T& value)
    {
        edit() = value;
        return *this;
    }

    const T& operator*() const { return record_ ? record_->value : zeroed(); }
    const T* operator->() const { return &**this; }
    operator const T&() const { return **this; }

    // The value to write: this object's own record, made first when the
    // record is shared (or there is none).  The reference is good until the
    // object is next copied.
    T& edit()
    {
        if (!record_) {
            record_ = new Record{{1}, zeroed()};
        } else if (record_->count.load(std::memory_order_acquire) != 1) {
            Record* mine = new Record{{1}, record_->value};
            release();
            record_ = mine;
        }
        return record_->value;
    }

    // The record read, for telling which objects share it.
    const void* identity() const { return record_; }
    // Whether another object reads the same record.
    bool shared() const { return record_ && record_->count.load(std::memory_order_acquire) > 1; }
    bool shares_with(const CopyOnWrite& other) const { return record_ && record_ == other.record_; }
    // What one record costs whoever holds it alone.
    static constexpr std::size_t kRecordBytes = sizeof(T) + sizeof(std::atomic<std::uint32_t>);

private:
    struct Record {
        std::atomic<std::uint32_t> count;
        T value;
    };
    static const T& zeroed()
    {
        static const T none{};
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

using SharedStyle = CopyOnWrite<HostPathStyle>;

} // namespace simhost
