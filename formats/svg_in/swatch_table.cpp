/*
 * Converts parsed colors to the host's form and lists them in the document's swatches. Colors are
 * told apart by a byte key, kept in a set that named colors and colors in use both go through.
 * Named colors must be added before art reports its colors: one noted first gets a swatch named
 * after its components, and naming it later adds a second.
 */
#include "formats/svg_in/swatch_table.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace formats::svg {

namespace {

// The bytes that make two colors the same: the kind and its components.
std::string color_key(const HostColor& color)
{
    // Only the bytes this kind uses go into the key, so leftovers in the rest of the storage
    // cannot make equal colors differ. A kind without a case is keyed by its kind alone.
    std::size_t n = 0;
    switch (color.kind) {
    case kHostGrayColor: n = sizeof(HostGrayComponents); break;
    case kHostFourColor: n = sizeof(HostFourComponents); break;
    case kHostThreeColor: n = sizeof(HostThreeComponents); break;
    case kHostCustomColor: n = sizeof(HostCustomComponents); break;
    case kHostPatternColor: n = sizeof(HostPatternComponents); break;
    case kHostGradientColor: n = sizeof(HostGradientComponents); break;
    default: n = 0; break;
    }
    std::string key(sizeof(color.kind) + n, '\0');
    std::memcpy(key.data(), &color.kind, sizeof(color.kind));
    std::memcpy(key.data() + sizeof(color.kind), color.c.bytes, n);
    return key;
}

int percent(HostReal v) { return static_cast<int>(std::lround(v * 100)); }
// lround takes halves away from zero: 0.5 gives 127.5 and so 128.
int byte(HostReal v) { return static_cast<int>(std::lround(v * 255)); }

} // namespace

HostColor host_color(const ColorValue& color)
{
    HostColor out{};
    if (color.space == ColorValue::Space::Cmyk) {
        out.kind = kHostFourColor;
        out.c.four = {static_cast<HostReal>(color.c), static_cast<HostReal>(color.m), static_cast<HostReal>(color.y),
                      static_cast<HostReal>(color.k)};
    } else {
        out.kind = kHostThreeColor;
        out.c.three = {static_cast<HostReal>(color.r), static_cast<HostReal>(color.g), static_cast<HostReal>(color.b)};
    }
    return out;
}

HostFourComponents naive_cmyk(const ColorValue& color)
{
    if (color.space == ColorValue::Space::Cmyk)
        return {static_cast<HostReal>(color.c), static_cast<HostReal>(color.m), static_cast<HostReal>(color.y),
                static_cast<HostReal>(color.k)};
    // Black is what the strongest channel lacks, and the other inks are scaled to what remains.
    // For R 0.5, G 0.25, B 0, k is 0.5 and the result is C 0, M 0.5, Y 1, K 0.5.
    const double k = 1 - std::max({color.r, color.g, color.b});
    // Pure black leaves 1 - k at zero, which the divisions below cannot take.
    if (k >= 1) return {0, 0, 0, 1};
    return {static_cast<HostReal>((1 - color.r - k) / (1 - k)), static_cast<HostReal>((1 - color.g - k) / (1 - k)),
            static_cast<HostReal>((1 - color.b - k) / (1 - k)), static_cast<HostReal>(k)};
}

std::string component_name(const HostColor& color)
{
    switch (color.kind) {
    case kHostFourColor:
        return "C=" + std::to_string(percent(color.c.four.cyan)) + " M=" + std::to_string(percent(color.c.four.magenta)) +
               " Y=" + std::to_string(percent(color.c.four.yellow)) + " K=" + std::to_string(percent(color.c.four.black));
    case kHostThreeColor:
        return "R=" + std::to_string(byte(color.c.three.red)) + " G=" + std::to_string(byte(color.c.three.green)) +
               " B=" + std::to_string(byte(color.c.three.blue));
    case kHostGrayColor: return "K=" + std::to_string(percent(color.c.gray.gray));
    default: return "?";
    }
}

// Asks and records in one step: false the first time a color comes, true from then on.
bool SwatchTable::listed(const HostColor& color) { return !listed_.insert(color_key(color)).second; }

HostColor SwatchTable::add_named(const std::string& name, const ColorValue& color, bool spot)
{
    HostColor out = host_color(color);
    if (spot) {
        const uint32_t id = document_.add_custom_color({name, naive_cmyk(color), false});
        // The custom color replaces the process color, so the process color is not marked as
        // listed and can still get a swatch of its own.
        out = HostColor{};
        out.kind = kHostCustomColor;
        out.c.custom = {id, 1};
    }
    // Called for its effect, so that note_use() adds no second swatch. The answer is not looked
    // at: two names for one color both get a swatch.
    listed(out);
    document_.swatches().push_back({name, out});
    return out;
}

void SwatchTable::note_use(const HostColor& color)
{
    if (color.kind == kHostNoneColor) return;
    if (color.kind == kHostCustomColor) {
        // Registration is the host's own swatch; other custom colors come
        // only from named swatches, which are listed already.
        const simhost::CustomColor* custom = document_.custom_color(color.c.custom.custom_id);
        if (!custom || custom->registration) return;
        if (listed(color)) return;
        document_.swatches().push_back({custom->name, color});
        return;
    }
    if (listed(color)) return;
    document_.swatches().push_back({component_name(color), color});
}

} // namespace formats::svg
