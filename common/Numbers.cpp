#include "common/Numbers.h"

#include <array>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <system_error>

namespace qnum {
namespace {

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Upper bound for the exact expansion: 309 integer digits, 1074 fraction
// digits, sign and point.
constexpr std::size_t kExactBufferSize = 1400;
constexpr int kMaxDecimals = 340;

// The exact decimal expansion of a finite double, split into its parts.
struct Expansion
{
    bool negative = false;
    std::string intDigits;  // at least "0"
    std::string fracDigits; // exactly as many as the value needs
};

Expansion Expand(double value)
{
    int binaryExponent = 0;
    std::frexp(value, &binaryExponent);
    // value = M * 2^(binaryExponent - 53) with an integer M, so that many
    // fraction digits make the expansion exact (1074 covers the subnormals).
    int fractionDigits = 53 - binaryExponent;
    if (fractionDigits < 0)
        fractionDigits = 0;
    if (fractionDigits > 1074)
        fractionDigits = 1074;

    std::array<char, kExactBufferSize> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, fractionDigits);
    std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));

    Expansion expansion;
    if (!text.empty() && text.front() == '-') {
        expansion.negative = true;
        text.remove_prefix(1);
    }
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos) {
        expansion.intDigits = std::string(text);
    } else {
        expansion.intDigits = std::string(text.substr(0, point));
        expansion.fracDigits = std::string(text.substr(point + 1));
    }
    if (expansion.intDigits.empty())
        expansion.intDigits = "0";
    return expansion;
}

// Adds one unit in the last place of a digit string; returns true when the
// carry runs out of the front ("999" -> "000" and true).
bool IncrementDigits(std::string& digits)
{
    for (std::size_t i = digits.size(); i > 0; --i) {
        char& d = digits[i - 1];
        if (d == '9') {
            d = '0';
        } else {
            ++d;
            return false;
        }
    }
    return true;
}

std::string NonFiniteText(double value)
{
    const bool negative = std::signbit(value);
    if (std::isnan(value))
        return negative ? "-nan" : "nan";
    return negative ? "-inf" : "inf";
}

int ClampDecimals(int decimals)
{
    if (decimals < 0)
        return 0;
    return decimals > kMaxDecimals ? kMaxDecimals : decimals;
}

// Saturating decimal exponent from its digit string.
long long ExponentValue(std::string_view digits, bool negative)
{
    long long value = 0;
    for (const char c : digits) {
        if (value < 1000000000LL)
            value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

// Leading white space and one sign; true for '-'.
bool SkipSpaceAndSign(std::string_view text, std::size_t& pos)
{
    while (pos < text.size() && IsSpace(text[pos]))
        ++pos;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        return text[pos++] == '-';
    return false;
}

} // namespace

ScanResult ScanDouble(std::string_view text, Mark mark)
{
    std::size_t pos = 0;
    const bool negative = SkipSpaceAndSign(text, pos);

    const std::size_t intStart = pos;
    while (pos < text.size() && IsDigit(text[pos]))
        ++pos;
    const std::string_view intDigits = text.substr(intStart, pos - intStart);

    std::string_view fracDigits;
    if (pos < text.size() && (text[pos] == '.' || (mark == Mark::PointOrComma && text[pos] == ','))) {
        const std::size_t fracStart = pos + 1;
        std::size_t end = fracStart;
        while (end < text.size() && IsDigit(text[end]))
            ++end;
        fracDigits = text.substr(fracStart, end - fracStart);
        // A lone mark without any digit is no number.
        if (!intDigits.empty() || !fracDigits.empty())
            pos = end;
    }
    if (intDigits.empty() && fracDigits.empty())
        return {};

    std::string_view expDigits;
    bool expNegative = false;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        std::size_t p = pos + 1;
        if (p < text.size() && (text[p] == '+' || text[p] == '-')) {
            expNegative = text[p] == '-';
            ++p;
        }
        const std::size_t expStart = p;
        while (p < text.size() && IsDigit(text[p]))
            ++p;
        // "1e" or "1e+" end the number before the 'e'.
        if (p > expStart) {
            expDigits = text.substr(expStart, p - expStart);
            pos = p;
        }
    }

    // from_chars only ever sees this plain form, so it cannot meet "inf",
    // "nan", hex, a leading '+' or a comma.
    std::string normal;
    normal.reserve(intDigits.size() + fracDigits.size() + expDigits.size() + 6);
    if (negative)
        normal += '-';
    normal += intDigits.empty() ? std::string_view("0") : intDigits;
    if (!fracDigits.empty()) {
        normal += '.';
        normal += fracDigits;
    }
    if (!expDigits.empty()) {
        normal += 'e';
        if (expNegative)
            normal += '-';
        normal += expDigits;
    }

    ScanResult result;
    result.used = pos;
    const auto converted = std::from_chars(normal.data(), normal.data() + normal.size(), result.value);
    if (converted.ec == std::errc::result_out_of_range) {
        // Decide between overflow and underflow by the position of the first
        // significant digit.
        const std::string digits = std::string(intDigits) + std::string(fracDigits);
        const std::size_t firstNonZero = digits.find_first_not_of('0');
        long long order = ExponentValue(expDigits, expNegative);
        if (firstNonZero != std::string::npos)
            order += static_cast<long long>(intDigits.size()) - static_cast<long long>(firstNonZero);
        const double magnitude = (firstNonZero != std::string::npos && order > 0) ? DBL_MAX : 0.0;
        result.value = negative ? -magnitude : magnitude;
    } else if (converted.ec != std::errc()) {
        return {};
    }
    return result;
}

double ToDouble(std::string_view text, Mark mark)
{
    return ScanDouble(text, mark).value;
}

IntScanResult ScanInt(std::string_view text)
{
    std::size_t pos = 0;
    const bool negative = SkipSpaceAndSign(text, pos);
    const std::size_t digitsStart = pos;
    // Accumulate negatively so that LLONG_MIN itself fits.
    long long value = 0;
    bool clamped = false;
    while (pos < text.size() && IsDigit(text[pos])) {
        const int digit = text[pos] - '0';
        if (!clamped) {
            if (value < (LLONG_MIN + digit) / 10) {
                clamped = true;
            } else {
                value = value * 10 - digit;
            }
        }
        ++pos;
    }
    if (pos == digitsStart)
        return {};

    IntScanResult result;
    result.used = pos;
    if (clamped)
        result.value = negative ? LLONG_MIN : LLONG_MAX;
    else if (negative)
        result.value = value;
    else
        result.value = value == LLONG_MIN ? LLONG_MAX : -value;
    return result;
}

int ToInt(std::string_view text)
{
    const long long value = ScanInt(text).value;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

std::string FormatFixed(double value, int decimals)
{
    if (!std::isfinite(value))
        return NonFiniteText(value);
    decimals = ClampDecimals(decimals);
    const std::size_t wanted = static_cast<std::size_t>(decimals);

    Expansion e = Expand(value);
    if (e.fracDigits.size() > wanted) {
        // Everything from the first dropped digit on is at least half a unit
        // exactly when that digit is 5 or more: ties go away from zero.
        const bool roundUp = e.fracDigits[wanted] >= '5';
        e.fracDigits.resize(wanted);
        if (roundUp && IncrementDigits(e.fracDigits)) {
            if (IncrementDigits(e.intDigits))
                e.intDigits.insert(e.intDigits.begin(), '1');
        }
    } else {
        e.fracDigits.append(wanted - e.fracDigits.size(), '0');
    }

    std::string out;
    out.reserve(e.intDigits.size() + e.fracDigits.size() + 2);
    // A zero has no sign: "-0" typed, or a small negative result, stores and prints as 0.
    const auto nonZero = [](const std::string& digits) { return digits.find_first_not_of('0') != std::string::npos; };
    if (e.negative && (nonZero(e.intDigits) || nonZero(e.fracDigits)))
        out += '-';
    out += e.intDigits;
    if (decimals > 0) {
        out += '.';
        out += e.fracDigits;
    }
    return out;
}

std::string FormatExponent(double value, int decimals)
{
    if (!std::isfinite(value))
        return NonFiniteText(value);
    decimals = ClampDecimals(decimals);
    const std::size_t wanted = static_cast<std::size_t>(decimals) + 1; // significant digits

    const Expansion e = Expand(value);
    const std::string digits = e.intDigits + e.fracDigits;
    const std::size_t firstNonZero = digits.find_first_not_of('0');

    std::string mantissa;
    long long exponent = 0;
    if (firstNonZero == std::string::npos) {
        mantissa.assign(wanted, '0');
    } else {
        exponent = static_cast<long long>(e.intDigits.size()) - static_cast<long long>(firstNonZero) - 1;
        mantissa = digits.substr(firstNonZero, wanted);
        const std::size_t next = firstNonZero + wanted;
        const bool roundUp = next < digits.size() && digits[next] >= '5';
        mantissa.append(wanted - mantissa.size(), '0');
        if (roundUp && IncrementDigits(mantissa)) {
            // 9.99.. became 10.0..: one digit more to the left.
            mantissa.assign(wanted, '0');
            mantissa[0] = '1';
            ++exponent;
        }
    }

    std::string out;
    if (e.negative)
        out += '-';
    out += mantissa[0];
    if (decimals > 0) {
        out += '.';
        out.append(mantissa, 1, std::string::npos);
    }
    out += 'e';
    out += exponent < 0 ? '-' : '+';
    const long long magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10)
        out += '0';
    out += FormatInt(magnitude);
    return out;
}

std::string FormatInt(long long value)
{
    std::array<char, 24> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

} // namespace qnum
