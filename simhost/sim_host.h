// The simulated host: what the real host application would be to the
// plug-in.  It loads the plug-in, offers every suite, keeps the document,
// the filters, the preferences and the dialogs, and sends the host's
// messages in the host's order.  The suite functions reach it through
// SimHost::current(): one host is current at a time, as one application
// runs the plug-in.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "host/host.h"
#include "simhost/dialog/dialog_manager.h"
#include "simhost/dialog/scripted_user.h"
#include "simhost/document/document.h"
#include "simhost/faults.h"
#include "simhost/journal.h"
#include "simhost/memory.h"
#include "simhost/plugin_library.h"
#include "simhost/preferences.h"
#include "simhost/refusals.h"
#include "simhost/suite_registry.h"

namespace simhost {

// A filter the plug-in added, with what the host keeps for it.
struct Filter {
    std::string name;
    std::string category;
    std::string title;
    int32_t options = 0;
    HostHandle parameters = nullptr; // the filter's parameter handle
    struct MenuItem* menu_item = nullptr;
};

// A menu item with its automatic enabling.
struct MenuItem {
    Filter* filter = nullptr;
    bool automatic = false;
    int32_t action = 0;
    int32_t conditions[6] = {};
};

class SimHost {
public:
    SimHost();
    ~SimHost();
    SimHost(const SimHost&) = delete;
    SimHost& operator=(const SimHost&) = delete;

    static SimHost& current();

    // ---- The plug-in and the host's messages --------------------------------
    // Loads the plug-in library; throws PluginLoadError with the reason.
    PluginLibrary& load_plugin(const std::filesystem::path& file);
    PluginLibrary& plugin() { return *plugin_; }
    bool has_plugin() const { return plugin_ != nullptr; }

    // Sends one message with the header filled in and the globals slot kept.
    // After Shutdown the library is closed for good: every message answers
    // kHostCantErr and reaches nothing.
    HostErr send(const char* caller, const char* selector, HostMessageData& message);
    HostErr startup();
    HostErr about();
    HostErr shutdown();
    // Sends "SP Access"/"Unload" and closes the library; reopens it and
    // sends "Reload".
    HostErr unload();
    HostErr reload();
    HostErr get_parameters(Filter& filter);
    HostErr go(Filter& filter);
    HostErr menu(const char* selector, Filter& filter);

    std::vector<std::unique_ptr<Filter>>& filters() { return filters_; }
    std::vector<std::unique_ptr<MenuItem>>& menu_items() { return menu_items_; }
    // Whether the item's automatic enabling holds for the current document.
    bool menu_item_enabled(const MenuItem& item);
    void* globals_slot() const { return globals_slot_; }
    bool shut_down() const { return shut_down_; }

    // ---- State every suite shares -------------------------------------------
    Journal journal;
    Faults faults;
    Refusals refusals;
    Memory memory;
    SuiteRegistry suites;

    Document& document() { return *document_; }
    void set_document(std::unique_ptr<Document> document);
    // False once the document is set to none.
    bool has_document() const { return document_ != nullptr; }

    // Alerts shown with MessageAlert, in order; on_alert sees each as it is shown.
    std::vector<std::string> alerts;
    std::function<void(const std::string&)> on_alert;

    // Test lever: string resources that read as missing.
    std::set<int> hidden_strings;

    // ---- The dialogs and the person at them ---------------------------------
    // The scripted user acts at every dialog and file dialog the plug-in shows.
    ScriptedUser& user() { return user_; }
    DialogManager& dialog_manager() { return dialog_manager_; }

    // Kept in memory, or in a file once preferences.use_file(path) is called.
    Preferences preferences;

private:
    ScriptedUser user_;
    DialogManager dialog_manager_{user_};
    std::unique_ptr<PluginLibrary> plugin_;
    std::unique_ptr<Document> document_;
    std::vector<std::unique_ptr<Filter>> filters_;
    std::vector<std::unique_ptr<MenuItem>> menu_items_;
    void* globals_slot_ = nullptr;
    bool shut_down_ = false;
    SimHost* previous_ = nullptr;
};

} // namespace simhost
