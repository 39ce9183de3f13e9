/*
 * Runs qpdf, Ghostscript and pdfinfo as shell commands and turns what they print or write into
 * values a test can compare. Ink coverage starts with tiffsep, which writes a PDF's plates into a
 * folder; tiffsep_plate loads one of them by ink name, and its pixels are then summed. That folder
 * is shared state: tiffsep empties it when called, so the plates of one run have to be read before
 * the next run starts. A tool's failure comes back as a value, such as false, an empty object or
 * -1, which the caller has to look at.
 */
#include "plate_checks.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>

namespace formats_test {

std::string slurp(const std::filesystem::path& file)
{
    // Binary mode keeps line ends and picture bytes as they are. A file that cannot be opened
    // reads as an empty string, just like an empty file.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::filesystem::path write_text(const std::filesystem::path& file, const std::string& text)
{
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // a caller can hand the file to another program.
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

std::string image_data_url(const std::string& file)
{
    static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const std::string in = slurp(std::filesystem::path(TESSARION_TEST_IMAGES) / file);
    std::string out = file.ends_with(".png") ? "data:image/png;base64," : "data:image/jpeg;base64,";
    // Base64: three bytes become four characters of six bits, and a short last group is padded
    // with "=". A lone "M" (0x4D) gives v = 0x4D0000, so indexes 19 and 16, and ends as "TQ==".
    for (std::size_t i = 0; i < in.size(); i += 3) {
        // Without the cast, a byte above 127 would be negative where char is signed and would
        // spoil the index v >> 18, which has no mask.
        unsigned v = static_cast<unsigned char>(in[i]) << 16;
        if (i + 1 < in.size()) v |= static_cast<unsigned char>(in[i + 1]) << 8;
        if (i + 2 < in.size()) v |= static_cast<unsigned char>(in[i + 2]);
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += i + 1 < in.size() ? kAlphabet[(v >> 6) & 63] : '=';
        out += i + 2 < in.size() ? kAlphabet[v & 63] : '=';
    }
    return out;
}

std::string output_of(const std::string& command)
{
    // pclose is the deleter, so the pipe is closed and the command waited for on return; a null
    // pipe is never passed to it.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return {};
    std::string out;
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe.get())) out.append(buffer, n);
    return out;
}

nlohmann::json qpdf_objects(const std::filesystem::path& pdf)
{
    const std::string text = output_of("qpdf --json --json-key=qpdf '" + pdf.string() + "'");
    // The false turns exceptions off: text that is not JSON, an empty output included, gives a
    // discarded value, answered below with an empty object.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    nlohmann::json objects = nlohmann::json::object();
    if (json.is_discarded()) return objects;
    for (const auto& [key, entry] : json["qpdf"][1].items()) {
        // Keys such as "obj:5 0 R" lose their prefix to match the way references are written
        // inside values, which is what lets deref look them up unchanged. "trailer" has no prefix
        // and stays.
        const std::string name = key.rfind("obj:", 0) == 0 ? key.substr(4) : key;
        objects[name] = entry.contains("value") ? entry["value"] : entry.contains("stream") ? entry["stream"] : entry;
    }
    return objects;
}

const nlohmann::json& deref(const nlohmann::json& objects, const nlohmann::json& reference)
{
    // The result points into objects, which must outlive it. A reference that is not among the
    // keys, or is not a string, throws.
    return objects.at(reference.get<std::string>());
}

bool tiffsep(const std::filesystem::path& pdf, const std::filesystem::path& folder, int dpi, int downscale)
{
    // Plates of an earlier run must go, or an ink this PDF does not use would still find its old
    // file.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return run("gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=tiffsep -r" + std::to_string(dpi * downscale) +
               " -dDownScaleFactor=" + std::to_string(downscale) + " -sCompression=none -sOutputFile='" + (folder / "p.tif").string() + "' '" + pdf.string() + "'") == 0;
}

Gray tiffsep_plate(const std::filesystem::path& folder, const std::string& ink)
{
    // Ghostscript puts the ink's name in parentheses before the extension of p.tif, so "Cyan" is
    // read from p(Cyan).tif.
    return read_gray_tiff(folder / ("p(" + ink + ").tif"));
}

double coverage(const Gray& plate)
{
    // -1 keeps a plate without pixels apart from a blank one, which gives 0, and avoids dividing
    // by zero. Two pixels of 0 and 255 give 50.
    if (plate.pixels.empty()) return -1;
    double ink = 0;
    for (uint8_t v : plate.pixels) ink += 255 - v;
    return 100 * ink / (255.0 * plate.pixels.size());
}

namespace {

// The page's width times its height in points, as pdfinfo reads it; 0 when
// it cannot.
double page_area(const std::filesystem::path& pdf, const std::filesystem::path& folder)
{
    // The folder must already exist for the shell to write here; tiffsep has created it by the
    // time this is called.
    const auto info = folder / "pdfinfo.txt";
    if (run("pdfinfo '" + pdf.string() + "' > '" + info.string() + "'") != 0) return 0;
    const std::string text = slurp(info);
    const auto at = text.find("Page size:");
    double width = 0, height = 0;
    // A blank in the pattern matches any run of blanks, so the padding pdfinfo puts after the
    // colon does not matter.
    if (at == std::string::npos || std::sscanf(text.c_str() + at, "Page size: %lf x %lf", &width, &height) != 2)
        return 0;
    return width * height;
}

// The ink's share of the page, in percent: its pixels' ink in points
// (a pixel at dpi is (72 / dpi)² pt²) over the page's own area, not over
// the whole pixels of a picture that rounds the page to them.
double page_coverage(const Gray& plate, int dpi, double area)
{
    if (plate.pixels.empty()) return -1;
    double ink = 0;
    for (uint8_t v : plate.pixels) ink += 255 - v;
    // At 144 dpi a pixel is 0.5 pt wide, or 0.25 pt²: 100 full pixels on a page of 400 pt² make
    // 6.25 percent.
    const double point = 72.0 / dpi;
    return 100 * ink / 255.0 * point * point / area;
}

} // namespace

std::map<std::string, double> tiffsep_true_coverage(const std::filesystem::path& pdf,
                                                    const std::filesystem::path& folder,
                                                    const std::vector<std::string>& inks, int dpi)
{
    std::map<std::string, double> coarse, out;
    if (!tiffsep(pdf, folder, dpi, 4)) return {};
    const double area = page_area(pdf, folder);
    if (area <= 0) return {};
    // These plates are measured now because the second tiffsep call below deletes them.
    for (const auto& ink : inks) coarse[ink] = page_coverage(tiffsep_plate(folder, ink), dpi, area);
    if (!tiffsep(pdf, folder, dpi, 8)) return {};
    for (const auto& ink : inks) {
        const double fine = page_coverage(tiffsep_plate(folder, ink), dpi, area);
        // With 10.4 percent at the coarse resolution and 10.2 at the fine one, the overrun has
        // halved from 0.4 to 0.2, and 2 * 10.2 - 10.4 gives 10. A missing plate in either run
        // makes the result -1, since extrapolating from a -1 would give a believable but false
        // number.
        out[ink] = fine < 0 || coarse[ink] < 0 ? -1 : 2 * fine - coarse[ink];
    }
    return out;
}

} // namespace formats_test
