// AI MdMemory: movable handles, under the host's budget.
#include "simhost/host_call.h"
#include "simhost/suites/suite_tables.h"

namespace simhost {

namespace {

HostErr HOST_API MdMemoryNewHandle(int32_t size, HostHandle* handle)
{
    if (HostErr e = enter("MdMemory.MdMemoryNewHandle", size)) {
        if (handle) *handle = nullptr;
        return e;
    }
    return guarded([&] { return SimHost::current().memory.new_handle(size, handle); });
}

HostErr HOST_API MdMemoryDisposeHandle(HostHandle handle)
{
    if (HostErr e = enter("MdMemory.MdMemoryDisposeHandle", handle)) return e;
    return guarded([&] { return SimHost::current().memory.dispose_handle(handle); });
}

HostErr HOST_API MdMemoryGetSize(HostHandle handle, int32_t* size)
{
    if (HostErr e = enter("MdMemory.MdMemoryGetSize", handle)) return e;
    return guarded([&] { return SimHost::current().memory.handle_size(handle, size); });
}

HostErr HOST_API MdMemoryResize(HostHandle handle, int32_t size)
{
    if (HostErr e = enter("MdMemory.MdMemoryResize", handle, size)) return e;
    return guarded([&] { return SimHost::current().memory.resize_handle(handle, size); });
}

} // namespace

const HostMdMemorySuite* md_memory_suite()
{
    static const HostMdMemorySuite suite = {MdMemoryNewHandle, MdMemoryDisposeHandle, MdMemoryGetSize, MdMemoryResize};
    return &suite;
}

} // namespace simhost
