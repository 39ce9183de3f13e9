// The page's extended graphics states (/ExtGState): each distinct state is
// written once as a resource and set with "/GSn gs".  A state that blends
// (an opacity below 1 or a blend mode other than Normal) is transparency,
// which PDF/X-1a forbids: the registry says whether any was made.
#pragma once

#include <map>
#include <string>
#include <tuple>

namespace formats::pdf {

struct GraphicsStateEntries {
    bool fill_overprint = false;   // /op
    bool stroke_overprint = false; // /OP
    double fill_alpha = 1;         // /ca
    double stroke_alpha = 1;       // /CA
    std::string blend = "Normal";  // /BM

    bool transparent() const { return fill_alpha < 1 || stroke_alpha < 1 || blend != "Normal"; }
    auto key() const { return std::tie(fill_overprint, stroke_overprint, fill_alpha, stroke_alpha, blend); }
    bool operator<(const GraphicsStateEntries& other) const { return key() < other.key(); }
    bool operator==(const GraphicsStateEntries& other) const { return key() == other.key(); }
};

class GraphicsStates {
public:
    // The resource name of the state ("/GS1" ...), made on first use.
    const std::string& resource(const GraphicsStateEntries& entries);
    // "/GS1 << ... >> /GS2 << ... >>" for the page's /ExtGState; empty when none.
    std::string dictionary() const;
    bool transparency() const { return transparency_; }

private:
    std::map<GraphicsStateEntries, std::string> names_;
    std::string dictionary_;
    bool transparency_ = false;
};

} // namespace formats::pdf
