// The suggestion for a name that is not known: the nearest known one, when
// it is near enough to be a slip of the keyboard.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessarion_cli {

// The candidate nearest to word, ignoring case (fewest letters added,
// dropped, changed or swapped), when it is within a third of its length.
std::optional<std::string> nearest_name(std::string_view word, const std::vector<std::string_view>& candidates);

// "; did you mean X?" for the nearest candidate, or nothing.
std::string did_you_mean(std::string_view word, const std::vector<std::string_view>& candidates);

} // namespace tessarion_cli
