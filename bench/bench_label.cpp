/*
 * Supplies the benchmarks' input: an SVG label written once into a folder, and the command-line
 * settings of the job run on it. The two functions share no state. A caller passes the returned
 * label path and the settings together to the tessarion command.
 */
#include "bench_label.h"

#include <cstdio>
#include <fstream>

namespace bench {

std::filesystem::path generated_label(const std::filesystem::path& folder)
{
    // An existing file is returned as it stands, without a look at its contents, so a changed
    // drawing needs a fresh folder. The folder itself must exist, as opening the stream does not
    // create it.
    const auto file = folder / "label.svg";
    if (std::filesystem::exists(file)) return file;
    std::ofstream out(file);
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\""
           " xmlns:tessarion=\"urn:tessarion:svg:1\" width=\"200pt\" height=\"100pt\" viewBox=\"0 0 200 100\">\n"
           "<defs><linearGradient id=\"spot\" inkscape:swatch=\"solid\" inkscape:label=\"PANTONE 185 C\""
           " tessarion:spot=\"true\"><stop stop-color=\"device-cmyk(0 0.91 0.76 0)\"/></linearGradient></defs>\n"
           "<rect id=\"die\" width=\"200\" height=\"100\" fill=\"none\" stroke=\"#000\" tessarion:stroke=\"registration\"/>\n";
    const char* fills[] = {"url(#spot)", "device-cmyk(1 0 1 0)", "device-cmyk(0 0 0 1)"};
    for (int i = 0; i < kLabelPaths; ++i) {
        // Fifty paths to a row: 2,000 make 40 rows. The last, i = 1999, has column 49 and row 39,
        // so x = 193.1 and y = 95.6, still inside the 200 x 100 die.
        const double x = 2 + (i % 50) * 3.9, y = 2 + (i / 50) * 2.4;
        char path[256];
        std::snprintf(path, sizeof path,
                      "<path d=\"M%.2f %.2f c0.6 -1.2 2.2 -1.2 2.8 0 c-0.6 1.2 -2.2 1.2 -2.8 0 z\" fill=\"%s\"/>\n", x,
                      y + 1, fills[i % 3]);
        out << path;
    }
    out << "</svg>\n";
    return file;
}

std::vector<std::string> reference_job(int across, int around)
{
    std::vector<std::string> arguments;
    // Each element is a std::string, since a braced list in a range-for needs one element type.
    for (const std::string& setting :
         {"AcrossQuantity=" + std::to_string(across), "AroundQuantity=" + std::to_string(around),
          std::string("BearerBarsOn=Tractor"), std::string("RegMarksList=Inset"), std::string("RegMarks=3"),
          std::string("CMPosition=Edges of Art"), std::string("RunningLinesOn=on"),
          std::string("RunningLinesWeight=0.5"), std::string("ShadowOn=on"), std::string("ShadowWidth=2"),
          std::string("ColorsList=Offset"), std::string("LabelSide=Bottom"), std::string("Label=Bench plate"),
          std::string("LabelSize=8"), std::string("DistortionOn=on"), std::string("DistortionAmt=99")}) {
        // Flag and setting stay separate arguments, so "CMPosition=Edges of Art" keeps its spaces
        // without quoting.
        arguments.push_back("--set");
        arguments.push_back(setting);
    }
    return arguments;
}

} // namespace bench
