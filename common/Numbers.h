#pragma once

// The one place where numbers are read from and written to text. Nothing here
// depends on the process locale: the GUI sets the C locale from the environment,
// and a German locale must not turn the "." of stored numbers into ",".

#include <cstddef>
#include <string>
#include <string_view>

namespace qnum {

// Which characters count as the decimal mark while scanning.
enum class Mark { PointOnly, PointOrComma };

// A number found at the start of a text: its value and how many characters
// (leading white space included) belong to it; used == 0 means no number.
struct ScanResult
{
    double value = 0.0;
    std::size_t used = 0;
};

// Decimal-only prefix scanner: optional white space (" \t\n\v\f\r"), optional
// sign, digits, optional mark, digits, optional exponent (e/E, sign, digits).
// At least one digit must come before the exponent. "inf", "nan" and hex are no
// number ("0x10" reads as 0 with one character used). A value too large for a
// double is clamped to +-DBL_MAX (never inf); one too small becomes +-0.
ScanResult ScanDouble(std::string_view text, Mark mark = Mark::PointOrComma);

// Value of the leading number, 0 when the text does not start with one.
double ToDouble(std::string_view text, Mark mark = Mark::PointOrComma);

// An integer at the start of a text (white space, sign, decimal digits),
// clamped to the range of long long.
struct IntScanResult
{
    long long value = 0;
    std::size_t used = 0;
};
IntScanResult ScanInt(std::string_view text);

// atoi-like: the leading integer clamped to the range of int, 0 when none.
int ToInt(std::string_view text);

// "%.*f" with "." as the point, except that an exact half rounds away from zero
// (2.5 -> "3", 0.125 at 2 -> "0.13"), as the stored texts were written. All other
// values are rounded exactly from the binary value (2.675 at 2 -> "2.67").
// A value that rounds to zero is written without a sign ("0.0", never "-0.0"; "%f" would
// keep it), so that a zero typed as "-0" is stored as zero.
// decimals < 0 counts as 0, more than 340 as 340. inf and nan print as "inf",
// "-inf", "nan", "-nan".
std::string FormatFixed(double value, int decimals);

// "%.*e" with the same rounding rule; the exponent has a sign and at least two
// digits ("1.500e-05").
std::string FormatExponent(double value, int decimals);

// "%d"
std::string FormatInt(long long value);

} // namespace qnum
