// The entries of a popup item: texts with ids, at most one of them chosen.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace simhost {

class PopupList;

struct Entry {
    PopupList* list = nullptr;
    std::string text;
    int32_t id = 0;
    bool selected = false;
};

class PopupList {
public:
    // A new empty entry at index; past the end (or below 0): at the end.
    Entry& insert(int32_t index);
    // The entry at index, or null.
    Entry* at(int32_t index);
    const Entry* at(int32_t index) const;
    int32_t size() const { return static_cast<int32_t>(entries_.size()); }
    // Selecting an entry deselects the others.
    void select(Entry& entry, bool selected);
    Entry* active();
    const Entry* active() const;
    // Position of the entry in the list; -1 when it is not one of its own.
    int32_t index_of(const Entry& entry) const;
    // The first entry with the text, or null.
    Entry* find(std::string_view text);
    bool owns(const Entry* entry) const { return index_of_ptr(entry) >= 0; }
    const std::vector<std::unique_ptr<Entry>>& entries() const { return entries_; }

private:
    int32_t index_of_ptr(const Entry* entry) const;
    std::vector<std::unique_ptr<Entry>> entries_;
};

} // namespace simhost
