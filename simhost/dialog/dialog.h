// A modal dialog built from a dialog template of the plug-in's resources:
// its items, the plug-in's procedures and user data, how it ended, and what
// was drawn into it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/adm_suites.h"
#include "simhost/dialog/dialog_template.h"
#include "simhost/dialog/drawing.h"
#include "simhost/dialog/item.h"

namespace simhost {

// Pixels of the template's font per four horizontal and eight vertical
// dialog units (the base units of an 8-point sans serif font on a 96 dpi
// screen).
inline constexpr int32_t kBaseUnitX = 6;
inline constexpr int32_t kBaseUnitY = 13;

HostIntRect to_pixels(const DialogUnitsRect& rect);

class Dialog {
public:
    Dialog(HostPluginRef plugin, std::string name, int32_t resource_id, const DialogTemplate& from, void* user_data);
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    HostPluginRef plugin() const { return plugin_; }
    const std::string& name() const { return name_; }
    int32_t resource_id() const { return resource_id_; }
    const std::string& caption() const { return caption_; }
    const DialogUnitsRect& rect() const { return rect_; }
    void* user_data() const { return user_data_; }

    // The item with the id; null when there is none (items without an id
    // of their own are never found).
    Item* item(int32_t id);
    const Item* item(int32_t id) const;
    const std::vector<std::unique_ptr<Item>>& items() const { return items_; }
    bool owns(const Item* item) const;

    void end(int32_t result);
    bool ended() const { return ended_; }
    // The id of the item that ended the modal loop.
    int32_t result() const { return result_; }

    AdmDialogDrawProc draw_proc = nullptr;
    bool shown = false; // the init procedure accepted it
    std::vector<Drawing> drawings;

private:
    HostPluginRef plugin_;
    std::string name_;
    int32_t resource_id_;
    std::string caption_;
    DialogUnitsRect rect_;
    void* user_data_;
    std::vector<std::unique_ptr<Item>> items_;
    bool ended_ = false;
    int32_t result_ = 0;
};

} // namespace simhost
