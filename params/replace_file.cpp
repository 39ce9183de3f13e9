#include "params/replace_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#if defined(_WIN32)
#define WIN32_LEAN_AND_MEAN
#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// What the target is before it is replaced.
struct TargetFacts {
    bool exists;
    bool regular; // a plain file, not a device or a pipe
#if !defined(_WIN32)
    struct stat status;
#endif
};

bool copy_path(char* to, const char* from)
{
    const size_t length = std::strlen(from);
    if (length >= kReplacePathSize) return false;
    std::memcpy(to, from, length + 1);
    return true;
}

#if defined(_WIN32)

// A link (a reparse point) is followed to the file it names; one that names
// nothing is written as named.
int follow_links(const char* path, char* target)
{
    if (!copy_path(target, path)) return ENAMETOOLONG;
    const DWORD attributes = GetFileAttributesA(path);
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) return 0;
    HANDLE file = CreateFileA(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                              FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 0;
    char named[kReplacePathSize];
    const DWORD length = GetFinalPathNameByHandleA(file, named, sizeof named, FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    CloseHandle(file);
    if (length == 0 || length >= sizeof named) return 0;
    // The name comes as \\?\C:\... or \\?\UNC\server\...
    if (std::strncmp(named, "\\\\?\\UNC\\", 8) == 0) {
        named[6] = '\\';
        return copy_path(target, named + 6) ? 0 : ENAMETOOLONG;
    }
    return copy_path(target, std::strncmp(named, "\\\\?\\", 4) == 0 ? named + 4 : named) ? 0 : ENAMETOOLONG;
}

int look_at(const char* target, TargetFacts* facts)
{
    struct _stat status;
    facts->exists = _stat(target, &status) == 0;
    if (!facts->exists) return errno == ENOENT ? 0 : errno;
    facts->regular = (status.st_mode & _S_IFREG) != 0;
    return 0;
}

int open_to_write(const char* path) { return _open(path, _O_WRONLY); }
void close_file(int fd) { _close(fd); }
int create_new(const char* path) { return _open(path, _O_WRONLY | _O_CREAT | _O_EXCL | _O_TEXT, _S_IREAD | _S_IWRITE); }
FILE* text_stream(int fd) { return _fdopen(fd, "w"); }
int process_id() { return _getpid(); }
// A read-only file was refused; the attributes of a new file will do.
void take_permissions(int, const TargetFacts&) {}
int flush_to_disk(FILE* file) { return _commit(_fileno(file)) == 0 ? 0 : errno; }

#else

// A link (or a chain of them) is followed to the file it names, which need
// not exist yet.
int follow_links(const char* path, char* target)
{
    if (!copy_path(target, path)) return ENAMETOOLONG;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat status;
        if (lstat(target, &status) != 0 || !S_ISLNK(status.st_mode)) return 0;
        char named[kReplacePathSize];
        const ssize_t length = readlink(target, named, sizeof named);
        if (length < 0) return errno;
        if (static_cast<size_t>(length) >= sizeof named) return ENAMETOOLONG;
        named[length] = '\0';
        // A relative link is relative to the folder that holds it.
        const char* slash = std::strrchr(target, '/');
        const size_t folder = named[0] == '/' || !slash ? 0 : static_cast<size_t>(slash - target) + 1;
        if (folder + static_cast<size_t>(length) >= kReplacePathSize) return ENAMETOOLONG;
        std::memcpy(target + folder, named, static_cast<size_t>(length) + 1);
    }
    return ELOOP;
}

int look_at(const char* target, TargetFacts* facts)
{
    facts->exists = stat(target, &facts->status) == 0;
    if (!facts->exists) return errno == ENOENT ? 0 : errno;
    facts->regular = S_ISREG(facts->status.st_mode);
    return 0;
}

int open_to_write(const char* path) { return open(path, O_WRONLY | O_CLOEXEC); }
void close_file(int fd) { close(fd); }
int create_new(const char* path) { return open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666); }
FILE* text_stream(int fd) { return fdopen(fd, "w"); }
int process_id() { return static_cast<int>(getpid()); }

// The new file gets the old one's permissions and, where the user may give
// it, its owner and group.
void take_permissions(int fd, const TargetFacts& old)
{
    const struct stat& status = old.status;
    if (status.st_uid != geteuid() || status.st_gid != getegid())
        static_cast<void>(fchown(fd, status.st_uid, status.st_gid));
    static_cast<void>(fchmod(fd, status.st_mode & 07777));
}

int flush_to_disk(FILE* file) { return fsync(fileno(file)) == 0 ? 0 : errno; }

#endif

// The folder refuses a new file where the file itself may still be changed.
bool folder_refuses(int error) { return error == EACCES || error == EPERM; }

// A temporary file of a name of its own beside the target: the process id
// and a count keep two writers, in one process or two, apart.
int create_temporary(ReplacingFile* replacing, int* fd)
{
    static unsigned count = 0;
    int error = EEXIST;
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const int length = std::snprintf(replacing->temporary, kReplacePathSize, "%s.tessarion-saving-%d-%u",
                                         replacing->target, process_id(), ++count);
        if (length < 0 || length >= kReplacePathSize) return ENAMETOOLONG;
        *fd = create_new(replacing->temporary);
        if (*fd >= 0) return 0;
        error = errno ? errno : EIO;
        if (error != EEXIST) break;
    }
    replacing->temporary[0] = '\0';
    return error;
}

int open_in_place(ReplacingFile* replacing)
{
    replacing->temporary[0] = '\0';
    replacing->file = std::fopen(replacing->target, "w");
    return replacing->file ? 0 : (errno ? errno : EACCES);
}

} // namespace

int open_replacing_file(const char* path, ReplacingFile* replacing)
{
    replacing->file = nullptr;
    replacing->temporary[0] = '\0';
    if (int error = follow_links(path, replacing->target)) return error;

    TargetFacts target = {};
    if (int error = look_at(replacing->target, &target)) return error;
    // What is written to a device or a pipe goes to it (and a folder
    // refuses it).
    if (target.exists && !target.regular) return open_in_place(replacing);
    if (target.exists) {
        // Replacing a file the user may not write would go round its
        // protection.
        const int probe = open_to_write(replacing->target);
        if (probe < 0) return errno ? errno : EACCES;
        close_file(probe);
    }

    int fd = -1;
    if (int error = create_temporary(replacing, &fd)) {
        if (target.exists && folder_refuses(error)) return open_in_place(replacing);
        return error;
    }
    if (target.exists) take_permissions(fd, target);
    replacing->file = text_stream(fd);
    if (!replacing->file) {
        const int error = errno ? errno : EIO;
        close_file(fd);
        std::remove(replacing->temporary);
        replacing->temporary[0] = '\0';
        return error;
    }
    return 0;
}

int finish_replacing_file(ReplacingFile* replacing)
{
    const bool in_place = replacing->temporary[0] == '\0';
    int error = std::fflush(replacing->file) == 0 ? 0 : (errno ? errno : EIO);
    if (!error && !in_place) error = flush_to_disk(replacing->file);
    if (std::fclose(replacing->file) != 0 && !error) error = errno ? errno : EIO;
    replacing->file = nullptr;
    if (in_place) return error;
    if (!error) error = replace_file(replacing->temporary, replacing->target);
    if (error) std::remove(replacing->temporary);
    replacing->temporary[0] = '\0';
    return error;
}

void abandon_replacing_file(ReplacingFile* replacing)
{
    if (replacing->file) std::fclose(replacing->file);
    replacing->file = nullptr;
    if (replacing->temporary[0]) std::remove(replacing->temporary);
    replacing->temporary[0] = '\0';
}

int replace_file(const char* written, const char* path)
{
#if defined(_WIN32)
    // C's rename refuses an existing target on Windows; removing it first
    // would lose the old file if the move then failed.  Write-through: the
    // move is on disk when the call returns.
    if (MoveFileExA(written, path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return 0;
    const DWORD error = GetLastError();
    return error ? static_cast<int>(error) : -1;
#else
    // rename replaces an existing target atomically.
    if (std::rename(written, path) == 0) return 0;
    return errno ? errno : -1;
#endif
}
