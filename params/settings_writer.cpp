// Writing the record as a settings file.
#include <cstdio>
#include <cstring>

#include "params/settings_file.h"
#include "params/settings_tags.h"

// Writes a "klw" line, then for each tag in written_tags a tag line and its value, found in the
// record at the offset settings_tag gives, and last the end tag. Each write stands to the left of
// "&& written", so it still runs after an earlier failure, which written remembers until the end.
// The file is left open for the caller.
HostErr write_settings(FILE* file, const StepParams* params)
{
    const char* record = reinterpret_cast<const char*>(params);
    bool written = std::fprintf(file, "klw\n") >= 0;
    for (int32_t tag : written_tags) {
        const SettingsTag* entry = settings_tag(tag);
        written = std::fprintf(file, "%d\n", tag) >= 0 && written;
        switch (entry->kind) {
        case kSettingsInteger:
            written = std::fprintf(file, "%d\n", *reinterpret_cast<const int32_t*>(record + entry->offset)) >= 0 && written;
            break;
        case kSettingsReal:
            written = std::fprintf(file, "%f\n", static_cast<double>(*reinterpret_cast<const float*>(record + entry->offset))) >= 0 &&
                      written;
            break;
        case kSettingsLabel: {
            // The count goes on its own line before the text, so "Step" is written as 4 and then
            // Step. The bound keeps the scan inside Label even when it has no zero.
            const size_t length = strnlen(params->Label, kLabelSize - 1);
            written = std::fprintf(file, "%d\n", static_cast<int>(length)) >= 0 && written;
            written = std::fwrite(params->Label, 1, length, file) == length && written;
            written = std::fputc('\n', file) != EOF && written;
            break;
        }
        case kSettingsIgnored: break;
        }
    }
    written = std::fprintf(file, "%d\n", kSettingsEndTag) >= 0 && written;
    // Buffered bytes may only fail once they are pushed out, so the flush has to come before the
    // result is decided.
    written = std::fflush(file) == 0 && !std::ferror(file) && written;
    return written ? kHostNoErr : kHostCantErr;
}
