/*
 * Turns a font request into a font file through fontconfig. request_pattern writes the request as
 * a pattern, and match lets fontconfig complete it, takes the nearest face and notes whether that
 * face is one the request named. find_font remembers its answers, while find_fallback adds a
 * wanted character to the pattern and searches each time. Both hold the same lock throughout, so
 * fontconfig is entered from here by one thread at a time.
 */
#include "simhost/fonts/system/font_lookup.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <mutex>

#include "simhost/document/font_metrics.h"

namespace simhost::fonts {

namespace {

// The host's own text font: URW's metric clone of Helvetica.
constexpr const char* kHostFamily = "Nimbus Sans";

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

std::string lower(std::string s)
{
    // The unsigned char parameter matters: tolower is undefined for negative values, which bytes
    // of non-ASCII names can be.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

bool is_generic(const std::string& family)
{
    static const char* generic[] = {"serif", "sans-serif", "monospace", "cursive", "fantasy", "system-ui"};
    const std::string name = lower(family);
    return std::any_of(std::begin(generic), std::end(generic), [&](const char* g) { return name == g; });
}

FcConfig* config()
{
    // fontconfig is not thread-safe while it loads its configuration.
    static FcConfig* loaded = [] {
        FcInit();
        return FcConfigGetCurrent();
    }();
    return loaded;
}

// Not recursive: find_font and find_fallback both take it, so neither may call the other.
std::mutex& lock() { static std::mutex m; return m; }

Pattern request_pattern(const FontRequest& request)
{
    Pattern pattern(FcPatternCreate());
    const std::vector<std::string> names =
        request.is_host_font() ? std::vector<std::string>{kHostFamily} : family_names(request.families);
    // The order of adding is the order of preference, as in the CSS list.
    for (const std::string& name : names) {
        // system-ui is a CSS name, so fontconfig is asked for its own sans-serif alias instead.
        const std::string fc_name = lower(name) == "system-ui" ? "sans-serif" : name;
        FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(fc_name.c_str()));
    }
    if (!request.is_host_font()) {
        // CSS and fontconfig count weight on different scales: 400 becomes 80 and 700 becomes 200.
        FcPatternAddInteger(pattern.get(), FC_WEIGHT, FcWeightFromOpenType(std::clamp(request.weight, 1, 1000)));
        FcPatternAddInteger(pattern.get(), FC_SLANT,
                            request.style == FontStyle::italic    ? FC_SLANT_ITALIC
                            : request.style == FontStyle::oblique ? FC_SLANT_OBLIQUE
                                                                  : FC_SLANT_ROMAN);
        // Fontconfig's widths are whole percentages, so a stretch of 87.5 is passed as 87, its
        // semi-condensed value.
        FcPatternAddInteger(pattern.get(), FC_WIDTH, static_cast<int>(std::clamp(request.stretch, 50.0, 200.0)));
    } else {
        FcPatternAddInteger(pattern.get(), FC_WEIGHT, FC_WEIGHT_REGULAR);
        FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
    }
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    return pattern;
}

FontMatch match(const FontRequest& request, FcPattern* pattern)
{
    // Fontconfig requires both substitutions, the configuration's rules first and then the
    // defaults, before FcFontMatch.
    FcConfigSubstitute(config(), pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    Pattern found(FcFontMatch(config(), pattern, &result));
    FcChar8* file = nullptr;
    if (!found || FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch)
        throw FontMetricsError("fontconfig finds no font for text set in \"" +
                               (request.is_host_font() ? std::string(kHostFamily) : request.families) +
                               "\" (install fonts-dejavu-core)");
    FontMatch out;
    // The string belongs to the found pattern, which is freed on return, so it is copied here.
    out.file = reinterpret_cast<const char*>(file);
    FcPatternGetInteger(found.get(), FC_INDEX, 0, &out.index);
    FcChar8* family = nullptr;
    if (FcPatternGetString(found.get(), FC_FAMILY, 0, &family) == FcResultMatch)
        out.family = reinterpret_cast<const char*>(family);

    // Found when the face's family (any of its names) is one asked for, or
    // the list names a generic family that the face stands for.
    const std::vector<std::string> asked =
        request.is_host_font() ? std::vector<std::string>{kHostFamily} : family_names(request.families);
    bool named = false;
    // A face can carry several family names, for example in different languages, so each is
    // compared, ignoring case. For the list "Foo, Bar" a face of Bar counts as named, although it
    // is the second choice.
    for (int i = 0; !named && FcPatternGetString(found.get(), FC_FAMILY, i, &family) == FcResultMatch; ++i)
        for (const std::string& name : asked)
            if (lower(name) == lower(reinterpret_cast<const char*>(family))) named = true;
    const bool generic = std::any_of(asked.begin(), asked.end(), is_generic);
    // One generic name anywhere in the list is enough: "Foo, serif" is not reported as
    // substituted, whatever face comes back.
    out.substituted = !named && !generic;
    return out;
}

} // namespace

// Reads the list one character at a time, remembering the open quote, so a comma inside quotes
// belongs to the name: "A, B", serif gives the two names A, B and serif. Blanks around a name are
// trimmed, inside quotes as well.
std::vector<std::string> family_names(const std::string& families)
{
    std::vector<std::string> names;
    std::string name;
    char quote = 0;
    auto flush = [&] {
        const auto first = name.find_first_not_of(" \t\r\n");
        const auto last = name.find_last_not_of(" \t\r\n");
        // A name of blanks only is dropped, so "a,,b" gives two names and an empty list gives
        // none.
        if (first != std::string::npos) names.push_back(name.substr(first, last - first + 1));
        name.clear();
    };
    for (char c : families) {
        if (quote) {
            if (c == quote) quote = 0;
            else name += c;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == ',') {
            flush();
        } else {
            name += c;
        }
    }
    // The last name has no comma after it; a quote left open also ends here.
    flush();
    return names;
}

FontMatch find_font(const FontRequest& request)
{
    std::lock_guard<std::mutex> guard(lock());
    // A label names a few fonts many times over: each is looked up once.
    static auto& known = *new std::vector<std::pair<FontRequest, FontMatch>>; // for the process
    for (const auto& [asked, answer] : known)
        if (asked == request) return answer;
    Pattern pattern = request_pattern(request);
    FontMatch found = match(request, pattern.get());
    if (!(request.is_host_font() && found.substituted)) known.emplace_back(request, found);
    if (request.is_host_font() && found.substituted)
        throw FontMetricsError(std::string("the host's text font \"") + kHostFamily +
                               "\" is not installed (install the Debian package fonts-urw-base35)");
    return found;
}

FontMatch find_fallback(const FontRequest& request, char32_t character)
{
    std::lock_guard<std::mutex> guard(lock());
    Pattern pattern = request_pattern(request);
    FcCharSet* wanted = FcCharSetCreate();
    FcCharSetAddChar(wanted, character);
    // The character is one more wish in the match, not a condition, so the face found may lack it;
    // fallback_face checks.
    FcPatternAddCharSet(pattern.get(), FC_CHARSET, wanted);
    // The pattern keeps its own reference to the set.
    FcCharSetDestroy(wanted);
    FontMatch found = match(request, pattern.get());
    return found;
}

} // namespace simhost::fonts
