/*
 * Builds XML in a memory buffer and passes it to the stream in blocks of about 64 KiB. A stack of
 * open elements drives the layout: a start tag stays unclosed so that attributes can follow, and
 * the next child, text or end decides whether it becomes > or />. Attributes must therefore come
 * right after start(), before a child or text. The buffer is flushed as elements end and in
 * finish(), which must come last, or the remainder never reaches the stream.
 */
#include "formats/out/xml_stream.h"

#include "formats/format_error.h"
#include "formats/out/text_access.h"

namespace formats {

namespace {

constexpr std::size_t kFlushAt = 1u << 16;

// Nothing in it needs escaping or checking.
bool plain(std::string_view value)
{
    for (char c : value) {
        const auto u = static_cast<unsigned char>(c);
        // Tabs, line ends and bytes from 0x80 fail too and send the value through put_escaped().
        if (u < 0x20 || u > 0x7E || c == '<' || c == '>' || c == '&' || c == '"') return false;
    }
    return true;
}

enum class Escaped { attribute, text };

// A value made valid UTF-8 and escaped as libxml2 escapes it: markup and
// the carriage return (which a reader would fold into a line end) as
// references, and in an attribute the other white space but the space too,
// since a reader would make each a space.
void put_escaped(std::string& out, std::string_view value, Escaped as)
{
    const bool attribute = as == Escaped::attribute;
    for (char c : xml_safe_utf8(std::string(value))) {
        switch (c) {
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '&': out += "&amp;"; break;
        case '"': out += "&quot;"; break;
        case '\r': out += "&#13;"; break;
        case '\n': out += attribute ? "&#10;" : "\n"; break;
        case '\t': out += attribute ? "&#9;" : "\t"; break;
        default: out += c;
        }
    }
}

} // namespace

XmlStream::XmlStream(std::ostream& out) : out_(out) { buffer_.reserve(kFlushAt + 4096); }

void XmlStream::declaration() { buffer_ += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"; }

void XmlStream::close_start_tag(bool newline)
{
    if (open_.empty() || !open_.back().start_tag_open) return;
    buffer_ += '>';
    if (newline && indent_) buffer_ += '\n';
    open_.back().start_tag_open = false;
}

// The element must already be, or still be, on the stack: the root gets 0 spaces, its child 1.
// With an empty stack the count would wrap round.
void XmlStream::put_indent() { buffer_.append(open_.size() - 1, ' '); }

void XmlStream::start(std::string_view element)
{
    close_start_tag(true);
    open_.push_back({std::string(element)});
    if (indent_) put_indent();
    buffer_ += '<';
    buffer_ += element;
}

void XmlStream::attribute(std::string_view name, std::string_view value)
{
    buffer_ += ' ';
    buffer_ += name;
    buffer_ += "=\"";
    if (plain(value)) buffer_ += value;
    else put_escaped(buffer_, value, Escaped::attribute);
    buffer_ += '"';
}

void XmlStream::text(std::string_view characters)
{
    close_start_tag(false);
    put_escaped(buffer_, characters, Escaped::text);
    // The end tag must now follow the text directly, as an indent before it would become content.
    if (indent_) indent_end_tag_ = false;
}

void XmlStream::end()
{
    if (open_.empty()) throw FormatError("cannot write the SVG output: an element ended twice");
    Open& element = open_.back();
    if (element.start_tag_open) {
        if (indent_) indent_end_tag_ = true;
        buffer_ += "/>";
    } else {
        if (indent_ && indent_end_tag_) put_indent();
        // Set again for the parent, whose end tag stands on its own line after this child.
        indent_end_tag_ = true;
        buffer_ += "</";
        buffer_ += element.name;
        buffer_ += '>';
    }
    if (indent_) buffer_ += '\n';
    open_.pop_back();
    flush_if_full();
}

void XmlStream::flush_if_full()
{
    if (buffer_.size() >= kFlushAt) flush();
}

void XmlStream::flush()
{
    out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    buffer_.clear();
    if (!out_) throw FormatError("cannot write the SVG output");
}

void XmlStream::finish()
{
    while (!open_.empty()) end();
    // With the indent on, the last end() has already written the line end.
    if (!indent_) buffer_ += '\n';
    flush();
    out_.flush();
    if (!out_) throw FormatError("cannot write the SVG output");
}

} // namespace formats
