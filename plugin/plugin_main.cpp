// The entry point and the dispatch of the host's messages.
#include "common/suites.h"
#include "dialog/acquire_parameters.h"
#include "engine/go_pipeline.h"
#include "plugin/about_box.h"
#include "plugin/error_report.h"
#include "plugin/handlers.h"
#include "plugin/plugin_globals.h"
#include "plugin/suite_table.h"

#if defined(_WIN32)
#define PLUGIN_EXPORT __declspec(dllexport)
#else
#define PLUGIN_EXPORT __attribute__((visibility("default")))
#endif

// Receives each host message and picks a handler by comparing the caller and selector strings.
// Unload and reload are answered first, without suites; other messages run between acquire_suites
// and release_suites. An error is reported while the suites are still held and then returned to
// the host.
extern "C" PLUGIN_EXPORT HostErr HOST_API PluginMain(const char* caller, const char* selector, void* message);

extern "C" PLUGIN_EXPORT HostErr HOST_API PluginMain(const char* caller, const char* selector, void* message)
{
    // The message is read through this type whoever the caller is, so filter messages must begin
    // with the same fields.
    auto* data = static_cast<HostMessageData*>(message);
    const HostBasicSuite* basic = data->basic;

    // These returns bypass the nesting count: plugin_reload sets it to 0, and the release at the
    // end would take it to -1.
    if (basic->IsEqual(caller, kHostAccessCaller)) {
        if (basic->IsEqual(selector, kHostUnloadSelector)) return plugin_unload(data);
        if (basic->IsEqual(selector, kHostReloadSelector)) return plugin_reload(data);
        return kHostNoErr;
    }

    // A failure still runs on to release_suites, because acquire_suites counts the entry even
    // then.
    HostErr error = acquire_suites(basic);
    if (!error) {
        if (basic->IsEqual(caller, kHostInterfaceCaller)) {
            if (basic->IsEqual(selector, kHostStartupSelector))
                error = plugin_startup(data);
            else if (basic->IsEqual(selector, kHostAboutSelector))
                show_about_box(data);
            else if (basic->IsEqual(selector, kHostShutdownSelector))
                error = plugin_shutdown(data);
        } else {
            error = handle_message(caller, selector, message);
        }
    }
    // This has to precede the release, since the error dialog needs the suites. A suite that was
    // not found gets no dialog here, but its code is still returned.
    if (error && error != kHostSuiteNotFoundErr) report_error(data, error);
    release_suites(basic);
    return error;
}

HostErr handle_message(const char* caller, const char* selector, void* message)
{
    const HostBasicSuite* basic = static_cast<HostMessageData*>(message)->basic;
    if (basic->IsEqual(caller, kHostMenuCaller)) {
        // A Go from the menu caller runs nothing; the returned code makes PluginMain show the
        // error dialog.
        if (basic->IsEqual(selector, kHostGoSelector)) return kHostBadSelectionErr;
        return kHostNoErr;
    }
    if (basic->IsEqual(caller, kHostFilterCaller)) {
        auto* filter_message = static_cast<HostFilterMessage*>(message);
        if (basic->IsEqual(selector, kHostGetParametersSelector)) return filter_get_parameters(filter_message);
        if (basic->IsEqual(selector, kHostGoSelector)) return filter_go(filter_message);
    }
    // Unknown callers and selectors count as success.
    return kHostNoErr;
}

HostErr filter_get_parameters(HostFilterMessage* message)
{
    // Only the first filter added has parameters to ask for; others, or a call without globals,
    // succeed without a dialog.
    if (gPluginGlobals && message->filter == gPluginGlobals->filterHandles[0]) return acquire_parameters(message);
    return kHostNoErr;
}

HostErr filter_go(HostFilterMessage* message)
{
    // go_Tessarel shows its own messages; a Go always answers success.
    go_Tessarel(message);
    return kHostNoErr;
}
