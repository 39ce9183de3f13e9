// The memory the host hands out: SP Blocks blocks (with debug names, so
// leaks can be named) and MdMemory handles, under one budget.  Running past
// the budget answers out-of-memory, never a crash.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/types.h"

namespace simhost {

class Memory {
public:
    void set_budget(std::size_t bytes) { budget_ = bytes; }
    std::size_t in_use() const { return in_use_; }

    HostErr allocate_block(int32_t size, const char* debug_name, void** block);
    HostErr reallocate_block(void* block, int32_t size, const char* debug_name, void** new_block);
    HostErr free_block(void* block);
    // Debug names of the blocks not freed.
    std::vector<std::string> live_blocks() const;

    HostErr new_handle(int32_t size, HostHandle* handle);
    HostErr dispose_handle(HostHandle handle);
    HostErr handle_size(HostHandle handle, int32_t* size) const;
    HostErr resize_handle(HostHandle handle, int32_t size);
    bool is_handle(HostHandle handle) const { return handles_.count(handle) != 0; }
    std::size_t live_handles() const { return handles_.size(); }

private:
    struct Block {
        std::unique_ptr<std::byte[]> data;
        std::size_t size;
        std::string name;
    };
    struct Handle {
        void* data = nullptr; // what the HostHandle points at
        std::unique_ptr<std::byte[]> storage;
        std::size_t size = 0;
    };
    bool fits(std::size_t more) const { return in_use_ + more <= budget_; }

    std::size_t budget_ = std::size_t{1} << 30;
    std::size_t in_use_ = 0;
    std::unordered_map<void*, Block> blocks_;
    std::unordered_map<HostHandle, std::unique_ptr<Handle>> handles_;
};

} // namespace simhost
