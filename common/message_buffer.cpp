/*
 * Formats printf-style messages into one shared buffer and, for show_message, hands that buffer to
 * the host's alert. The pointer format_message returns is that same buffer, so its text lasts only
 * until the next call of either function.
 */
#include "common/message_buffer.h"

#include <cstdarg>
#include <cstdio>

#include "common/suites.h"

char gMessageBuffer[kMessageBufferSize];

static void format_into_buffer(const char* format, va_list args)
{
    // vsnprintf never writes past the size and always terminates.
    std::vsnprintf(gMessageBuffer, sizeof gMessageBuffer, format, args);
}

const char* format_message(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    format_into_buffer(format, args);
    va_end(args);
    return gMessageBuffer;
}

void show_message(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    format_into_buffer(format, args);
    va_end(args);
    // Without the suite no alert appears, but the text is still left in gMessageBuffer.
    if (sAdmBasic) sAdmBasic->MessageAlert(gMessageBuffer);
}
