/*
 * Keeps popup entries in order as separately allocated objects, so a reference or pointer to an
 * entry stays valid when a later insert shifts the vector.
 */
#include "simhost/dialog/popup_list.h"

namespace simhost {

Entry& PopupList::insert(int32_t index)
{
    auto entry = std::make_unique<Entry>();
    entry->list = this;
    Entry& made = *entry;
    // An index equal to size() counts as outside and lands at the end: with 3 entries, 3, 9 and -1
    // append, while 2 goes before the last.
    const bool inside = index >= 0 && index < size();
    entries_.insert(inside ? entries_.begin() + index : entries_.end(), std::move(entry));
    return made;
}

Entry* PopupList::at(int32_t index) { return index >= 0 && index < size() ? entries_[static_cast<std::size_t>(index)].get() : nullptr; }

const Entry* PopupList::at(int32_t index) const
{
    return index >= 0 && index < size() ? entries_[static_cast<std::size_t>(index)].get() : nullptr;
}

void PopupList::select(Entry& entry, bool selected)
{
    // Clearing the rest first keeps at most one entry chosen; deselecting touches this entry
    // alone, so the list may have no active one.
    if (selected)
        for (auto& other : entries_) other->selected = false;
    entry.selected = selected;
}

Entry* PopupList::active()
{
    for (auto& entry : entries_)
        if (entry->selected) return entry.get();
    return nullptr;
}

const Entry* PopupList::active() const
{
    for (const auto& entry : entries_)
        if (entry->selected) return entry.get();
    return nullptr;
}

int32_t PopupList::index_of(const Entry& entry) const { return index_of_ptr(&entry); }

// Compares addresses, so entries with equal text are told apart; null gives -1.
int32_t PopupList::index_of_ptr(const Entry* entry) const
{
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].get() == entry) return static_cast<int32_t>(i);
    return -1;
}

Entry* PopupList::find(std::string_view text)
{
    for (auto& entry : entries_)
        if (entry->text == text) return entry.get();
    return nullptr;
}

} // namespace simhost
