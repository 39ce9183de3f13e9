/*
 * Recognizes the prepress flags and turns the text of each into a checked field of
 * PrepressOptions. prepress_option_takes_value answers true for any name but --overprint-black, so
 * ask is_prepress_option first. A value the option cannot take throws UsageError.
 */
#include "cli/prepress_options.h"

#include "cli/options.h"

namespace tessarion_cli {

bool is_prepress_option(std::string_view option)
{
    return option == "--pdfx" || option == "--output-profile" || option == "--intent" ||
           option == "--overprint-black" || option == "--separations" || option == "--preview-colors";
}

bool prepress_option_takes_value(std::string_view option) { return option != "--overprint-black"; }

void set_prepress_option(PrepressOptions& prepress, std::string_view option, const std::string& value)
{
    if (option == "--pdfx") {
        if (!formats::pdf::pdfx_level_named(value, prepress.pdfx.level))
            throw UsageError("--pdfx " + value + ": use 4 (PDF/X-4), 1a (PDF/X-1a:2003) or none");
        // Naming 4 or 1a marks the level as insisted on, and none clears the mark. The default
        // level is x4 too, but not insisted on, so the flag tells a typed --pdfx 4 from no option
        // at all.
        prepress.pdfx.insisted = prepress.pdfx.level != formats::pdf::PdfxLevel::none;
    } else if (option == "--output-profile") {
        if (value.empty()) throw UsageError("--output-profile needs an ICC profile file");
        prepress.output_profile = value;
    } else if (option == "--intent") {
        if (!formats::rendering_intent_named(value, prepress.intent))
            throw UsageError("--intent " + value + ": use perceptual, relative, saturation or absolute");
    } else if (option == "--overprint-black") {
        // This option takes no value, so whatever is passed as value is ignored.
        prepress.overprint_black = true;
    } else if (option == "--preview-colors") {
        if (value != "proof" && value != "screen")
            throw UsageError("--preview-colors " + value + ": use proof or screen");
        prepress.proof_preview = value == "proof";
    } else if (option == "--separations") {
        if (value.empty()) throw UsageError("--separations needs a folder");
        prepress.separations = value;
    }
}

} // namespace tessarion_cli
