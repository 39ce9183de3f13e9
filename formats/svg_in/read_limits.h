// What one file may make.  A few nested uses multiply: past these limits a
// file is refused rather than exhausting memory or the stack.
#pragma once

#include <cstddef>

namespace formats::svg {

// Art made through <use> and everything else together.
inline constexpr std::size_t kMaxArt = 5'000'000;
inline constexpr int kMaxUseDepth = 24;
// What a compressed file may uncompress to, within the memory budget too.
inline constexpr std::size_t kMaxUncompressed = std::size_t{256} << 20;

} // namespace formats::svg
