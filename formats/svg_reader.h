// Reads an SVG label file into a document of the simulated host: layers,
// groups, clipping groups, paths, text, placed images and swatches, in page
// points with v growing upward.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "simhost/document/document.h"

namespace formats {

struct SvgReadOptions {
    // Ruler units (kHostRuler...) instead of those the file gives.
    std::optional<int16_t> ruler_units;
    // What the document may hold (simhost/document/document_memory.h).
    std::size_t memory_budget = simhost::DocumentMemory::kNoBudget;
    // Where linked images may be read from: read_svg_file takes the label's
    // folder; without one, links are not followed.
    std::optional<std::filesystem::path> image_folder;
};

// What the reader read otherwise than the file draws it, or left out.
struct ReadWarning {
    long line = 0;
    std::string element; // <path id="x">
    std::string message;
};

// The document read from a label file, with the names its elements carry,
// which find the die, and the reader's warnings.
struct LabelFile {
    static constexpr std::size_t kMaxWarnings = 1000;
    struct Named {
        simhost::Art* art = nullptr;
        std::string id, label;
        long line = 0;
    };
    std::unique_ptr<simhost::Document> document;
    std::vector<Named> named;
    std::string source;
    std::vector<ReadWarning> warnings;
    std::size_t warnings_left_out = 0; // past kMaxWarnings
};

// "FILE:LINE: <path id="x">: message"
std::string warning_text(const LabelFile& file, const ReadWarning& warning);

// Throws FormatError, naming the source and the line, for malformed input.
LabelFile read_svg(std::string_view text, const std::string& source, const SvgReadOptions& options = {});
LabelFile read_svg_file(const std::filesystem::path& file, const SvgReadOptions& options = {});

// The ruler code of a unit name ("mm", "cm", "in", "pt", "pc"; "px" reads as
// points); nothing for another name.
std::optional<int16_t> ruler_units_named(std::string_view name);

} // namespace formats
