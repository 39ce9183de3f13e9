// Where a document keeps its objects: records allocated some ten thousand
// at a time, each at one address for the document's lifetime, with no
// allocation of its own.  Each chunk is aligned to its size and starts with
// the document that owns it, so an object finds its document from its own
// address and need not hold a pointer to it.
#pragma once

#include <cstddef>
#include <vector>

#include "simhost/document/art.h"

namespace simhost {

class ArtArena {
public:
    explicit ArtArena(Document& owner) : owner_(&owner) {}
    ~ArtArena();
    ArtArena(const ArtArena&) = delete;
    ArtArena& operator=(const ArtArena&) = delete;

    // A new object, value-initialized.
    Art& emplace();
    // Objects made so far.
    std::size_t size() const { return size_; }
    // The document whose arena holds art.
    static Document& owner_of(const Art& art);

private:
    // A chunk of a megabyte is mapped memory, of which the system gives a
    // page only when it is used; chunks of 64 KB, aligned to their size in
    // the heap, each left memory beside them that the heap could not reuse
    // (40 MB of a 40 x 40 plate's 3 million objects).
    static constexpr std::size_t kChunkBytes = std::size_t{1} << 20;
    struct Header {
        Document* owner;
    };
    static constexpr std::size_t kFirst = (sizeof(Header) + alignof(Art) - 1) / alignof(Art) * alignof(Art);
    static constexpr std::size_t kPerChunk = (kChunkBytes - kFirst) / sizeof(Art);
    static Art* at(void* chunk, std::size_t index);

    Document* owner_;
    std::vector<void*> chunks_;
    std::size_t size_ = 0;
};

} // namespace simhost
