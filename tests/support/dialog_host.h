// A started plug-in in a simulated host whose document holds a selected die
// (a 612 x 72 point rectangle), ready for the parameter dialog: the
// fixture of the dialog, parameter and settings file tests.
#pragma once

#include <filesystem>
#include <string>

#include "params/step_params.h"
#include "simhost/dialog/dialog.h"
#include "tests/support/plugin_host.h"

namespace testing_support {

inline constexpr int32_t kParameterDialog = 16100;
inline constexpr float kDieWidth = 612;
inline constexpr float kDieHeight = 72;

struct DialogHost : PluginHost {
    simhost::Filter* filter = nullptr;

    explicit DialogHost(int16_t ruler = kHostRulerPoints);

    simhost::ScriptedUser& user() { return host.user(); }
    HostErr get_parameters() { return host.get_parameters(*filter); }
    bool has_record() const { return filter->parameters != nullptr; }
    StepParams& params() { return *STEP_PARAMS(filter->parameters); }
    // The parameter dialog as it was when it last closed; fails the test
    // when it never opened.
    const simhost::Dialog& dialog() const;
    bool dialog_shown() const;
    const simhost::Item& item(int32_t id) const;
};

// A fresh folder under the system's temporary folder, removed with the
// object.
struct TempFolder {
    std::filesystem::path path;
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    std::filesystem::path operator/(const std::string& name) const { return path / name; }
};

std::string read_file(const std::filesystem::path& file);
void write_file(const std::filesystem::path& file, const std::string& text);

} // namespace testing_support
