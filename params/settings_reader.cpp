// Reading a settings file's text into the record.
#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/message_buffer.h"
#include "params/settings_file.h"
#include "params/settings_tags.h"

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// A decimal integer as "%d" reads it: white space (line ends included)
// skipped, a sign, digits.  False, and the position unchanged, when there
// is none or it does not fit 32 bits.
bool read_integer(const char* text, size_t* position, int32_t* value)
{
    size_t at = *position;
    while (text[at] && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    bool negative = false;
    if (text[at] == '+' || text[at] == '-') negative = text[at++] == '-';
    if (!is_digit(text[at])) return false;
    long long number = 0;
    while (is_digit(text[at])) {
        if (number <= INT32_MAX) number = number * 10 + (text[at] - '0');
        ++at;
    }
    if (negative) number = -number;
    if (number < INT32_MIN || number > INT32_MAX) return false;
    *value = static_cast<int32_t>(number);
    *position = at;
    return true;
}

enum RealRead { kRealRead, kNoReal, kRealNotFinite };

// A real as "%f" reads it.  Infinities and not-a-number, or a number
// beyond the range of a single, would corrupt the layout: they are told
// apart from a value that is not there at all.
RealRead read_real(const char* text, size_t* position, float* value)
{
    const char* start = text + *position;
    char* end = nullptr;
    const double number = std::strtod(start, &end);
    if (end == start) return kNoReal;
    if (!std::isfinite(number) || std::fabs(number) > FLT_MAX) return kRealNotFinite;
    *value = static_cast<float>(number);
    *position = static_cast<size_t>(end - text);
    return kRealRead;
}

HostErr format_error(const char* message)
{
    show_message("%s", message);
    return kHostCantErr;
}

char* field_of(StepParams* params, const SettingsTag* entry) { return reinterpret_cast<char*>(params) + entry->offset; }

// Tag 21: the length, then exactly that many characters, cut to fit Label
// and never past the end of the text.  An unreadable length leaves Label
// as it is and skips both lines.
void read_label(const char* text, size_t* position, StepParams* params)
{
    int32_t length = 0;
    const bool readable = read_integer(text, position, &length);
    skip_line(text, position);
    if (readable) {
        size_t count = length < 0 ? 0 : static_cast<size_t>(length);
        if (count > kLabelSize - 1) count = kLabelSize - 1;
        count = strnlen(text + *position, count);
        std::memcpy(params->Label, text + *position, count);
        params->Label[count] = '\0';
        *position += count;
    }
    skip_line(text, position);
}

// The value lines of one entry; a value that cannot be read leaves its
// field as it is.
HostErr read_entry(const char* text, size_t* position, const SettingsTag* entry, StepParams* params)
{
    switch (entry->kind) {
    case kSettingsInteger: {
        int32_t value = 0;
        if (read_integer(text, position, &value)) *reinterpret_cast<int32_t*>(field_of(params, entry)) = value;
        break;
    }
    case kSettingsIgnored: {
        int32_t dropped = 0;
        read_integer(text, position, &dropped);
        break;
    }
    case kSettingsReal: {
        float value = 0;
        const RealRead read = read_real(text, position, &value);
        if (read == kRealNotFinite) {
            show_message("Problem with file format - the value of tag %d is not a finite number.", entry->tag);
            return kHostCantErr;
        }
        if (read == kRealRead) *reinterpret_cast<float*>(field_of(params, entry)) = value;
        break;
    }
    case kSettingsLabel: read_label(text, position, params); return kHostNoErr;
    }
    skip_line(text, position);
    return kHostNoErr;
}

} // namespace

void skip_line(const char* text, size_t* position)
{
    size_t at = *position;
    while (text[at] && text[at] != '\r' && text[at] != '\n') ++at;
    if (text[at] == '\r') {
        ++at;
        if (text[at] == '\n') ++at;
    } else if (text[at] == '\n') {
        ++at;
    }
    *position = at;
}

size_t read_settings_text(FILE* file, char* text)
{
    size_t count = 0;
    int c = 0;
    while (count < kSettingsTextSize && (c = std::fgetc(file)) != EOF && c != '\0') text[count++] = static_cast<char>(c);
    text[count] = '\0';
    return count;
}

HostErr parse_settings(const char* text, StepParams* params)
{
    if (text[0] != 'k') return format_error("Problem with file format - 'k' expected.");
    if (text[1] != 'l') return format_error("Problem with file format - 'l' expected.");
    if (text[2] != 'w') return format_error("Problem with file format - 'w' expected.");
    size_t at = 0;
    skip_line(text, &at);

    int32_t tag = 0;
    if (!read_integer(text, &at, &tag)) return format_error("Problem with file format - tag(1) expected.");
    skip_line(text, &at);

    // Fields that older files do not hold.
    params->ColorsList = 0;
    params->ColorsOffset = 0;
    params->IncludeDie = 0;
    params->LabelSide = 0;
    params->LabelColor = 0;
    params->CMPosition = 0;
    params->BBHeight = 0;

    while (tag != kSettingsEndTag) {
        const SettingsTag* entry = settings_tag(tag);
        if (!entry) {
            show_message("Problem with file format - unknown tag = %d.", tag);
            return kHostCantErr;
        }
        if (HostErr error = read_entry(text, &at, entry, params)) return error;
        if (!read_integer(text, &at, &tag)) return format_error("Problem with file format - tag(2) expected.");
        skip_line(text, &at);
    }
    return kHostNoErr;
}
