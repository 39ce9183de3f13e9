// The elements that make no art of their own where they stand: definitions,
// metadata, animation and the like.  What they hold is drawn only where a
// use, a clip or a paint refers to it.
#pragma once

#include <string_view>

namespace formats::svg {

bool makes_no_art(std::string_view name);

} // namespace formats::svg
