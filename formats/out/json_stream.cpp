/*
 * Writes JSON straight to a stream, keeping only what it needs to place commas. Each value and
 * opening bracket passes through before_value, which looks at after_key_ and at the top of first_.
 * A key is written as a string value and then marks the next value as its own. Each end call must
 * match an open begin, as it pops that container's entry.
 */
#include "formats/out/json_stream.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "formats/out/text_access.h"

namespace formats {

// For {"a":1,"b":2} the key "a" finds the object empty and writes no comma, the 1 follows a key
// and writes none, and the key "b" finds the object begun and writes one. Outside any container
// there is never a comma.
void JsonStream::before_value()
{
    if (after_key_) {
        after_key_ = false;
        return;
    }
    if (!first_.empty()) {
        if (!first_.back()) out_ << ',';
        first_.back() = false;
    }
}

JsonStream& JsonStream::begin_object()
{
    before_value();
    out_ << '{';
    // Pushed after before_value, so that the comma is settled against the parent and not the new
    // container.
    first_.push_back(true);
    return *this;
}

JsonStream& JsonStream::end_object()
{
    out_ << '}';
    first_.pop_back();
    return *this;
}

JsonStream& JsonStream::begin_array()
{
    before_value();
    out_ << '[';
    first_.push_back(true);
    return *this;
}

JsonStream& JsonStream::end_array()
{
    out_ << ']';
    first_.pop_back();
    return *this;
}

JsonStream& JsonStream::key(std::string_view name)
{
    value(name);
    out_ << ':';
    after_key_ = true;
    return *this;
}

JsonStream& JsonStream::value(std::string_view raw)
{
    before_value();
    // Escaped into one piece and handed to the stream at once: a stream's
    // every call has a cost of its own, and a plate has millions of strings.
    std::string text = "\"";
    for (char c : xml_safe_utf8(std::string(raw))) {
        switch (c) {
        case '"': text += "\\\""; break;
        case '\\': text += "\\\\"; break;
        case '\n': text += "\\n"; break;
        case '\r': text += "\\r"; break;
        case '\t': text += "\\t"; break;
        default: text += c;
        }
    }
    text += '"';
    out_.write(text.data(), static_cast<std::streamsize>(text.size()));
    return *this;
}

JsonStream& JsonStream::value(double number)
{
    const float v = static_cast<float>(number);
    // JSON has no infinity or NaN. The test comes before before_value because null() calls it too,
    // and a second call would add a stray comma.
    if (!std::isfinite(v)) return null();
    before_value();
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    out_.write(buffer, result.ptr - buffer);
    return *this;
}

JsonStream& JsonStream::value(long long number)
{
    before_value();
    // The longest number, -9223372036854775808, takes 20 characters.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    out_.write(buffer, result.ptr - buffer);
    return *this;
}

JsonStream& JsonStream::value(bool flag)
{
    before_value();
    out_ << (flag ? "true" : "false");
    return *this;
}

JsonStream& JsonStream::null()
{
    before_value();
    out_ << "null";
    return *this;
}

} // namespace formats
