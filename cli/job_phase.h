// Where a run of the plug-in stands: what an alert is filed under in the
// report, and whether an alert comes while the dialog is open.  After Go
// the dialog is opened once more to read back the record (readback).
#pragma once

namespace tessarion_cli {

enum class JobPhase { startup, dialog, go, readback, shutdown };

// The phase as the report names it.
constexpr const char* phase_name(JobPhase phase)
{
    switch (phase) {
    case JobPhase::startup: return "startup";
    case JobPhase::dialog: return "dialog";
    case JobPhase::go: return "go";
    case JobPhase::readback: return "readback";
    case JobPhase::shutdown: return "shutdown";
    }
    return "";
}

} // namespace tessarion_cli
