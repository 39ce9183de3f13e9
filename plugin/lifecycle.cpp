// Start-up, shutdown, and the hand-over of the globals across unload and reload.
#include <cstring>

#include "common/suites.h"
#include "plugin/counted_string.h"
#include "plugin/handlers.h"
#include "plugin/plugin_globals.h"
#include "plugin/suite_table.h"

// Allocates the globals block at start-up, registers a filter for each pair in a string list, and
// frees the block at shutdown. Start-up and add_filters use the suite pointers, so the suites must
// be acquired first. Across an unload the block's address travels in the message's globals field,
// from which reload restores it.
PluginGlobals* gPluginGlobals = nullptr;

namespace {
constexpr int16_t kFilterStringList = 16000;
// Pairs start at 1, 3 and so on up to 19, so at most ten filters are added, exactly what
// filterHandles holds. Raising this means raising kMaxFilters too.
constexpr int16_t kMaxFilterStringIndex = 20;
constexpr int16_t kFilterStringLength = 65;
constexpr const char* kFilterName = "Tessarion Filter";
}

HostErr plugin_startup(HostMessageData* message)
{
    void* block = nullptr;
    HostErr error = sBlocks->AllocateBlock(sizeof(PluginGlobals), "globals", &block);
    if (error) return error;
    gPluginGlobals = static_cast<PluginGlobals*>(block);
    // If add_filters stops early, filterCount and the handles not yet filled read as zero.
    std::memset(gPluginGlobals, 0, sizeof *gPluginGlobals);
    gPluginGlobals->basicSuite = message->basic;
    return add_filters(message);
}

HostErr add_filters(HostMessageData* message)
{
    int16_t index = 1;
    int16_t count = 0;
    // Room for the length byte that to_counted_string puts in front.
    char category[kFilterStringLength + 1];
    char title[kFilterStringLength + 1];
    while (index < kMaxFilterStringIndex) {
        sAdmBasic->GetIndexString(message->self, kFilterStringList, index, category, kFilterStringLength);
        // An empty category ends the list; its title is not looked at.
        if (category[0] == '\0') break;
        sAdmBasic->GetIndexString(message->self, kFilterStringList, static_cast<int16_t>(index + 1), title,
                                  kFilterStringLength);
        to_counted_string(category);
        to_counted_string(title);
        const HostFilterData data = {reinterpret_cast<const unsigned char*>(category),
                                     reinterpret_cast<const unsigned char*>(title)};
        // The host writes the handle straight into the globals, where filter_get_parameters later
        // compares the first one with the message's filter.
        HostFilterRef* handle = &gPluginGlobals->filterHandles[count];
        HostErr error = sFilter->AddFilter(message->self, kFilterName, &data, 0, handle);
        if (error) return error;
        HostMenuItemRef item = nullptr;
        error = sFilter->GetFilterMenuItem(*handle, &item);
        if (error) return error;
        error = sMenu->UpdateMenuItemAutomatically(item, kHostMenuAutoEnable, 0, 0, kHostIfPath, 0, 0, 0);
        if (error) return error;
        index = static_cast<int16_t>(index + 2);
        ++count;
    }
    // Stored only after every filter is in, so the count stays 0 when an error returns early.
    gPluginGlobals->filterCount = count;
    return kHostNoErr;
}

HostErr plugin_shutdown(HostMessageData* message)
{
    // Shutdown takes its own hold on the blocks suite and gives it back below, apart from the hold
    // acquire_suites keeps.
    const HostBlocksSuite* blocks = nullptr;
    HostErr error = message->basic->AcquireSuite(kHostBlocksSuiteName, kHostBlocksSuiteVersion,
                                                 reinterpret_cast<const void**>(&blocks));
    if (error) {
        message->globals = nullptr;
        return error;
    }
    if (gPluginGlobals) blocks->FreeBlock(gPluginGlobals);
    // With the pointer null, a second shutdown skips the free and filter_get_parameters skips its
    // comparison.
    gPluginGlobals = nullptr;
    message->basic->ReleaseSuite(kHostBlocksSuiteName, kHostBlocksSuiteVersion);
    message->globals = nullptr;
    return kHostNoErr;
}

HostErr plugin_unload(HostMessageData* message)
{
    // The library's own variables do not survive an unload, so the host's message carries the
    // pointer.
    message->globals = gPluginGlobals;
    return kHostNoErr;
}

HostErr plugin_reload(HostMessageData* message)
{
    gPluginGlobals = static_cast<PluginGlobals*>(message->globals);
    // acquire_suites fetches the suites only at nesting 0, so the next message after a reload
    // fetches them afresh.
    suite_nesting = 0;
    return kHostNoErr;
}
