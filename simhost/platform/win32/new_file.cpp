/*
 * Creates a file exclusively and wraps its descriptor in a binary stream, undoing the creation if
 * the wrapping fails.
 */
#include "simhost/platform/new_file.h"

#include <cerrno>

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

namespace simhost::platform {

std::FILE* create_new_file(const std::filesystem::path& file, std::error_code& error)
{
    const int fd = _wopen(file.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (fd < 0) {
        error.assign(errno, std::generic_category());
        return nullptr;
    }
    std::FILE* opened = _fdopen(fd, "wb");
    if (!opened) {
        // Saved first, since the clean-up calls below can overwrite errno.
        error.assign(errno, std::generic_category());
        _close(fd);
        _wunlink(file.c_str());
    }
    return opened;
}

} // namespace simhost::platform
