// A limit on the size files may grow to while a test runs, so that a write
// fails as on a full disk: writes past it fail (SIGXFSZ is ignored) until
// the object goes.  POSIX systems only.
#pragma once

#if !defined(_WIN32)
#include <signal.h>
#include <sys/resource.h>

namespace testing_support {

struct FileSizeLimit {
    rlimit before{};
    sighandler_t handler;
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &before);
        handler = signal(SIGXFSZ, SIG_IGN); // a write past the limit fails instead
        rlimit limit = before;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &before);
        signal(SIGXFSZ, handler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
};

} // namespace testing_support
#endif
