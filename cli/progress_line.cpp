#include "cli/progress_line.h"

#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace tessarion_cli {

namespace {

using namespace std::chrono_literals;

constexpr auto kQuietFor = 1s;           // a run shorter than this shows nothing
constexpr auto kRedrawEvery = 100ms;     // the terminal's line
constexpr auto kLogStepsEvery = 5s;      // a log's lines between milestones

std::string line_text(const std::string& stage, const std::string& detail)
{
    return detail.empty() ? stage : stage + ": " + detail;
}

// Columns the line may take without wrapping (a wrapped line cannot be
// rewritten in place).
std::size_t terminal_columns(std::FILE* to)
{
    winsize size{};
    if (::ioctl(::fileno(to), TIOCGWINSZ, &size) == 0 && size.ws_col > 1) return size.ws_col - 1;
    return 79;
}

} // namespace

ProgressLine::ProgressLine(std::FILE* to) : to_(to), terminal_(::isatty(::fileno(to)) == 1)
{
    // The clock's thread never takes the signals that end a run: the
    // command holds them back while it puts its files in place, and a
    // thread of its own must not take them meanwhile.
    sigset_t ending, saved;
    sigemptyset(&ending);
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&ending, signal);
    pthread_sigmask(SIG_BLOCK, &ending, &saved);
    clock_ = std::thread([this] { tick(); });
    pthread_sigmask(SIG_SETMASK, &saved, nullptr);
}

ProgressLine::~ProgressLine()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    clock_.join();
    std::lock_guard lock(mutex_);
    clear();
}

void ProgressLine::show(const std::string& stage, const std::string& detail, bool milestone)
{
    std::lock_guard lock(mutex_);
    stage_ = stage;
    detail_ = detail;
    if (!milestone || terminal_) return;
    milestone_pending_ = true;
    if (Clock::now() - start_ >= kQuietFor) draw();
}

void ProgressLine::above(const std::function<void()>& print)
{
    std::lock_guard lock(mutex_);
    clear();
    print();
    std::fflush(stdout);
    std::fflush(to_);
}

void ProgressLine::tick()
{
    std::unique_lock lock(mutex_);
    while (!wake_.wait_for(lock, kRedrawEvery, [this] { return stopping_; }))
        if (Clock::now() - start_ >= kQuietFor) draw();
}

void ProgressLine::draw()
{
    if (stage_.empty()) return;
    std::string text = line_text(stage_, detail_);
    if (terminal_) {
        const std::size_t columns = terminal_columns(to_);
        if (text.size() > columns) text.resize(columns);
        if (drawn_ && text == shown_) return;
        std::fprintf(to_, "\r%s\033[K", text.c_str());
        std::fflush(to_);
        drawn_ = true;
        shown_ = std::move(text);
        return;
    }
    const auto now = Clock::now();
    if (!milestone_pending_ && (text == shown_ || now - logged_at_ < kLogStepsEvery)) return;
    std::fprintf(to_, "%s\n", text.c_str());
    std::fflush(to_);
    milestone_pending_ = false;
    logged_at_ = now;
    shown_ = std::move(text);
}

void ProgressLine::clear()
{
    if (!drawn_) return;
    std::fputs("\r\033[K", to_);
    std::fflush(to_);
    drawn_ = false;
}

} // namespace tessarion_cli
