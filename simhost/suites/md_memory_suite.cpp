// AI MdMemory: movable handles, under the host's budget.
#include "simhost/host_call.h"
#include "simhost/suites/suite_tables.h"

namespace simhost {

namespace {

// Offers the plug-in movable memory handles by passing each call to the current host's memory
// object, reached through memory(). The functions journal the call and return that object's error;
// checks of handles and sizes are left to it.
Memory& memory() { return SimHost::current().memory; }

HostErr HOST_API MdMemoryNewHandle(int32_t size, HostHandle* handle)
{
    // Cleared before host_call, so a failed request does not leave an old handle in the caller's
    // variable.
    if (handle) *handle = nullptr;
    return host_call("MdMemory.MdMemoryNewHandle", args(size), [&] { return memory().new_handle(size, handle); });
}

HostErr HOST_API MdMemoryDisposeHandle(HostHandle handle)
{
    return host_call("MdMemory.MdMemoryDisposeHandle", args(handle), [&] { return memory().dispose_handle(handle); });
}

HostErr HOST_API MdMemoryGetSize(HostHandle handle, int32_t* size)
{
    return host_call("MdMemory.MdMemoryGetSize", args(handle), [&] { return memory().handle_size(handle, size); });
}

// The handle is passed by value and no new one is answered, so the plug-in goes on using the same
// handle after a resize.
HostErr HOST_API MdMemoryResize(HostHandle handle, int32_t size)
{
    return host_call("MdMemory.MdMemoryResize", args(handle, size),
                     [&] { return memory().resize_handle(handle, size); });
}

} // namespace

const HostMdMemorySuite* md_memory_suite()
{
    static const HostMdMemorySuite suite = {MdMemoryNewHandle, MdMemoryDisposeHandle, MdMemoryGetSize, MdMemoryResize};
    return &suite;
}

} // namespace simhost
