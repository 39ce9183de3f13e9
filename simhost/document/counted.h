// A pointer to a record that counts its own holders: one word per holder,
// where a shared pointer takes two.  For records that many objects hold
// (a path's segments, the steps of its chain).
#pragma once

#include <atomic>
#include <cstdint>
#include <utility>

namespace simhost {

// What a counted record derives from.  A copy of a record starts uncounted.
struct CountedRecord {
    CountedRecord() = default;
    CountedRecord(const CountedRecord&) {}
    CountedRecord& operator=(const CountedRecord&) { return *this; }
    mutable std::atomic<std::uint32_t> holders{0};
};

template <class T>
class Counted {
public:
    Counted() = default;
    template <class... Args>
    static Counted make(Args&&... args)
    {
        return Counted(new T(std::forward<Args>(args)...));
    }
    Counted(const Counted& other) : record_(other.record_) { retain(); }
    Counted(Counted&& other) noexcept : record_(std::exchange(other.record_, nullptr)) {}
    ~Counted() { release(); }
    Counted& operator=(const Counted& other)
    {
        if (record_ != other.record_) {
            release();
            record_ = other.record_;
            retain();
        }
        return *this;
    }
    Counted& operator=(Counted&& other) noexcept
    {
        if (this != &other) {
            release();
            record_ = std::exchange(other.record_, nullptr);
        }
        return *this;
    }
    void reset() { release(); }

    T* get() const { return record_; }
    T& operator*() const { return *record_; }
    T* operator->() const { return record_; }
    explicit operator bool() const { return record_ != nullptr; }
    bool operator==(const Counted& other) const { return record_ == other.record_; }
    std::uint32_t use_count() const { return record_ ? record_->holders.load(std::memory_order_acquire) : 0; }

private:
    explicit Counted(T* record) : record_(record) { retain(); }
    void retain()
    {
        if (record_) record_->holders.fetch_add(1, std::memory_order_relaxed);
    }
    void release()
    {
        if (record_ && record_->holders.fetch_sub(1, std::memory_order_acq_rel) == 1) delete record_;
        record_ = nullptr;
    }
    T* record_ = nullptr;
};

} // namespace simhost
