// Compressed SVG (.svgz, as Inkscape saves it): gzip around the XML.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace formats::svg {

// Whether the bytes begin as gzip does.
bool is_gzip(std::string_view bytes);

// The bytes uncompressed, every gzip member in turn.  Throws FormatError
// naming source when the data is not gzip that ends whole, or when it
// uncompresses past limit bytes (a small file that swells to fill memory).
std::string gunzip(std::string_view bytes, const std::string& source, std::size_t limit);

} // namespace formats::svg
