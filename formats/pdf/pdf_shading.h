// A gradient as a PDF shading pattern: an axial or radial shading in the
// color space its stops' inks need, so each ink stays on its own plates:
// DeviceCMYK for process stops; a Separation for one spot ink (or the
// registration ink) whose other stops are white, so a vignette from a spot
// to white is a ramp of that spot's tint; else DeviceN over the process
// inks and every spot, its tint transform a PostScript function that adds
// each spot's alternate.  Spread past the ends: pad extends the end colors;
// reflect and repeat lay out as many periods as the art's bounds need.
#pragma once

#include <functional>
#include <string>

#include "formats/out/painted_style.h"
#include "host/types.h"

namespace formats::pdf {

// The pattern dictionary for the gradient over art whose bounds on the page
// are bounds; to_parent maps the page's coordinates to the pattern's parent
// space (the page's default space, or a form's).
// stream writes a stream object (its dictionary's entries, its data) and
// answers a reference to it.
using StreamWriter = std::function<std::string(const std::string& entries, const std::string& data)>;
std::string shading_pattern(const PaintGradient& gradient, const HostRect& bounds, const HostMatrix& to_parent,
                            const StreamWriter& stream);
// A gray whose luminosity is its value: DeviceGray would leave it to the
// reader (Ghostscript takes it as gamma-encoded, so a soft mask in it fades
// by a curve instead of a line).
extern const char* const kLinearGray;
// The same ramp in kLinearGray, each stop's opacity its gray: what a
// luminosity soft mask shows the gradient's stops through.
std::string opacity_pattern(const PaintGradient& gradient, const HostRect& bounds, const HostMatrix& to_parent);
// Whether the stops' opacities differ, so that only a soft mask shows them.
bool stops_vary_in_opacity(const PaintGradient& gradient);
// The opacity all the stops share (1 when they differ).
double stops_opacity(const PaintGradient& gradient);

// The color-space array of a Separation of one ink, whose tint transform is
// a type 2 function with C1 the exact alternate.
std::string separation_array(const std::string& ink_name, const HostFourComponents& alternate);

} // namespace formats::pdf
