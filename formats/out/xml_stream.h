// XML written straight to a stream as it is made, laid out as libxml2's
// text writer lays it out with an indent of one space (the plates' SVG has
// always looked so, and its readers may compare it byte for byte): each
// element on a line of its own indented by its depth, except where the
// indent is turned off, inside text, where white space is content.
//
// Values that are plain ASCII with nothing to escape (path data, numbers,
// ids: nearly all of a plate) are written as they stand; the rest is made
// valid UTF-8 and escaped as libxml2 escapes it.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace formats {

class XmlStream {
public:
    explicit XmlStream(std::ostream& out);

    // <?xml version="1.0" encoding="UTF-8"?>
    void declaration();
    void start(std::string_view element);
    // An attribute of the element just started.
    void attribute(std::string_view name, std::string_view value);
    // Character content of the element open.
    void text(std::string_view characters);
    void end();
    void set_indent(bool indent) { indent_ = indent; }
    // Closes what is open and hands everything to the stream; throws
    // FormatError when the stream took less than all of it.
    void finish();

private:
    void close_start_tag(bool newline);
    void put_indent();
    void flush_if_full();
    void flush();

    struct Open {
        std::string name;
        bool start_tag_open = true; // nothing written inside it yet
    };
    std::ostream& out_;
    std::string buffer_;
    std::vector<Open> open_;
    bool indent_ = true;
    bool indent_end_tag_ = true;
};

} // namespace formats
