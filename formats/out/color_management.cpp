/*
 * Loads a CMYK output profile and builds from it the conversions between sRGB and the press's
 * inks. ColorManagement::load does all the checking and builds three transforms, so an object that
 * reaches a caller is ready to convert. Single colors go through floating-point transforms and are
 * remembered in a map for each direction, while image pixels go through an 8-bit transform in
 * bulk. The intent helpers translate between the enum, the names used for choosing one and the
 * names PDF uses.
 */
#include "formats/out/color_management.h"

#include <lcms2.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "formats/format_error.h"

namespace formats {

namespace {

struct IntentName {
    RenderingIntent intent;
    const char* name;
    const char* pdf;
};
// The three intent lookups search this one table, so a new intent needs just one row here.
constexpr IntentName kIntents[] = {
    {RenderingIntent::perceptual, "perceptual", "/Perceptual"},
    {RenderingIntent::relative_colorimetric, "relative", "/RelativeColorimetric"},
    {RenderingIntent::saturation, "saturation", "/Saturation"},
    {RenderingIntent::absolute_colorimetric, "absolute", "/AbsoluteColorimetric"},
};

struct ProfileCloser {
    void operator()(void* profile) const { cmsCloseProfile(profile); }
};
using Profile = std::unique_ptr<void, ProfileCloser>;

} // namespace

// On an unknown name the caller's intent is left as it was; only the return value tells.
bool rendering_intent_named(const std::string& name, RenderingIntent& intent)
{
    for (const auto& known : kIntents)
        if (name == known.name) {
            intent = known.intent;
            return true;
        }
    return false;
}

std::string rendering_intent_name(RenderingIntent intent)
{
    for (const auto& known : kIntents)
        if (known.intent == intent) return known.name;
    return {};
}

std::string rendering_intent_pdf_name(RenderingIntent intent)
{
    for (const auto& known : kIntents)
        if (known.intent == intent) return known.pdf;
    return {};
}

// The checks run from the general to the particular, so the message names the first thing wrong:
// unreadable, not ICC, not CMYK, not an output profile.
std::shared_ptr<const ColorManagement> ColorManagement::load(const std::filesystem::path& file, RenderingIntent intent)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) throw FormatError(file.string() + ": cannot read the output profile");
    // The constructor is private, which rules out make_shared.
    std::shared_ptr<ColorManagement> managed(new ColorManagement);
    managed->file_ = file;
    managed->intent_ = intent;
    managed->bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    const std::string& bytes = managed->bytes_;

    // Little CMS reports through a global handler: the file's own check is
    // enough to name what is wrong.
    cmsSetLogErrorHandler(nullptr);
    Profile cmyk(cmsOpenProfileFromMem(bytes.data(), static_cast<cmsUInt32Number>(bytes.size())));
    if (!cmyk) throw FormatError(file.string() + ": not an ICC profile");
    if (cmsGetColorSpace(cmyk.get()) != cmsSigCmykData)
        throw FormatError(file.string() + ": the output profile must be a CMYK profile (it describes another color space)");
    if (cmsGetDeviceClass(cmyk.get()) != cmsSigOutputClass)
        throw FormatError(file.string() + ": the output profile must be an output (printer) profile");
    char description[256] = {};
    cmsGetProfileInfoASCII(cmyk.get(), cmsInfoDescription, "en", "US", description, sizeof description);
    // A profile without a readable description goes by its file name, without the folders.
    managed->description_ = description[0] ? description : file.filename().string();
    managed->version_ = cmsGetProfileVersion(cmyk.get());

    // Both profile handles close when this method ends. The transforms do not need them once
    // created.
    Profile srgb(cmsCreate_sRGBProfile());
    managed->to_cmyk_ = cmsCreateTransform(srgb.get(), TYPE_RGB_DBL, cmyk.get(), TYPE_CMYK_DBL,
                                           static_cast<cmsUInt32Number>(intent), cmsFLAGS_NOCACHE);
    managed->to_rgb_ = cmsCreateTransform(cmyk.get(), TYPE_CMYK_DBL, srgb.get(), TYPE_RGB_DBL,
                                          INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOCACHE);
    managed->pixels_to_cmyk_ = cmsCreateTransform(srgb.get(), TYPE_RGB_8, cmyk.get(), TYPE_CMYK_8,
                                                  static_cast<cmsUInt32Number>(intent), 0);
    // Throwing here drops the half-built object, and its destructor frees whichever transforms
    // were made; that is why it tests each one for null.
    if (!managed->to_cmyk_ || !managed->to_rgb_ || !managed->pixels_to_cmyk_)
        throw FormatError(file.string() + ": the output profile cannot convert with the " + rendering_intent_name(intent) +
                          " intent");
    return managed;
}

ColorManagement::~ColorManagement()
{
    if (to_cmyk_) cmsDeleteTransform(to_cmyk_);
    if (to_rgb_) cmsDeleteTransform(to_rgb_);
    if (pixels_to_cmyk_) cmsDeleteTransform(pixels_to_cmyk_);
}

// The count is in pixels, not bytes: 100 pixels read 300 bytes and write 400.
void ColorManagement::cmyk_pixels_of_rgb(const uint8_t* rgb, uint8_t* cmyk, std::size_t count) const
{
    cmsDoTransform(pixels_to_cmyk_, rgb, cmyk, static_cast<cmsUInt32Number>(count));
}

HostFourComponents ColorManagement::cmyk_of_rgb(double r, double g, double b) const
{
    const std::array<float, 3> key{static_cast<float>(r), static_cast<float>(g), static_cast<float>(b)};
    if (auto it = cmyk_cache_.find(key); it != cmyk_cache_.end()) return it->second;
    // Converts the rounded key, not the arguments, so inputs that share a cache entry get the same
    // answer whichever came first.
    const double rgb[3] = {key[0], key[1], key[2]};
    double cmyk[4] = {}; // Little CMS's floating CMYK is in percent
    cmsDoTransform(to_cmyk_, rgb, cmyk, 1);
    // Brings percent to the 0 to 1 range: 37.5 becomes 0.375, and a slight overshoot such as 100.2
    // is held at 1.
    auto unit = [](double percent) { return static_cast<HostReal>(std::clamp(percent / 100, 0.0, 1.0)); };
    const HostFourComponents out{unit(cmyk[0]), unit(cmyk[1]), unit(cmyk[2]), unit(cmyk[3])};
    return cmyk_cache_.emplace(key, out).first->second;
}

std::array<double, 3> ColorManagement::rgb_of_cmyk(const HostFourComponents& c) const
{
    const std::array<float, 4> key{c.cyan, c.magenta, c.yellow, c.black};
    if (auto it = rgb_cache_.find(key); it != rgb_cache_.end()) return it->second;
    // The reverse scaling, since the transform expects percent: an ink of 0.25 goes in as 25.
    const double cmyk[4] = {key[0] * 100.0, key[1] * 100.0, key[2] * 100.0, key[3] * 100.0};
    double rgb[3] = {};
    cmsDoTransform(to_rgb_, cmyk, rgb, 1);
    std::array<double, 3> out;
    // Results are held within 0 to 1 before they are cached, so later lookups need no check.
    for (int i = 0; i < 3; ++i) out[i] = std::clamp(rgb[i], 0.0, 1.0);
    return rgb_cache_.emplace(key, out).first->second;
}

} // namespace formats
