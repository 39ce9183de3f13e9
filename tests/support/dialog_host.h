// A started plug-in in a simulated host whose document holds a selected die
// (a 612 x 72 point rectangle), ready for the parameter dialog: the
// fixture of the dialog, parameter and settings file tests.
#pragma once

#include <string>

#include "params/step_params.h"
#include "simhost/dialog/dialog.h"
#include "tests/support/plugin_host.h"
#include "tests/support/text_files.h"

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

} // namespace testing_support
