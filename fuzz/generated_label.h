// A label file made from bytes, for fuzzing the whole plate job: a die and,
// inside and around it, what label files hold (rectangles, circles,
// ellipses, lines, polylines and paths of every command, groups with
// transforms, clipping groups, text with spans, uses of earlier elements,
// placed images), painted in every kind of color the reader knows (RGB,
// CMYK, spot swatches, registration, gradients, none).  Every byte string
// makes a file; most make one the reader takes, so the fuzzer spends its
// time past the reader.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace fuzz {

std::string generated_label(std::span<const uint8_t> bytes);

} // namespace fuzz
