/*
 * Drives a plug-in through its life by sending it messages, and makes the running host reachable
 * through current(). Every message goes through send(), which fills in the common fields and
 * carries the plug-in's globals from one call to the next. load_plugin() must come first; unload()
 * and reload() may then follow each other, while after shutdown() messages are refused until
 * another load_plugin().
 */
#include "simhost/sim_host.h"

#include <stdexcept>

#include "simhost/document/bounds_cache.h"

namespace simhost {

namespace {
SimHost* g_current = nullptr;

// The condition bit the menu's automatic enabling tests for art of a type.
int32_t kind_bit(HostArtType type)
{
    // Other types give no bit, so such art has no effect on the conditions.
    switch (type) {
    case kHostPathArt: return kHostIfPath;
    case kHostGroupArt: return kHostIfGroup;
    case kHostTextArt: return kHostIfText;
    default: return 0;
    }
}
} // namespace

// Hosts nest: each remembers the one it displaced and puts it back when destroyed, so they must be
// destroyed in the reverse order of their making.
SimHost::SimHost() : document_(std::make_unique<Document>()), previous_(g_current) { g_current = this; }

SimHost::~SimHost()
{
    // The library goes first, while this host is still the current one and its document and suites
    // still exist.
    plugin_.reset();
    g_current = previous_;
}

SimHost& SimHost::current()
{
    if (!g_current) throw std::logic_error("no simulated host is running");
    return *g_current;
}

PluginLibrary& SimHost::load_plugin(const std::filesystem::path& file)
{
    plugin_ = std::make_unique<PluginLibrary>(file);
    shut_down_ = false;
    return *plugin_;
}

void SimHost::set_document(std::unique_ptr<Document> document) { document_ = std::move(document); }

HostErr SimHost::send(const char* caller, const char* selector, HostMessageData& message)
{
    if (!plugin_ || shut_down_) return kHostCantErr;
    message.self = plugin_->ref();
    message.globals = globals_slot_;
    message.basic = static_cast<const HostBasicSuite*>(suites.table(kHostBasicSuiteName));
    const BoundsKeptForMessage kept;
    const HostErr result = plugin_->call(caller, selector, &message);
    // The plug-in may have changed its globals pointer during the call; keeping it here, outside
    // the library, hands it back with the next message, even across unload() and reload().
    globals_slot_ = message.globals;
    return result;
}

HostErr SimHost::startup()
{
    HostMessageData message{};
    return send(kHostInterfaceCaller, kHostStartupSelector, message);
}

HostErr SimHost::about()
{
    HostMessageData message{};
    return send(kHostInterfaceCaller, kHostAboutSelector, message);
}

HostErr SimHost::shutdown()
{
    HostMessageData message{};
    const HostErr result = send(kHostInterfaceCaller, kHostShutdownSelector, message);
    // Shutdown is the last message, whatever it answered: the library is
    // closed for good, without an Unload.
    if (plugin_) plugin_->unload();
    shut_down_ = true;
    return result;
}

HostErr SimHost::unload()
{
    HostMessageData message{};
    // The message is sent before the library is closed, since its code must still be there to
    // answer. The PluginLibrary object stays, for reload() to open again.
    const HostErr result = send(kHostAccessCaller, kHostUnloadSelector, message);
    if (plugin_) plugin_->unload();
    return result;
}

HostErr SimHost::reload()
{
    // Tested here as well as in send(), because plugin_ is used before the message goes out.
    if (!plugin_ || shut_down_) return kHostCantErr;
    plugin_->reload();
    HostMessageData message{};
    return send(kHostAccessCaller, kHostReloadSelector, message);
}

HostErr SimHost::get_parameters(Filter& filter)
{
    HostFilterMessage message{};
    message.filter = reinterpret_cast<HostFilterRef>(&filter);
    message.parameters = filter.parameters;
    const HostErr result = send(kHostFilterCaller, kHostGetParametersSelector, message.d);
    // Copied back whatever the result, as the plug-in may have replaced the parameters. If send()
    // refused the message, this is the value that went in.
    filter.parameters = message.parameters;
    return result;
}

HostErr SimHost::go(Filter& filter)
{
    HostFilterMessage message{};
    message.filter = reinterpret_cast<HostFilterRef>(&filter);
    message.parameters = filter.parameters;
    const HostErr result = send(kHostFilterCaller, kHostGoSelector, message.d);
    filter.parameters = message.parameters;
    return result;
}

HostErr SimHost::menu(const char* selector, Filter& filter)
{
    HostMenuMessage message{};
    message.menu_item = reinterpret_cast<HostMenuItemRef>(filter.menu_item);
    return send(kHostMenuCaller, selector, message.d);
}

bool SimHost::menu_item_enabled(const MenuItem& item)
{
    if (!item.automatic) return true;
    int32_t in_artwork = 0, selected = 0;
    if (document_)
        document_->for_each([&](Art& art) {
            in_artwork |= kind_bit(art.type);
            if (art.attributes & kHostArtSelected) selected |= kind_bit(art.type);
        });
    // The four masks ask, in order: some of these types in the artwork, none of these in it, some
    // of these selected, none of these selected. A zero mask asks nothing. One matching bit is
    // enough: a third mask of path and text holds when only a text is selected.
    const int32_t* c = item.conditions;
    bool holds = true;
    if (c[0] && !(in_artwork & c[0])) holds = false;
    if (c[1] && (in_artwork & c[1])) holds = false;
    if (c[2] && !(selected & c[2])) holds = false;
    if (c[3] && (selected & c[3])) holds = false;
    // With any other action the answer is reversed: an item whose third mask is path is then
    // disabled while a path is selected and enabled otherwise.
    const bool enable = item.action == kHostMenuAutoEnable;
    return holds ? enable : !enable;
}

} // namespace simhost
