// A whole stream compressed with Flate (zlib format) at libdeflate's
// fastest level, for streams written in one piece.
#pragma once

#include <string>
#include <string_view>

namespace formats::pdf {

std::string deflate(std::string_view data);

} // namespace formats::pdf
