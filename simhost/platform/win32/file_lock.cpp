#include "simhost/platform/file_lock.h"

#include <mutex>
#include <string>
#include <system_error>

#include <windows.h>

namespace simhost::platform {

namespace {

// The threads of one process take their turns here as well as at the
// file's lock, so that they exclude each other whatever the system makes of
// two handles of one process (under wine, two threads sharing the file once
// lost a key in 300).
std::mutex in_process;

[[noreturn]] void fail(const std::filesystem::path& file)
{
    throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), file.string());
}

} // namespace

FileLock::FileLock(const std::filesystem::path& file)
{
    std::unique_lock turn(in_process);
    HANDLE opened = CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (opened == INVALID_HANDLE_VALUE) fail(file);
    // A lock of the whole range, held by this handle: another handle of the
    // same file waits for it, in this process as in others.
    OVERLAPPED whole = {};
    if (!LockFileEx(opened, LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &whole)) {
        const DWORD error = GetLastError();
        CloseHandle(opened);
        SetLastError(error);
        fail(file);
    }
    handle_ = reinterpret_cast<std::intptr_t>(opened);
    turn.release(); // held until the destructor
}

FileLock::~FileLock()
{
    HANDLE opened = reinterpret_cast<HANDLE>(handle_);
    OVERLAPPED whole = {};
    UnlockFileEx(opened, 0, MAXDWORD, MAXDWORD, &whole);
    CloseHandle(opened);
    in_process.unlock();
}

} // namespace simhost::platform
