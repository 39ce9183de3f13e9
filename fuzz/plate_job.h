// One input of the plate job fuzzer: the whole job, as the command runs it,
// on a label made from the input.  The first bytes choose the job
// (fuzz/fuzzed_job.h), the rest the label: generated from them
// (fuzz/generated_label.h) or, for inputs whose first byte is odd, the
// bytes as the SVG file itself.  The label is read, the plug-in (loaded
// once, beside the running program or where TESSARION_PLUGIN says) runs Get
// Parameters with the person at its dialog and Go through the simulated
// host, and the plate is written as PDF and SVG, and for some inputs as
// JSON and PNG.
//
// A label the reader refuses, or one without a die, ends the input: those
// are the reader's answers, as a writer's FormatError refusing a plate is
// the writer's.  Anything else that goes wrong is a finding, and the
// process aborts saying what it is: a crash or a sanitizer's report, any
// other exception, a suite left acquired, host memory left over, a Go that
// answers an error, or a plate SVG that the reader cannot read back.
// TESSARION_FUZZ_PRINT=1 prints each label file to stderr, to see what an
// input made.
#pragma once

#include <cstdint>
#include <span>

namespace fuzz {

// How far an input went.
enum class PlateStage {
    refused,   // by the reader, or no die
    cancelled, // the dialog did not answer OK; the plate is written as it stands
    stepped,   // Go ran and the plate was written
};

// Loads the plug-in and starts it, if not done yet.
void load_plate_job();
PlateStage run_plate_input(std::span<const uint8_t> input);

} // namespace fuzz
