/*
 * Hands out zero-filled blocks and handles, each kept in a map under the address the caller holds.
 * A release, resize or size query looks that address up first, so a null or unknown one answers a
 * bad-parameter error. Both kinds share in_use_, which counts the sizes asked for and is checked
 * against the budget before memory is taken.
 */
#include "simhost/memory.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace simhost {

namespace {
// Answers null when memory runs out, which the callers turn into an out-of-memory error. The extra
// byte for size 0 is not counted in in_use_.
std::unique_ptr<std::byte[]> zeroed(std::size_t size)
{
    // At least one byte, so that every block has an address of its own.
    return std::unique_ptr<std::byte[]>(new (std::nothrow) std::byte[size ? size : 1]());
}
} // namespace

HostErr Memory::allocate_block(int32_t size, const char* debug_name, void** block)
{
    if (!block) return kHostBadParameterErr;
    *block = nullptr;
    if (size < 0) return kHostBadParameterErr;
    const auto bytes = static_cast<std::size_t>(size);
    if (!fits(bytes)) return kHostOutOfMemoryErr;
    auto data = zeroed(bytes);
    if (!data) return kHostOutOfMemoryErr;
    // Read before data is moved into the map; the move leaves the bytes at this address.
    void* address = data.get();
    blocks_.emplace(address, Block{std::move(data), bytes, debug_name ? debug_name : ""});
    in_use_ += bytes;
    *block = address;
    return kHostNoErr;
}

HostErr Memory::reallocate_block(void* block, int32_t size, const char* debug_name, void** new_block)
{
    if (!new_block) return kHostBadParameterErr;
    auto found = blocks_.find(block);
    if (found == blocks_.end() || size < 0) return kHostBadParameterErr;
    void* fresh = nullptr;
    // A failure returns with the old block still allocated and new_block unwritten.
    if (HostErr error = allocate_block(size, debug_name, &fresh)) return error;
    std::memcpy(fresh, block, std::min(found->second.size, static_cast<std::size_t>(size)));
    free_block(block);
    *new_block = fresh;
    return kHostNoErr;
}

HostErr Memory::free_block(void* block)
{
    auto found = blocks_.find(block);
    if (found == blocks_.end()) return kHostBadParameterErr;
    in_use_ -= found->second.size;
    blocks_.erase(found);
    return kHostNoErr;
}

std::vector<std::string> Memory::live_blocks() const
{
    std::vector<std::string> names;
    for (const auto& [address, block] : blocks_) names.push_back(block.name);
    return names;
}

HostErr Memory::new_handle(int32_t size, HostHandle* handle)
{
    if (!handle) return kHostBadParameterErr;
    *handle = nullptr;
    if (size < 0) return kHostBadParameterErr;
    const auto bytes = static_cast<std::size_t>(size);
    if (!fits(bytes)) return kHostOutOfMemoryErr;
    auto record = std::make_unique<Handle>();
    record->storage = zeroed(bytes);
    if (!record->storage) return kHostOutOfMemoryErr;
    record->data = record->storage.get();
    record->size = bytes;
    // The handle is the address of the data field in a heap record, so it stays the same when the
    // map rehashes or the handle is resized.
    HostHandle key = &record->data;
    handles_.emplace(key, std::move(record));
    in_use_ += bytes;
    *handle = key;
    return kHostNoErr;
}

HostErr Memory::dispose_handle(HostHandle handle)
{
    auto found = handles_.find(handle);
    if (found == handles_.end()) return kHostBadParameterErr;
    in_use_ -= found->second->size;
    handles_.erase(found);
    return kHostNoErr;
}

HostErr Memory::handle_size(HostHandle handle, int32_t* size) const
{
    auto found = handles_.find(handle);
    if (found == handles_.end() || !size) return kHostBadParameterErr;
    *size = static_cast<int32_t>(found->second->size);
    return kHostNoErr;
}

HostErr Memory::resize_handle(HostHandle handle, int32_t size)
{
    auto found = handles_.find(handle);
    if (found == handles_.end() || size < 0) return kHostBadParameterErr;
    Handle& record = *found->second;
    const auto bytes = static_cast<std::size_t>(size);
    // Only growth needs room: going from 40 to 100 bytes needs 60 left in the budget, while
    // shrinking passes even if the budget was lowered below in_use_.
    if (bytes > record.size && !fits(bytes - record.size)) return kHostOutOfMemoryErr;
    auto fresh = zeroed(bytes);
    if (!fresh) return kHostOutOfMemoryErr;
    std::memcpy(fresh.get(), record.storage.get(), std::min(record.size, bytes));
    in_use_ = in_use_ - record.size + bytes;
    record.storage = std::move(fresh);
    // The caller's handle points at this field, so it now leads to the new storage. Data pointers
    // read from it earlier dangle, even when the size is unchanged.
    record.data = record.storage.get();
    record.size = bytes;
    return kHostNoErr;
}

} // namespace simhost
