// ADM Icon: icons from the plug-in's bitmap resources.
#include "simhost/host_call.h"
#include "simhost/suites/adm_handles.h"
#include "simhost/suites/suite_tables.h"

namespace simhost {

namespace {

AdmIconRef HOST_API GetFromResource(HostPluginRef plugin, int32_t resource_id)
{
    return host_call_or<AdmIconRef>("AdmIcon.GetFromResource", args(plugin, resource_id), nullptr, [&]() -> AdmIconRef {
        const Resources* resources = resources_of(plugin);
        // The resource is looked for only when the reference is the loaded plug-in's own. A
        // foreign reference and a resource that yields no icon both end in null.
        Icon* icon = resources ? dialog_manager().make_icon(*resources, resource_id) : nullptr;
        return icon ? DialogManager::ref(icon) : nullptr;
    });
}

void HOST_API GetSize(AdmIconRef ref, int32_t* width, int32_t* height)
{
    host_call("AdmIcon.GetSize", args(ref), [&] {
        // Both sizes are zeroed before the lookup, so an unknown icon measures 0 by 0. Either
        // pointer may be null when the caller wants only the other.
        if (width) *width = 0;
        if (height) *height = 0;
        if (Icon* icon = dialog_manager().find(ref)) {
            if (width) *width = icon->size.width;
            if (height) *height = icon->size.height;
        }
    });
}

void HOST_API Destroy(AdmIconRef ref)
{
    host_call("AdmIcon.Destroy", args(ref), [&] { dialog_manager().destroy_icon(dialog_manager().find(ref)); });
}

} // namespace

const AdmIconSuite* adm_icon_suite()
{
    // One table serves every caller and lives as long as the program, so its address can be kept.
    static const AdmIconSuite suite = {GetFromResource, GetSize, Destroy};
    return &suite;
}

} // namespace simhost
