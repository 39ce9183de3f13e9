#include "formats/pdf/graphics_states.h"

#include "formats/pdf/pdf_syntax.h"

namespace formats::pdf {

const std::string& GraphicsStates::resource(const GraphicsStateEntries& entries)
{
    if (auto it = names_.find(entries); it != names_.end()) return it->second;
    const std::string resource = "/GS" + std::to_string(names_.size() + 1);
    // Overprint mode 1: a process component of 0 leaves its plate as it is,
    // which is what an overprinting object in the art means.
    std::string state = "<< /Type /ExtGState /OP " + std::string(entries.stroke_overprint ? "true" : "false") +
                        " /op " + (entries.fill_overprint ? "true" : "false") + " /OPM 1";
    if (entries.fill_alpha != 1) state += " /ca " + number(entries.fill_alpha);
    if (entries.stroke_alpha != 1) state += " /CA " + number(entries.stroke_alpha);
    if (entries.blend != "Normal") state += " /BM " + name(entries.blend);
    state += " >>";
    dictionary_ += (dictionary_.empty() ? "" : " ") + resource + " " + state;
    transparency_ = transparency_ || entries.transparent();
    return names_.emplace(entries, resource).first->second;
}

std::string GraphicsStates::dictionary() const { return dictionary_; }

} // namespace formats::pdf
