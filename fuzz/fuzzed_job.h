// The job a fuzz input asks for, read from its first bytes: how the label
// is made (generated or the bytes as SVG), the grid (at most 3 x 3, so
// that every input runs in a moment), the gaps, which marks are on and how,
// the job text, the distortion, and which plates are written (PDF and SVG
// always, JSON and PNG for some: they cost the most).  What the
// person at the parameter dialog does for it is put to the scripted user.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "simhost/dialog/scripted_user.h"

namespace fuzz {

// The bytes a job takes at the front of every input; the label's bytes follow.
inline constexpr std::size_t kJobBytes = 8;

struct FuzzedJob {
    bool raw_svg = false;    // the label's bytes are the file itself
    bool png = false;        // a preview is rendered too
    bool millimetres = false; // the ruler in mm instead of the file's units
    bool json = false;       // the JSON report is written too
    uint8_t choices[kJobBytes] = {};
};

// A short input reads as if it were padded with zero bytes.
FuzzedJob read_job(std::span<const uint8_t> input);

// The dialog's changes for the job, then OK.
void script_dialog(const FuzzedJob& job, simhost::ScriptedUser& user);

} // namespace fuzz
