/*
 * Runs modal dialogs for a scripted user. modal parses the template, puts the dialog on open_,
 * calls init, draws once and passes user actions to act until the dialog has ended, then moves it
 * to history_. act reports a use of an item through notify, which runs the plug-in's procedure or,
 * without one, the default handling. Handles are plain object addresses: the find overloads
 * compare them with the objects held now, so a dialog has to be in open_ before plug-in code gets
 * its handle.
 */
#include "simhost/dialog/dialog_manager.h"

#include <algorithm>

namespace simhost {

namespace {

// The drawing of a dialog's or an item's whole area, its top-left at (0, 0).
Drawing drawing_of(const DialogUnitsRect& area, std::optional<int32_t> item_id)
{
    const HostIntRect pixels = to_pixels(area);
    Drawing drawing;
    drawing.item_id = item_id;
    // Right and bottom are the rounded edges' difference, so the size can vary by a pixel with the
    // position the template gives.
    drawing.bounds = {0, 0, pixels.right - pixels.left, pixels.bottom - pixels.top};
    return drawing;
}

// Takes the dialog out of the open ones, wherever it is.
std::unique_ptr<Dialog> take(std::vector<std::unique_ptr<Dialog>>& open, Dialog* dialog)
{
    auto at = std::find_if(open.begin(), open.end(), [&](const auto& d) { return d.get() == dialog; });
    if (at == open.end()) return nullptr;
    // Ownership leaves the slot before the erase; erasing first would destroy the dialog.
    std::unique_ptr<Dialog> taken = std::move(*at);
    open.erase(at);
    return taken;
}

} // namespace

int32_t DialogManager::modal(HostPluginRef plugin, const Resources& resources, std::string name, int32_t resource_id,
                             AdmDialogInitProc init, void* user_data)
{
    if (resource_id < 0 || resource_id > 0xFFFF) return kModalNotShown;
    auto data = resources.find(kDialogResource, static_cast<uint16_t>(resource_id));
    if (!data) return kModalNotShown;
    DialogTemplate from;
    try {
        from = parse_dialog_template(*data);
    } catch (const DialogTemplateError&) {
        return kModalNotShown;
    }

    // Goes on open_ before init runs, because the handle init receives is looked up there.
    open_.push_back(std::make_unique<Dialog>(plugin, std::move(name), resource_id, from, user_data));
    // The pointer stays good if a procedure opens another dialog: open_ may then move its
    // elements, but these are owning pointers and the dialogs stay put.
    Dialog* dialog = open_.back().get();
    const HostErr refused = init ? init(ref(dialog)) : kHostNoErr;
    if (!refused) {
        dialog->shown = true;
        draw(*dialog);
        // A dialog that init or a draw procedure has already ended is drawn but takes no user
        // action.
        while (!dialog->ended()) {
            std::optional<UserAction> action = user_.next_at_dialog();
            // A user with no actions left closes the dialog, so the loop cannot wait forever.
            if (!action) {
                close(*dialog);
                break;
            }
            act(*dialog, *action);
        }
    }
    // A refused dialog goes to the history too, with shown still false. The result can be read
    // below because history_ now owns the dialog.
    if (auto closed = take(open_, dialog)) history_.push_back(std::move(closed));
    return refused ? kModalNotShown : dialog->result();
}

void DialogManager::default_notify(Item& item)
{
    // Other buttons and kinds do nothing by default, so a button with another id needs a notify
    // procedure to end the dialog.
    if (item.is_button() && (item.id() == kOkItem || item.id() == kCancelItem))
        item.dialog().end(item.id());
    else if (item.kind() == ItemKind::Checkbox)
        item.set_boolean(!item.boolean());
}

void DialogManager::notify(Item& item)
{
    // Lives on the stack, so the notifier handle is good only until the procedure returns.
    Notifier notifier{&item};
    // A procedure replaces the default handling: a checkbox that has one is not toggled here as
    // well.
    if (item.notify_proc)
        item.notify_proc(ref(&item), reinterpret_cast<AdmNotifierRef>(&notifier));
    else
        default_notify(item);
}

void DialogManager::default_draw(Drawer& drawer)
{
    DrawOp op;
    op.kind = DrawOp::Kind::DefaultDraw;
    op.color = drawer.color;
    drawer.drawing->ops.push_back(op);
}

void DialogManager::draw_picture(Drawer& drawer, const Resources& resources, int32_t resource_id, HostIntPoint top_left)
{
    if (resource_id < 0 || resource_id > 0xFFFF) return;
    auto data = resources.find(kBitmapResource, static_cast<uint16_t>(resource_id));
    if (!data) return;
    auto size = bitmap_size(*data);
    if (!size) return;
    // Records the picture's id, place and size, not its pixels; a resource whose header does not
    // pass bitmap_size leaves no operation.
    DrawOp op;
    op.kind = DrawOp::Kind::Picture;
    op.color = drawer.color;
    op.picture_id = resource_id;
    op.top_left = top_left;
    op.width = size->width;
    op.height = size->height;
    drawer.drawing->ops.push_back(op);
}

Icon* DialogManager::make_icon(const Resources& resources, int32_t resource_id)
{
    if (resource_id < 0 || resource_id > 0xFFFF) return nullptr;
    auto data = resources.find(kBitmapResource, static_cast<uint16_t>(resource_id));
    if (!data) return nullptr;
    auto size = bitmap_size(*data);
    if (!size) return nullptr;
    // The icon is allocated on its own because its address is the handle, which must survive
    // growth of icons_ until destroy_icon.
    icons_.push_back(std::make_unique<Icon>(Icon{resource_id, *size}));
    return icons_.back().get();
}

bool DialogManager::destroy_icon(Icon* icon)
{
    auto at = std::find_if(icons_.begin(), icons_.end(), [&](const auto& i) { return i.get() == icon; });
    if (at == icons_.end()) return false;
    icons_.erase(at);
    return true;
}

Dialog* DialogManager::find(AdmDialogRef handle) const
{
    for (const auto& dialog : open_)
        if (ref(dialog.get()) == handle) return dialog.get();
    return nullptr;
}

Item* DialogManager::find(AdmItemRef handle) const
{
    // The cast pointer is only compared until a dialog owns it; reading through it earlier could
    // touch a destroyed item.
    auto* item = reinterpret_cast<Item*>(handle);
    for (const auto& dialog : open_)
        if (dialog->owns(item)) return item;
    return nullptr;
}

PopupList* DialogManager::find(AdmListRef handle) const
{
    for (const auto& dialog : open_)
        for (const auto& item : dialog->items())
            if (item->list() && ref(item->list()) == handle) return item->list();
    return nullptr;
}

Entry* DialogManager::find(AdmEntryRef handle) const
{
    auto* entry = reinterpret_cast<Entry*>(handle);
    for (const auto& dialog : open_)
        for (const auto& item : dialog->items())
            if (item->list() && item->list()->owns(entry)) return entry;
    return nullptr;
}

Drawer* DialogManager::find(AdmDrawerRef handle) const
{
    // A drawer is found only while its draw procedure runs, since draw removes it from drawers_
    // afterwards.
    for (Drawer* drawer : drawers_)
        if (ref(drawer) == handle) return drawer;
    return nullptr;
}

Icon* DialogManager::find(AdmIconRef handle) const
{
    for (const auto& icon : icons_)
        if (ref(icon.get()) == handle) return icon.get();
    return nullptr;
}

const Dialog* DialogManager::last(int32_t resource_id) const
{
    // Walks from the newest end, so a dialog run twice answers with its later run.
    for (auto at = history_.rbegin(); at != history_.rend(); ++at)
        if ((*at)->resource_id() == resource_id) return at->get();
    return nullptr;
}

void DialogManager::draw(Dialog& dialog)
{
    // The dialog first, then the items that draw themselves, over it.
    {
        Drawing drawing = drawing_of(dialog.rect(), std::nullopt);
        Drawer drawer{&drawing};
        drawers_.push_back(&drawer);
        if (dialog.draw_proc)
            dialog.draw_proc(ref(&dialog), ref(&drawer));
        else
            default_draw(drawer);
        // The drawer comes off the list before its drawing is moved away, so no handle still leads
        // to an emptied drawing.
        drawers_.pop_back();
        dialog.drawings.push_back(std::move(drawing));
    }
    for (const auto& item : dialog.items()) {
        // An item without a draw procedure leaves no drawing at all, unlike the dialog, which then
        // records a default draw.
        if (!item->draw_proc) continue;
        Drawing drawing = drawing_of(item->rect(), item->id());
        Drawer drawer{&drawing};
        drawers_.push_back(&drawer);
        item->draw_proc(ref(item.get()), ref(&drawer));
        drawers_.pop_back();
        dialog.drawings.push_back(std::move(drawing));
    }
}

// Carries out one scripted action. One that does not fit the dialog is noted as a mistake with the
// user and changes nothing, and the loop goes on.
void DialogManager::act(Dialog& dialog, const UserAction& action)
{
    using Kind = UserAction::Kind;
    if (action.kind == Kind::Close) return close(dialog);
    if (action.kind == Kind::Look) {
        if (action.look) action.look(dialog);
        return;
    }
    Item* item = dialog.item(action.item);
    const auto mistake = [&](const char* why) {
        user_.note_mistake(action.describe() + ": " + why + " in dialog " + std::to_string(dialog.resource_id()));
    };
    if (!item) return mistake("no such item");
    switch (action.kind) {
    case Kind::Type:
        if (item->kind() != ItemKind::EditText) return mistake("not an edit text");
        // The new text and value are in place before notify, so the procedure reads what the user
        // entered.
        item->type(action.text);
        return notify(*item);
    case Kind::Choose:
    case Kind::ChooseIndex: {
        if (!item->list()) return mistake("not a popup");
        Entry* entry = action.kind == Kind::Choose ? item->list()->find(action.text) : item->list()->at(action.index);
        if (!entry) return mistake("no such entry");
        item->list()->select(*entry, true);
        return notify(*item);
    }
    case Kind::Tick:
        if (item->kind() != ItemKind::Checkbox) return mistake("not a checkbox");
        // The box is not toggled here; default_notify does that, or the item's own procedure
        // decides.
        return notify(*item);
    case Kind::Press:
        if (!item->is_button() && item->kind() != ItemKind::Checkbox) return mistake("not a button");
        return notify(*item);
    default: return;
    }
}

void DialogManager::close(Dialog& dialog)
{
    // The close box is the Cancel button's command; the dialog closes even
    // when the button's procedure does not end it.
    if (Item* cancel = dialog.item(kCancelItem); cancel && cancel->is_button()) notify(*cancel);
    // Has no effect if the notification already ended the dialog: a procedure that ended it with 7
    // leaves the result 7.
    dialog.end(kCancelItem);
}

} // namespace simhost
