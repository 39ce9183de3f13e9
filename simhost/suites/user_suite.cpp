// AI User: numbers to the host's length-prefixed text and back.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string_view>

#include "simhost/host_call.h"
#include "simhost/suites/suite_tables.h"

namespace simhost {

namespace {

// More decimals than this are cut to 20, not refused.
constexpr int kMaxDecimals = 20;
// One length byte and at most 255 characters, the most that byte can count.
constexpr std::size_t kCountedTextSize = 256;

HostErr HOST_API RealToCountedString(HostReal value, int16_t decimals, unsigned char* text)
{
    return host_call("User.RealToCountedString", args(value, decimals), [&] {
        if (!text || decimals < 0) return kHostBadParameterErr;
        char formatted[kCountedTextSize + 64];
        const int n = std::snprintf(formatted, sizeof formatted, "%.*f", std::min<int>(decimals, kMaxDecimals),
                                    static_cast<double>(value));
        // A failed snprintf gives an empty text. For 1.5 with 2 decimals the bytes are 4, '1',
        // '.', '5', '0', with no zero after them, so text needs room for length + 1 bytes.
        const std::size_t length = std::min<std::size_t>(n < 0 ? 0 : static_cast<std::size_t>(n), kCountedTextSize - 1);
        text[0] = static_cast<unsigned char>(length);
        std::memcpy(text + 1, formatted, length);
        return kHostNoErr;
    });
}

// A decimal number at the start of the text, blanks skipped: digits with an
// optional sign, point and exponent.  Words ("inf", "nan") are no numbers.
HostErr HOST_API CountedStringToReal(const unsigned char* text, HostReal* value)
{
    return host_call("User.CountedStringToReal", args(), [&] {
        if (!text || !value) return kHostBadParameterErr;
        *value = 0;
        // The first byte gives the length, so the text need not end in a zero.
        std::string_view s(reinterpret_cast<const char*>(text + 1), text[0]);
        while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
        bool negative = false;
        // The sign is taken off by hand because from_chars accepts no leading plus.
        if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
            negative = s.front() == '-';
            s.remove_prefix(1);
        }
        // Stops "inf" and "nan", which from_chars would read, and a second sign as in "+-5".
        if (s.empty() || !(std::isdigit(static_cast<unsigned char>(s.front())) || s.front() == '.')) return kHostBadParameterErr;
        double number = 0;
        const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), number, std::chars_format::general);
        // "1e39" fits a double but not a float, so it is refused before the cast, and value stays
        // 0. What follows the number is ignored: "12 pt" gives 12.
        if (error != std::errc() || std::fabs(number) > std::numeric_limits<float>::max()) return kHostBadParameterErr;
        *value = static_cast<HostReal>(negative ? -number : number);
        return kHostNoErr;
    });
}

} // namespace

const HostUserSuite* user_suite()
{
    static const HostUserSuite suite = {RealToCountedString, CountedStringToReal};
    return &suite;
}

} // namespace simhost
