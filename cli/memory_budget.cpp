/*
 * Turns a size typed by the user into bytes, and works out a budget from the machine's physical
 * memory when none was typed. The two functions are independent: the option parser calls the
 * first, and the job falls back on the second.
 */
#include "cli/memory_budget.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "cli/options.h"

namespace tessarion_cli {

namespace {

constexpr std::size_t kDefaultCeiling = std::size_t{4} << 30;

} // namespace

std::size_t parse_memory_size(const std::string& text)
{
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, value);
    double unit = 1;
    // Exactly one character may follow the number, so "1.5G" gives 1.5 × 1073741824 = 1610612736
    // bytes, while "2GB" leaves two and gets unit 0, the mark of a bad suffix.
    if (rest != end && rest + 1 == end) {
        switch (*rest) {
        case 'K': case 'k': unit = 1024.0; break;
        case 'M': case 'm': unit = 1024.0 * 1024; break;
        case 'G': case 'g': unit = 1024.0 * 1024 * 1024; break;
        default: unit = 0;
        }
    } else if (rest != end) {
        unit = 0;
    }
    const double bytes = value * unit;
    // from_chars also reads "inf" and "nan", which the finite test turns away.
    if (error != std::errc() || unit == 0 || !std::isfinite(bytes))
        throw UsageError("--max-memory " + text + ": give a size such as 512M or 2G");
    // Negative sizes end here too, before the cast to an unsigned type.
    if (bytes < static_cast<double>(kMinMemoryBudget)) throw UsageError("--max-memory " + text + ": at least 1M");
    // Casting a double too large for size_t is undefined, so such a size is capped at SIZE_MAX.
    return bytes >= static_cast<double>(SIZE_MAX) ? SIZE_MAX : static_cast<std::size_t>(bytes);
}

std::size_t default_memory_budget()
{
    const long pages = sysconf(_SC_PHYS_PAGES), page_size = sysconf(_SC_PAGE_SIZE);
    // sysconf answers -1 when it cannot tell; the ceiling then stands in for the quarter.
    if (pages <= 0 || page_size <= 0) return kDefaultCeiling;
    const auto physical = static_cast<std::size_t>(pages) * static_cast<std::size_t>(page_size);
    // A machine with 8 GB gets 2 GB; from 16 GB up the ceiling holds.
    return std::min(physical / 4, kDefaultCeiling);
}

} // namespace tessarion_cli
