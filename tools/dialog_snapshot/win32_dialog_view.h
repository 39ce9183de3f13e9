// A dialog of the simulated dialog manager shown as a real Windows dialog.
//
// The Windows dialog manager creates it from the same compiled template in
// the plug-in's DLL that the simulated one read; its controls are then
// filled with what the plug-in's init procedure put into the simulated
// items (texts, values as shown, popup entries, ticks, the focus), and what
// the plug-in's draw procedures drew is painted again with GDI.
#pragma once

#include <string>
#include <vector>

#include <windows.h>

#include "simhost/dialog/dialog.h"

namespace snapshot {

class Win32DialogView {
public:
    // Creates the dialog hidden; throws std::runtime_error when Windows
    // cannot build it from the template.
    Win32DialogView(HMODULE plugin_module, const simhost::Dialog& dialog);
    ~Win32DialogView();
    Win32DialogView(const Win32DialogView&) = delete;
    Win32DialogView& operator=(const Win32DialogView&) = delete;

    HWND window() const { return window_; }
    // Shows and activates the dialog and lets it paint.
    void show();
    // Every difference between the Windows dialog and the simulated one: an
    // item of the template without its control, or a control that shows
    // another text than the item does.  Empty when they agree.
    std::vector<std::string> differences() const;

    // What a drawn control or the dialog itself paints.
    struct Painting {
        HMODULE module = nullptr;
        simhost::Drawing drawing;
    };

private:
    void fill();
    void paint_over(HWND control, const simhost::Drawing& drawing);

    HMODULE module_;
    const simhost::Dialog& dialog_;
    HWND window_ = nullptr;
    std::vector<Painting*> paintings_;
};

} // namespace snapshot
