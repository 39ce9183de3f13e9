// The host's dialog manager: runs the plug-in's modal dialogs from its
// dialog resources with the scripted user at them, keeps every dialog that
// closed (with its items as they were at the end and what was drawn), and
// turns the handles the plug-in holds back into dialogs, items, lists,
// entries and drawers.  A handle of a dialog that is no longer open finds
// nothing, so a stale handle is answered, never followed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/adm_suites.h"
#include "simhost/dialog/bitmap.h"
#include "simhost/dialog/dialog.h"
#include "simhost/dialog/scripted_user.h"
#include "simhost/resources.h"

namespace simhost {

// What Modal answers when the dialog cannot be built or its init refused.
inline constexpr int32_t kModalNotShown = -1;
// The id a dialog closed by its close box ends with.
inline constexpr int32_t kCancelItem = 2;
inline constexpr int32_t kOkItem = 1;

// An icon made from a bitmap resource.
struct Icon {
    int32_t resource_id = 0;
    BitmapSize size;
};

// What a notify procedure is told about the use of its item.
struct Notifier {
    Item* item = nullptr;
};

class DialogManager {
public:
    explicit DialogManager(ScriptedUser& user) : user_(user) {}
    DialogManager(const DialogManager&) = delete;
    DialogManager& operator=(const DialogManager&) = delete;

    // Builds dialog resource_id from the resources, calls init with it and,
    // when init answers 0, shows it (drawing it once) and runs the modal
    // loop with the scripted user.  Answers the id of the item that ended
    // the loop, or kModalNotShown.
    int32_t modal(HostPluginRef plugin, const Resources& resources, std::string name, int32_t resource_id,
                  AdmDialogInitProc init, void* user_data);

    // The dialog manager's own handling of an item's use: OK (1) and
    // Cancel (2) buttons end the loop with their id; a checkbox toggles.
    void default_notify(Item& item);
    // The item's notify procedure, or the default handling.
    void notify(Item& item);
    void default_draw(Drawer& drawer);

    // Draws the bitmap resource into the drawer; nothing when there is none.
    void draw_picture(Drawer& drawer, const Resources& resources, int32_t resource_id, HostIntPoint top_left);
    Icon* make_icon(const Resources& resources, int32_t resource_id);
    bool destroy_icon(Icon* icon);

    // Handles the plug-in holds.
    static AdmDialogRef ref(Dialog* dialog) { return reinterpret_cast<AdmDialogRef>(dialog); }
    static AdmItemRef ref(Item* item) { return reinterpret_cast<AdmItemRef>(item); }
    static AdmListRef ref(PopupList* list) { return reinterpret_cast<AdmListRef>(list); }
    static AdmEntryRef ref(Entry* entry) { return reinterpret_cast<AdmEntryRef>(entry); }
    static AdmDrawerRef ref(Drawer* drawer) { return reinterpret_cast<AdmDrawerRef>(drawer); }
    static AdmIconRef ref(Icon* icon) { return reinterpret_cast<AdmIconRef>(icon); }
    Dialog* find(AdmDialogRef ref) const;
    Item* find(AdmItemRef ref) const;
    PopupList* find(AdmListRef ref) const;
    Entry* find(AdmEntryRef ref) const;
    Drawer* find(AdmDrawerRef ref) const;
    Icon* find(AdmIconRef ref) const;

    // The dialog at the top, or null when none is open.
    Dialog* open_dialog() const { return open_.empty() ? nullptr : open_.back().get(); }
    // Every dialog that was built, in the order they closed (or were
    // abandoned by their init).
    const std::vector<std::unique_ptr<Dialog>>& history() const { return history_; }
    // The last of them built from the resource, or null.
    const Dialog* last(int32_t resource_id) const;
    void clear_history() { history_.clear(); }

private:
    void draw(Dialog& dialog);
    void act(Dialog& dialog, const UserAction& action);
    void close(Dialog& dialog);

    ScriptedUser& user_;
    std::vector<std::unique_ptr<Dialog>> open_;
    std::vector<std::unique_ptr<Dialog>> history_;
    std::vector<Drawer*> drawers_; // the drawers of the draw procedures running
    std::vector<std::unique_ptr<Icon>> icons_;
};

} // namespace simhost
