/*
 * Folds text to lower case byte by byte, so that two spellings of a name compare equal.
 */
#include "cli/letter_case.h"

#include <cctype>

namespace tessarion_cli {

std::string lowercase(std::string_view text)
{
    std::string out(text);
    // tolower is undefined for a negative char, hence the cast to unsigned char first.
    for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool same_ignoring_case(std::string_view a, std::string_view b) { return lowercase(a) == lowercase(b); }

} // namespace tessarion_cli
