// libFuzzer target: any bytes given to the SVG reader either read as a
// document (and find a die or say why not) or raise FormatError; nothing
// else may happen.  tools/fuzz-svg builds and runs it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "formats/die_finder.h"
#include "formats/format_error.h"
#include "formats/svg_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    try {
        formats::LabelFile file =
            formats::read_svg(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.svg");
        try {
            formats::find_die(file);
        } catch (const formats::FormatError&) {
        }
    } catch (const formats::FormatError&) {
    }
    return 0;
}
