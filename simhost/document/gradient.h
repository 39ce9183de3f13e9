// Gradients and transparency as the document holds them.
//
// A gradient color record (kHostGradientColor) names one of the document's
// gradients by id and carries its own placement (host/types.h); the
// gradient itself is its kind, its spread past the ends of the ramp and its
// stops, each stop a color of the host's own (process, spot with tint,
// registration, gray, RGB), so a ramp from a spot ink to white stays a tint
// of that ink.
//
// Transparency is an attribute the art carries: the opacity of the object
// as a whole (a group's applies to the group composed as one), and for a
// path, compound path or text the opacity of its fill and of its stroke.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/types.h"

namespace simhost {

struct GradientStop {
    HostReal ramp = 0;    // where on the ramp, 0 to 1, never below an earlier stop's
    HostColor color{};    // never a gradient or a pattern
    HostReal opacity = 1; // 0 to 1
};

enum class GradientSpread : int32_t { pad, reflect, repeat };

struct Gradient {
    std::string name;
    int32_t kind = kHostLinearGradient; // or kHostRadialGradient
    GradientSpread spread = GradientSpread::pad;
    std::vector<GradientStop> stops; // at least one
};

class GradientTable {
public:
    // The id a gradient color record names (its index + 1); 0 is none.
    uint32_t add(Gradient gradient)
    {
        gradients_.push_back(std::move(gradient));
        return static_cast<uint32_t>(gradients_.size());
    }
    const Gradient* find(uint32_t id) const
    {
        return id == 0 || id > gradients_.size() ? nullptr : &gradients_[id - 1];
    }
    std::size_t size() const { return gradients_.size(); }

private:
    std::vector<Gradient> gradients_;
};

struct Transparency {
    HostReal opacity = 1;        // the object composed as one
    HostReal fill_opacity = 1;   // paths, compound paths, text
    HostReal stroke_opacity = 1;
    bool opaque() const { return opacity == 1 && fill_opacity == 1 && stroke_opacity == 1; }
};

// Moves the gradients of a style's fill and stroke by m, as their art moves.
void transform_gradients(HostPathStyle& style, const HostMatrix& m);
// Whether the style's fill or stroke is a gradient (which a move changes).
bool has_gradient(const HostPathStyle& style);

} // namespace simhost
