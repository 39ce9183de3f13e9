// The settings file reader under libFuzzer: any bytes as a file's content,
// read the way the Load button reads them.  The reader must stay inside
// its text and leave Label zero-terminated whatever the file holds.
//
// Built and run by tools/fuzz-settings; the test program of this folder
// replays the seed corpus through the same function.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/message_buffer.h"
#include "params/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    char text[kSettingsTextSize + 1] = {};
    if (size > 0) {
#if defined(_WIN32)
        FILE* file = std::tmpfile();
        if (file) {
            std::fwrite(data, 1, size, file);
            std::rewind(file);
        }
#else
        FILE* file = fmemopen(const_cast<uint8_t*>(data), size, "r");
#endif
        if (!file) return 0;
        read_settings_text(file, text);
        std::fclose(file);
    }
    if (std::strlen(text) > kSettingsTextSize) std::abort();

    // Label starts without a terminator: a Label the reader wrote must end.
    StepParams params;
    std::memset(&params, 'x', sizeof params);
    parse_settings(text, &params);
    char untouched[sizeof params.Label];
    std::memset(untouched, 'x', sizeof untouched);
    const bool written = std::memcmp(params.Label, untouched, sizeof untouched) != 0;
    if (written && !std::memchr(params.Label, '\0', sizeof params.Label)) std::abort();
    if (!std::memchr(gMessageBuffer, '\0', sizeof gMessageBuffer)) std::abort();
    return 0;
}
