// SP Blocks: memory blocks with debug names, under the host's budget.
#include "simhost/host_call.h"
#include "simhost/suites/suite_tables.h"

namespace simhost {

namespace {

HostErr HOST_API AllocateBlock(int32_t size, const char* debug_name, void** block)
{
    if (HostErr e = enter("Blocks.AllocateBlock", size, debug_name)) {
        if (block) *block = nullptr;
        return e;
    }
    return guarded([&] { return SimHost::current().memory.allocate_block(size, debug_name, block); });
}

HostErr HOST_API FreeBlock(void* block)
{
    if (HostErr e = enter("Blocks.FreeBlock", block)) return e;
    return guarded([&] { return SimHost::current().memory.free_block(block); });
}

HostErr HOST_API ReallocateBlock(void* block, int32_t size, const char* debug_name, void** new_block)
{
    if (HostErr e = enter("Blocks.ReallocateBlock", block, size, debug_name)) return e;
    return guarded([&] { return SimHost::current().memory.reallocate_block(block, size, debug_name, new_block); });
}

} // namespace

const HostBlocksSuite* blocks_suite()
{
    static const HostBlocksSuite suite = {AllocateBlock, FreeBlock, ReallocateBlock};
    return &suite;
}

} // namespace simhost
