/*
 * Turns an exception into one sentence for the user by testing its dynamic type, with what() as
 * the fallback for the rest.
 */
#include "cli/error_text.h"

#include <ios>
#include <new>
#include <stdexcept>
#include <system_error>

namespace tessarion_cli {

std::string error_text(const std::exception& error)
{
    if (dynamic_cast<const std::bad_alloc*>(&error))
        return "the machine ran out of memory for this run (--max-memory stops a run sooner, with the "
               "plug-in's own messages)";
    if (dynamic_cast<const std::length_error*>(&error))
        return "the run asked for more memory than the machine can address";
    if (const auto* failure = dynamic_cast<const std::ios_base::failure*>(&error)) {
        const std::error_code& code = failure->code();
        // A plain stream failure carries the iostream category, whose message adds nothing useful,
        // so only system and generic codes are spelled out, and not when the value is zero.
        const bool system = code.category() == std::system_category() || code.category() == std::generic_category();
        return "a file could not be read or written" + (system && code.value() ? ": " + code.message() : "");
    }
    return error.what();
}

} // namespace tessarion_cli
