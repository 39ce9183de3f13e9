// What one file may make.  A few nested uses multiply: past these limits a
// file is refused rather than exhausting memory or the stack.
#pragma once

#include <cstddef>

namespace formats::svg {

// Art made through <use> and everything else together.
inline constexpr std::size_t kMaxArt = 5'000'000;
inline constexpr int kMaxUseDepth = 24;

} // namespace formats::svg
