/*
 * Packs Art records into chunks aligned to their own size, so masking an object's address leads to
 * the chunk header and from there to the owning document.
 */
#include "simhost/document/art_arena.h"

#include <cstdint>
#include <new>

namespace simhost {

Art* ArtArena::at(void* chunk, std::size_t index)
{
    return reinterpret_cast<Art*>(static_cast<char*>(chunk) + kFirst + index * sizeof(Art));
}

ArtArena::~ArtArena()
{
    for (std::size_t i = 0; i < size_; ++i) at(chunks_[i / kPerChunk], i % kPerChunk)->~Art();
    for (void* chunk : chunks_) ::operator delete(chunk, std::align_val_t{kChunkBytes});
}

Art& ArtArena::emplace()
{
    // Also true at 0 == 0, so the first call makes the first chunk. Reserving beforehand keeps
    // push_back from throwing and losing the new chunk.
    if (size_ == chunks_.size() * kPerChunk) {
        chunks_.reserve(chunks_.size() + 1);
        void* chunk = ::operator new(kChunkBytes, std::align_val_t{kChunkBytes});
        new (chunk) Header{owner_};
        chunks_.push_back(chunk);
    }
    Art* art = new (at(chunks_.back(), size_ % kPerChunk)) Art();
    ++size_;
    return *art;
}

Document* Art::document() const { return &ArtArena::owner_of(*this); }

Document& ArtArena::owner_of(const Art& art)
{
    const auto address = reinterpret_cast<std::uintptr_t>(&art);
    return *reinterpret_cast<const Header*>(address & ~(std::uintptr_t{kChunkBytes} - 1))->owner;
}

} // namespace simhost
