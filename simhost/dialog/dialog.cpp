/*
 * Builds live items from a parsed template, finds them by id or address, and converts dialog units
 * to pixels.
 */
#include "simhost/dialog/dialog.h"

namespace simhost {

HostIntRect to_pixels(const DialogUnitsRect& r)
{
    const auto px = [](int32_t units) { return units * kBaseUnitX / 4; };
    const auto py = [](int32_t units) { return units * kBaseUnitY / 8; };
    // Converts the edges, not the width, so neighbours that share an edge in units share it in
    // pixels: x 1 with width 1 gives 1 and 3.
    return {px(r.x), py(r.y), px(r.x + r.width), py(r.y + r.height)};
}

Dialog::Dialog(HostPluginRef plugin, std::string name, int32_t resource_id, const DialogTemplate& from, void* user_data)
    : plugin_(plugin), name_(std::move(name)), resource_id_(resource_id), caption_(from.caption), rect_(from.rect),
      user_data_(user_data)
{
    items_.reserve(from.items.size());
    for (const ItemTemplate& item : from.items) items_.push_back(std::make_unique<Item>(*this, item));
}

Item* Dialog::item(int32_t id)
{
    if (id == -1) return nullptr;
    for (auto& item : items_)
        if (item->id() == id) return item.get();
    return nullptr;
}

const Item* Dialog::item(int32_t id) const { return const_cast<Dialog*>(this)->item(id); }

bool Dialog::owns(const Item* item) const
{
    // Compares addresses without following the argument, so a pointer to an item that is gone may
    // be asked about.
    for (const auto& own : items_)
        if (own.get() == item) return true;
    return false;
}

void Dialog::end(int32_t result)
{
    if (ended_) return; // the first end decides
    ended_ = true;
    result_ = result;
}

} // namespace simhost
