// Names typed on the command line are matched without regard to case.
#pragma once

#include <string>
#include <string_view>

namespace tessarion_cli {

std::string lowercase(std::string_view text);
bool same_ignoring_case(std::string_view a, std::string_view b);

} // namespace tessarion_cli
