// The one error the formats raise: a file that cannot be read or written,
// with a message fit to show the user as it stands.
#pragma once

#include <stdexcept>
#include <string>

namespace formats {

class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace formats
