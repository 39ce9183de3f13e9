#include "formats/out/temporary_files.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <mutex>

namespace formats {

namespace {

// A fixed table, so that the signal handler reads it without locks or
// allocation: each slot holds the path of a listed temporary, or null.
constexpr int kSlots = 256;
std::atomic<const char*> slots[kSlots];

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

void remove_listed() noexcept
{
    for (auto& slot : slots)
        if (const char* path = slot.load()) ::unlink(path);
}

// Removes the temporaries, then ends the process as the signal would have.
void on_ending_signal(int signal) noexcept
{
    remove_listed();
    struct sigaction default_action {};
    default_action.sa_handler = SIG_DFL;
    sigemptyset(&default_action.sa_mask);
    sigaction(signal, &default_action, nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    sigprocmask(SIG_UNBLOCK, &only, nullptr);
    ::raise(signal);
}

void install_once()
{
    static std::once_flag installed;
    std::call_once(installed, [] {
        for (int signal : kEndingSignals) {
            struct sigaction previous {};
            sigaction(signal, nullptr, &previous);
            // A signal the caller chose to ignore (nohup) stays ignored,
            // and a handler of the caller's own stays in charge.
            if (previous.sa_handler != SIG_DFL) continue;
            struct sigaction action {};
            action.sa_handler = on_ending_signal;
            sigemptyset(&action.sa_mask);
            sigaction(signal, &action, nullptr);
        }
        std::atexit([] { remove_listed(); });
    });
}

} // namespace

int hold_temporary(const std::string& path)
{
    install_once();
    for (int i = 0; i < kSlots; ++i) {
        const char* empty = nullptr;
        if (slots[i].compare_exchange_strong(empty, path.c_str())) return i;
    }
    return -1;
}

void release_temporary(int slot)
{
    if (slot >= 0 && slot < kSlots) slots[slot].store(nullptr);
}

namespace detail {

HeldSignals::HeldSignals()
{
    sigset_t ending;
    sigemptyset(&ending);
    for (int signal : kEndingSignals) sigaddset(&ending, signal);
    sigprocmask(SIG_BLOCK, &ending, &saved_);
}

HeldSignals::~HeldSignals() { sigprocmask(SIG_SETMASK, &saved_, nullptr); }

} // namespace detail

} // namespace formats
