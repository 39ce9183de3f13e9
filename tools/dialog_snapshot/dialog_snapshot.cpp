// Shows the parameter dialog 16100 as Windows shows it, filled by the
// plug-in, so that a picture of it can be taken.
//
// The simulated host loads Tessarion.aip, starts it and sends Get
// Parameters over a document whose die, 3 by 2 inches, is selected and whose
// rulers are in inches.  The plug-in opens its dialog in the simulated
// dialog manager, whose scripted user only looks: at that moment the dialog
// is created again by the Windows dialog manager from the DLL's template
// and shown with what the plug-in put into it.  The program prints
//     shown LEFT TOP WIDTH HEIGHT
// (the window's place on the screen), waits for the file named by
// --wait-for to appear (the picture is taken meanwhile), and then lets the
// scripted user close the dialog.  It checks that the Windows dialog holds
// every item of the template with the text the plug-in gave it, and exits
// with 1 when it does not.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <thread>

#include "simhost/fixtures.h"
#include "simhost/sim_host.h"
#include "tools/dialog_snapshot/win32_dialog_view.h"

namespace {

constexpr int32_t kParameterDialog = 16100;

std::filesystem::path beside_this_program(const wchar_t* name)
{
    wchar_t path[MAX_PATH * 4];
    const DWORD length = GetModuleFileNameW(nullptr, path, static_cast<DWORD>(std::size(path)));
    return std::filesystem::path(std::wstring(path, length)).parent_path() / name;
}

// Keeps the dialog painting until the file appears; false after two minutes.
bool wait_for(const std::filesystem::path& file)
{
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (!std::filesystem::exists(file)) {
        if (std::chrono::steady_clock::now() > give_up) return false;
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    std::filesystem::path wait_file;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--wait-for") wait_file = argv[i + 1];

    try {
        namespace fx = simhost::fixtures;
        const std::filesystem::path plugin_file = beside_this_program(L"Tessarion.aip");
        simhost::SimHost host;
        host.load_plugin(plugin_file);
        HMODULE module = GetModuleHandleW(plugin_file.c_str());
        if (!module) throw std::runtime_error("the plug-in is not loaded");

        host.document().set_ruler_units(kHostRulerInches);
        fx::select(fx::add_rect(host.document(), {72, 216, 288, 72}));
        if (host.startup() != kHostNoErr || host.filters().empty()) throw std::runtime_error("start-up failed");

        int result = 1;
        bool looked = false;
        host.user().look([&](const simhost::Dialog& dialog) {
            looked = true;
            if (dialog.resource_id() != kParameterDialog) return;
            snapshot::Win32DialogView view(module, dialog);
            view.show();
            const auto differences = view.differences();
            for (const auto& d : differences) std::printf("difference: %s\n", d.c_str());
            std::printf("%zu items, %s\n", dialog.items().size(),
                        differences.empty() ? "every one shown as the plug-in filled it" : "not as filled");
            RECT r;
            GetWindowRect(view.window(), &r);
            std::printf("shown %ld %ld %ld %ld\n", r.left, r.top, r.right - r.left, r.bottom - r.top);
            std::fflush(stdout);
            if (!wait_file.empty() && !wait_for(wait_file)) {
                std::printf("gave up waiting for %s\n", wait_file.string().c_str());
                return;
            }
            result = differences.empty() ? 0 : 1;
        });
        host.get_parameters(*host.filters().at(0));
        for (const auto& alert : host.alerts) std::printf("alert: %s\n", alert.c_str());
        if (!looked) std::printf("the parameter dialog did not open\n");
        host.shutdown();
        return result;
    } catch (const std::exception& e) {
        std::printf("%s\n", e.what());
        return 1;
    }
}
