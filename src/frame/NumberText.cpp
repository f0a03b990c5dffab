/*
 * Turns number text into an int or a float. Scan handles the shared syntax and splits the text
 * into sign, whole digits, fraction digits and exponent; both public parsers build their value
 * from those parts, so they accept the same spellings. The int parser works on the digits
 * themselves and never goes through floating point, while the float parser rebuilds a plain string
 * for the library conversion. Text that cannot be represented gives an empty optional.
 */
#include "frame/NumberText.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

namespace tl {

namespace {

// The value is whole.fraction times ten to the exponent, with the sign kept apart: "-1,234.5e2"
// gives negative, "1234", "5" and 2.
struct Parsed {
    bool negative = false;
    std::string whole;     // digits before the point, separators removed
    std::string fraction;  // digits after the point
    long exponent = 0;
};

// std::from_chars for a float; older libc++ (before 17, the WebAssembly toolchain's) has no float
// overload, so there strtof reads it (musl's ignores the locale, as from_chars does).
std::from_chars_result FloatFromChars(const char* first, const char* last, float& value) {
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 170000
    // strtof needs a terminated string, so the range is copied; the end it reports is mapped back
    // to the caller's range below.
    std::string text(first, last);
    // strtof does not clear errno on success, so an old ERANGE would be taken for this call's.
    errno = 0;
    char* end = nullptr;
    float v = std::strtof(text.c_str(), &end);
    const char* stop = first + (end - text.c_str());
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
    value = v;
    return {stop, std::errc()};
#else
    return std::from_chars(first, last, value);
#endif
}

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Succeeds only when at least one digit was seen and the whole text was used up, so "", "." and
// "12x" fail.
std::optional<Parsed> Scan(std::string_view s) {
    Parsed p;
    size_t i = 0, n = s.size();
    bool signSeen = false, parens = false;
    while (i < n && IsWhite(s[i])) ++i;
    if (i < n && (s[i] == '+' || s[i] == '-')) {
        p.negative = s[i] == '-';
        signSeen = true;
        ++i;
    } else if (i < n && s[i] == '(') {
        p.negative = true;
        // Parentheses count as the sign, so "(5)-" is refused, and parens stays true until the ")"
        // is met, so "(5" fails too.
        signSeen = parens = true;
        ++i;
    }
    bool digits = false, point = false;
    while (i < n) {
        char c = s[i];
        if (IsDigit(c)) {
            digits = true;
            (point ? p.fraction : p.whole).push_back(c);
        } else if (c == '.' && !point) {
            point = true;
        } else if (c == ',' && digits && !point) {
            // a thousands separator: accepted anywhere after the first digit of the whole part
        } else {
            break;
        }
        ++i;
    }
    if (!digits) return std::nullopt;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        bool expNegative = false;
        if (j < n && (s[j] == '+' || s[j] == '-')) expNegative = s[j++] == '-';
        size_t start = j;
        long exp = 0;
        while (j < n && IsDigit(s[j])) {
            // Further digits are skipped over but not added, which keeps exp below ten million and
            // a 32-bit long from overflowing.
            if (exp < 1000000) exp = exp * 10 + (s[j] - '0');
            ++j;
        }
        // "1e" is not an exponent; the "e" is then left over and the text fails below.
        if (j > start) {
            p.exponent = expNegative ? -exp : exp;
            i = j;
        }
    }
    while (i < n) {
        char c = s[i];
        if (IsWhite(c)) {
        } else if (!signSeen && (c == '+' || c == '-')) {
            p.negative = c == '-';
            signSeen = true;
        } else if (parens && c == ')') {
            parens = false;
        } else {
            return std::nullopt;
        }
        ++i;
    }
    if (parens) return std::nullopt;
    return p;
}

}  // namespace

std::optional<int> NumberText::TryParseInt(std::string_view text) {
    auto p = Scan(text);
    if (!p) return std::nullopt;
    std::string digits = p->whole + p->fraction;
    // Position of the decimal point within digits: "12.50e1" gives "1250" and 2 + 1 = 3, so the
    // value is 125 and the last 0 is the fraction.
    long point = static_cast<long>(p->whole.size()) + p->exponent;
    size_t lead = digits.find_first_not_of('0');
    if (lead == std::string::npos) return 0;
    digits.erase(0, lead);
    point -= static_cast<long>(lead);
    if (point <= 0) return std::nullopt;  // a non-zero value below 1
    // Digits behind the point must be zeros. The min covers a point beyond the last digit, as in
    // "15e2" (two digits, point 4), where the loop below pads with zeros to 1500.
    for (size_t k = static_cast<size_t>(std::min<long>(point, static_cast<long>(digits.size())));
         k < digits.size(); ++k)
        if (digits[k] != '0') return std::nullopt;
    // An int has at most 10 digits; refusing more here keeps the loop short and value within 64
    // bits.
    if (point > 10) return std::nullopt;
    int64_t value = 0;
    for (long k = 0; k < point; ++k)
        value = value * 10 + (k < static_cast<long>(digits.size()) ? digits[k] - '0' : 0);
    // The sign goes on before the range check, so -2147483648 is accepted and 2147483648 is not.
    if (p->negative) value = -value;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

std::optional<float> NumberText::TryParseFloat(std::string_view text) {
    auto p = Scan(text);
    if (!p) return std::nullopt;
    // ".5" becomes "0.5e0". The sign is left out and put on at the end.
    std::string clean = p->whole.empty() ? std::string("0") : p->whole;
    if (!p->fraction.empty()) clean += "." + p->fraction;
    clean += "e" + std::to_string(p->exponent);
    float value = 0.0f;
    auto [end, ec] = FloatFromChars(clean.data(), clean.data() + clean.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Too large fails; too small is as good as zero.
        std::string digits = p->whole + p->fraction;
        long lead = static_cast<long>(digits.find_first_not_of('0'));
        // The sign of the magnitude tells the two cases apart: "1e50" gives 51 and fails, "1e-50"
        // gives -49 and becomes 0.
        long point = static_cast<long>(p->whole.size()) + p->exponent - lead;
        if (point > 0) return std::nullopt;
        value = 0.0f;
    } else if (ec != std::errc() || end != clean.data() + clean.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return p->negative ? -value : value;
}

}  // namespace tl
