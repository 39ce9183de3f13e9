// The temporary files a run has open, removed however the run ends: by
// their owners on every normal path, and here when the process is ended
// by SIGINT, SIGTERM, SIGHUP or SIGQUIT or leaves through exit() with
// them still listed.  Only SIGKILL (and a crash of the machine) leaves
// one behind; their names (kTemporaryMark) say what they are.
#pragma once

#include <signal.h>

#include <string>

namespace formats {

// What every temporary file's name holds, so that a leftover is known.
inline constexpr const char* kTemporaryMark = ".tessarion-";

// Lists path (which must stay as it is until it is released); installs
// the signal handlers on first use.  Answers the slot to release, or -1
// when too many temporaries are open at once.
int hold_temporary(const std::string& path);
// Takes the temporary off the list (after it is renamed or removed).
void release_temporary(int slot);

// Runs work with SIGINT, SIGTERM, SIGHUP and SIGQUIT held back, so that
// a signal cannot end the process halfway through it; a signal that came
// meanwhile is acted on afterwards.
template <typename Work> void without_interruption(Work&& work);

namespace detail {
struct HeldSignals {
    HeldSignals();
    ~HeldSignals();
    HeldSignals(const HeldSignals&) = delete;
    HeldSignals& operator=(const HeldSignals&) = delete;

private:
    sigset_t saved_;
};
} // namespace detail

template <typename Work> void without_interruption(Work&& work)
{
    detail::HeldSignals held;
    work();
}

} // namespace formats
