#include "simhost/platform/file_lock.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace simhost::platform {

FileLock::FileLock(const std::filesystem::path& file)
{
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) throw std::system_error(errno, std::generic_category(), file.string());
    // flock belongs to the open file, so each FileLock waits for every
    // other, in this process as in others.
    while (::flock(fd, LOCK_EX) != 0) {
        if (errno == EINTR) continue;
        const int error = errno;
        ::close(fd);
        throw std::system_error(error, std::generic_category(), file.string());
    }
    handle_ = fd;
}

// Closing the file lets the lock go.
FileLock::~FileLock() { ::close(static_cast<int>(handle_)); }

} // namespace simhost::platform
