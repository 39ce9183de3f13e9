#include "params/replace_file.h"

#if defined(_WIN32)
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <cerrno>
#include <cstdio>
#endif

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
