// An exclusive lock that processes sharing a file take in turn.  The host
// holds one while it reads, changes and replaces its preferences file, so
// that two hosts sharing the file never write over each other's changes.
#pragma once

#include <cstdint>
#include <filesystem>

namespace simhost::platform {

class FileLock {
public:
    // Waits until this process holds the exclusive lock of the file, which
    // is made (empty) when missing.  Throws std::system_error when the file
    // cannot be opened or locked.  Two locks of the same file exclude each
    // other even within one process.
    explicit FileLock(const std::filesystem::path& file);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    std::intptr_t handle_;
};

} // namespace simhost::platform
