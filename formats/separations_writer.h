// A preview of every plate the press makes: one grayscale PNG per ink
// (cyan, magenta, yellow, black, then each spot ink in the order the plate
// first uses it), rendered with cairo from the document itself, black
// where the ink prints (0 full ink, 255 none, as Ghostscript's separation
// device shows a plate).  Overprinting follows the PDF: an object that
// overprints leaves alone every plate it puts no ink on (overprint mode 1
// for process colors), one that does not knocks the other plates out.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "formats/out/overprint.h"
#include "formats/png_writer.h"
#include "host/types.h"
#include "simhost/document/document.h"

namespace formats {

struct SeparationOptions {
    PngOptions picture; // the size of each plate's picture, as the preview's
    OverprintRule overprint;
};

// "Cyan", "Magenta", "Yellow", "Black", then each spot ink the printing
// plate uses, by its name, in order of first use.
std::vector<std::string> plate_inks(const simhost::Document& document);

// The file name a plate's picture is written under in its folder: the
// ink's name with "/", "\", control characters and "%" written as %XX,
// and ".png".
std::string separation_file_name(const std::string& ink);

// Writes the plate of ink within frame (formats/out/plate_frame.h) as an
// 8-bit gray PNG; answers the ink's coverage, in percent of the frame's
// area at full strength.  Throws FormatError when it cannot be made.
double write_separation(simhost::Document& document, const HostRect& frame, const std::string& ink,
                        std::ostream& out, const SeparationOptions& options = {});

} // namespace formats
