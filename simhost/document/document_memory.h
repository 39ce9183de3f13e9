// What a document holds, roughly in bytes: every object it makes and every
// segment a path grows by, counted where the document makes or grows them,
// against the budget its host gives it.  As with the host's memory for
// handles (simhost/memory.h), the operations that add art ask first and
// answer out-of-memory past the budget, so a document that would outgrow
// the machine ends with the plug-in's own messages, never with the kernel's
// kill.  Nothing is given back: a disposed object stays in the document's
// arena, and a path that loses segments keeps their room.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "host/types.h"
#include "simhost/document/art.h"

namespace simhost {

class DocumentMemory {
public:
    static constexpr std::size_t kNoBudget = SIZE_MAX;

    void set_budget(std::size_t bytes) { budget_ = bytes; }
    std::size_t budget() const { return budget_; }
    std::size_t in_use() const { return in_use_; }

    // Whether the document may grow by more bytes.  A refusal is
    // remembered, so that whoever ran the work can say why it stopped.
    bool fits(std::size_t more)
    {
        const bool fit = in_use_ <= budget_ && more <= budget_ - in_use_;
        refused_ = refused_ || !fit;
        return fit;
    }
    bool refused() const { return refused_; }
    void add(std::size_t bytes) { in_use_ = bytes > SIZE_MAX - in_use_ ? SIZE_MAX : in_use_ + bytes; }

private:
    std::size_t budget_ = kNoBudget;
    std::size_t in_use_ = 0;
    bool refused_ = false;
};

// One object as the document keeps it: the record and its place in the
// arena and the indexes.  A copy holds no more: its style and its rarely set
// fields are its source's until it sets them.
inline constexpr std::size_t kArtBytes = sizeof(Art) + 2 * sizeof(void*);
// A new object: the record and a paint style of its own.
inline constexpr std::size_t kNewArtBytes = kArtBytes + SharedStyle::kRecordBytes;

constexpr std::size_t segment_bytes(std::size_t count) { return count * sizeof(HostPathSegment); }

// What Document::duplicate adds for a copy of art and everything in it.
std::size_t copy_bytes(const Art& art);

// Bytes as a person reads them: "512 KB", "64 MB", "1.5 GB".
std::string memory_text(std::size_t bytes);

} // namespace simhost
