/*
 * Reads a length and converts it to px in two steps, because relative units need figures the text
 * does not hold. parse_length() keeps the unit; to_px() resolves it with the font size, the
 * percentage reference and a LengthBasis. The basis must be filled first: by default vw, vh, vmin
 * and vmax come out as 0.
 */
#include "formats/svg_in/length.h"

#include <algorithm>
#include <cmath>
#include <cctype>
#include <string>

#include "formats/svg_in/number_scanner.h"
#include "formats/svg_in/white_space.h"

namespace formats::svg {

std::optional<Length> parse_length(std::string_view text)
{
    NumberScanner in(text);
    in.skip_spaces();
    Length length;
    if (!in.number(length.value)) return std::nullopt;
    // Only the end is trimmed, so "12 px" with a space inside matches no unit and gives nothing.
    const std::string_view unit = trim_end(in.rest());
    struct Name { std::string_view text; Unit unit; };
    static constexpr Name names[] = {
        {"", Unit::None},   {"px", Unit::Px},   {"pt", Unit::Pt},     {"pc", Unit::Pc},     {"mm", Unit::Mm},
        {"cm", Unit::Cm},   {"q", Unit::Q},     {"in", Unit::In},     {"em", Unit::Em},     {"ex", Unit::Ex},
        {"ch", Unit::Ch},   {"rem", Unit::Rem}, {"vw", Unit::Vw},     {"vh", Unit::Vh},     {"vmin", Unit::Vmin},
        {"vmax", Unit::Vmax}, {"%", Unit::Percent}};
    // CSS units are ASCII case-insensitive.
    std::string lowered(unit);
    for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The text is lowered, so the table's names must be lower case: "Q" is found as "q".
    for (const auto& name : names)
        if (lowered == name.text) {
            length.unit = name.unit;
            return length;
        }
    return std::nullopt;
}

void LengthBasis::set_viewport(double width, double height)
{
    viewport_width = width;
    viewport_height = height;
    // Divided by 2 so that a square's diagonal equals its side; 300 by 400 gives about 353.6.
    viewport_diagonal = std::sqrt((width * width + height * height) / 2);
}

double to_px(const Length& length, double font_size_px, double percent_of_px, const LengthBasis& basis)
{
    const double v = length.value;
    switch (length.unit) {
    case Unit::None:
    case Unit::Px: return v;
    // 9pt is 12 px.
    case Unit::Pt: return v / 0.75;
    case Unit::Pc: return v * 16;
    case Unit::Mm: return v * 96 / 25.4;
    case Unit::Cm: return v * 96 / 2.54;
    // A quarter of a millimetre, so 4 * 25.4 to the inch.
    case Unit::Q: return v * 96 / 101.6;
    case Unit::In: return v * 96;
    case Unit::Em: return v * font_size_px;
    case Unit::Ex:
    case Unit::Ch: return v * font_size_px / 2;
    case Unit::Rem: return v * basis.root_font_size;
    case Unit::Vw: return v * basis.root_width / 100;
    case Unit::Vh: return v * basis.root_height / 100;
    case Unit::Vmin: return v * std::min(basis.root_width, basis.root_height) / 100;
    case Unit::Vmax: return v * std::max(basis.root_width, basis.root_height) / 100;
    case Unit::Percent: return v * percent_of_px / 100;
    }
    // Reached only for a value that is none of the enumerators.
    return v;
}

} // namespace formats::svg
