#include "simhost/platform/new_file.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace simhost::platform {

std::FILE* create_new_file(const std::filesystem::path& file, std::error_code& error)
{
    // 0666 less the umask: the mode any new file of the user gets.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        error.assign(errno, std::generic_category());
        return nullptr;
    }
    std::FILE* opened = ::fdopen(fd, "wb");
    if (!opened) {
        error.assign(errno, std::generic_category());
        ::close(fd);
        ::unlink(file.c_str());
    }
    return opened;
}

} // namespace simhost::platform
