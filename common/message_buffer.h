/* The plug-in's one message buffer.
 *
 * Every message is formatted into it, cut to fit, and shown with the dialog
 * manager's MessageAlert; each message overwrites the last. */
#ifndef TESSARION_COMMON_MESSAGE_BUFFER_H
#define TESSARION_COMMON_MESSAGE_BUFFER_H

#define kMessageBufferSize 100

extern char gMessageBuffer[kMessageBufferSize];

/* Formats into the buffer, cut to fit; answers the buffer. */
const char* format_message(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

/* Formats into the buffer and shows it, when the ADM Basic Suite is held. */
void show_message(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

#endif
