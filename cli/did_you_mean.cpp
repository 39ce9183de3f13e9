/*
 * Finds the known name closest to a mistyped one and words it as the tail of a message.
 * did_you_mean relies on nearest_name, which lowercases both sides, scores each candidate with the
 * edits table and drops a winner that is too far off. Nothing is kept between calls.
 */
#include "cli/did_you_mean.h"

#include <algorithm>

#include "cli/letter_case.h"

namespace tessarion_cli {

namespace {

// Edits from a to b: insertions, deletions, changes and swaps of two
// neighbours (optimal string alignment).
std::size_t edits(const std::string& a, const std::string& b)
{
    const std::size_t n = a.size(), m = b.size();
    std::vector<std::vector<std::size_t>> d(n + 1, std::vector<std::size_t>(m + 1));
    // Cell i, j is the cost of turning the first i letters of a into the first j of b, so the
    // edges are pure deletions and insertions.
    for (std::size_t i = 0; i <= n; ++i) d[i][0] = i;
    for (std::size_t j = 0; j <= m; ++j) d[0][j] = j;
    for (std::size_t i = 1; i <= n; ++i)
        for (std::size_t j = 1; j <= m; ++j) {
            const std::size_t change = a[i - 1] == b[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + change});
            // "form" to "from" costs 1 here, where two changes would cost 2.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[n][m];
}

} // namespace

std::optional<std::string> nearest_name(std::string_view word, const std::vector<std::string_view>& candidates)
{
    const std::string typed = lowercase(word);
    std::optional<std::string> best;
    std::size_t best_edits = 0;
    for (const auto candidate : candidates) {
        const std::size_t e = edits(typed, lowercase(candidate));
        // Strictly fewer edits, so the earlier candidate wins a tie.
        if (!best || e < best_edits) {
            best = std::string(candidate);
            best_edits = e;
        }
    }
    // A word of three letters may be one letter off, one of nine three.
    const std::size_t allowed = std::max<std::size_t>(1, typed.size() / 3);
    if (!best || best_edits > allowed) return std::nullopt;
    return best;
}

std::string did_you_mean(std::string_view word, const std::vector<std::string_view>& candidates)
{
    const auto nearest = nearest_name(word, candidates);
    return nearest ? "; did you mean " + *nearest + "?" : std::string();
}

} // namespace tessarion_cli
