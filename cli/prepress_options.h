// What the platemaker's file is to be, as the command line gives it: the
// PDF/X level, the press's output profile and rendering intent, the
// overprint rule for black, and the separation preview.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "formats/out/color_management.h"
#include "formats/pdf/pdfx.h"

namespace tessarion_cli {

struct PrepressOptions {
    formats::pdf::PdfxRequest pdfx{formats::pdf::PdfxLevel::x4, false};
    std::filesystem::path output_profile = formats::kDefaultOutputProfile;
    formats::RenderingIntent intent = formats::RenderingIntent::relative_colorimetric;
    bool overprint_black = false;
    // The PNG preview as the press prints it (through the output profile),
    // or as the label's own colors show on screen.
    bool proof_preview = true;
    std::optional<std::filesystem::path> separations; // the folder of one PNG per ink
};

// --pdfx, --output-profile, --intent, --overprint-black, --separations,
// --preview-colors.
bool is_prepress_option(std::string_view option);
bool prepress_option_takes_value(std::string_view option);
// Keeps the option's value; throws UsageError for one the option cannot take.
void set_prepress_option(PrepressOptions& prepress, std::string_view option, const std::string& value);

} // namespace tessarion_cli
