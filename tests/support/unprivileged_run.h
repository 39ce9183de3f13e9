// Running a scenario about permissions where they hold.  Root, who runs the
// tests in CI, may write any file: there the scenario runs in a child
// process that has become the user nobody, and its folder is given to that
// user first.  POSIX systems only.
#pragma once

#if !defined(_WIN32)
#include <filesystem>
#include <functional>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

enum class UnprivilegedRun { kWentAsExpected, kDidNot, kCannotDropPrivileges };

// Runs the scenario as a user whom permissions bind; it answers whether
// things went as it expected (and says on stderr what did not).
inline UnprivilegedRun run_unprivileged(const std::filesystem::path& folder, const std::function<bool()>& scenario)
{
    if (geteuid() != 0) return scenario() ? UnprivilegedRun::kWentAsExpected : UnprivilegedRun::kDidNot;
    constexpr uid_t kNobody = 65534;
    if (chown(folder.c_str(), kNobody, kNobody) != 0) return UnprivilegedRun::kCannotDropPrivileges;
    const pid_t child = fork();
    if (child < 0) return UnprivilegedRun::kCannotDropPrivileges;
    if (child == 0) {
        if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(77);
        _exit(scenario() ? 0 : 1);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return UnprivilegedRun::kDidNot;
    if (WEXITSTATUS(status) == 77) return UnprivilegedRun::kCannotDropPrivileges;
    return WEXITSTATUS(status) == 0 ? UnprivilegedRun::kWentAsExpected : UnprivilegedRun::kDidNot;
}

} // namespace testing_support
#endif
