// A record shared copy-on-write between an object and its copies: a path's
// paint style, the rarely set fields of an object.  A copy made by the move
// action holds its source's record until either of them changes it: reading
// goes through -> or a const reference, and writing through edit(), which
// first gives the object a record of its own.  A handle is one pointer; a
// handle that was never given a record reads a value-initialized one.
// The count is a counted record's (simhost/document/counted.h).
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

#include "host/types.h"
#include "simhost/document/counted.h"

namespace simhost {

template <class T>
class CopyOnWrite {
public:
    CopyOnWrite() = default;
    CopyOnWrite(const T& value) : record_(Counted<Record>::make(value)) {}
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
        if (!record_) record_ = Counted<Record>::make(zeroed());
        else if (record_.use_count() != 1) record_ = Counted<Record>::make(record_->value);
        return record_->value;
    }

    // The record read, for telling which objects share it.
    const void* identity() const { return record_.get(); }
    // Whether another object reads the same record.
    bool shared() const { return record_.use_count() > 1; }
    bool shares_with(const CopyOnWrite& other) const { return record_ && record_ == other.record_; }
    // What one record costs whoever holds it alone.
    static constexpr std::size_t kRecordBytes = sizeof(T) + sizeof(std::atomic<std::uint32_t>);

private:
    struct Record : CountedRecord {
        explicit Record(const T& v) : value(v) {}
        T value;
    };
    static const T& zeroed()
    {
        static const T none{};
        return none;
    }
    Counted<Record> record_;
};

using SharedStyle = CopyOnWrite<HostPathStyle>;

} // namespace simhost
