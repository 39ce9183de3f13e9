// SP Blocks: memory blocks with debug names, under the host's budget.
#include "simhost/host_call.h"
#include "simhost/suites/suite_tables.h"

namespace simhost {

namespace {

// Gives the plug-in named memory blocks by handing each request to the current host's memory
// object. The functions keep no state of their own: they journal the call through host_call and
// return the error that the memory object answers. Checks of sizes and pointers are left to that
// object.
HostErr HOST_API AllocateBlock(int32_t size, const char* debug_name, void** block)
{
    if (block) *block = nullptr;
    return host_call("Blocks.AllocateBlock", args(size, debug_name),
                     [&] { return SimHost::current().memory.allocate_block(size, debug_name, block); });
}

HostErr HOST_API FreeBlock(void* block)
{
    return host_call("Blocks.FreeBlock", args(block), [&] { return SimHost::current().memory.free_block(block); });
}

HostErr HOST_API ReallocateBlock(void* block, int32_t size, const char* debug_name, void** new_block)
{
    // Unlike AllocateBlock, this does not clear *new_block first, so its value after a failure is
    // up to reallocate_block.
    return host_call("Blocks.ReallocateBlock", args(block, size, debug_name),
                     [&] { return SimHost::current().memory.reallocate_block(block, size, debug_name, new_block); });
}

} // namespace

const HostBlocksSuite* blocks_suite()
{
    static const HostBlocksSuite suite = {AllocateBlock, FreeBlock, ReallocateBlock};
    return &suite;
}

} // namespace simhost
