#pragma once

#include <string>

// What a person typed into a number field. Stored files keep their own, lenient reading; a
// typed slip must not turn into a plausible number instead ("3O1.5" is no 3.0, "1.250,5" no
// 1.3, "1e5" no 100000). A number is: blanks, a sign where the field takes one, digits with
// at most one decimal mark ("." or ","), blanks. At least one digit; ",5" and "5." count.
class TypedNumber
{
public:
    enum class Sign { Refused, Allowed };
    enum class Empty { Allowed, Refused };
    // What a field takes besides an unsigned number.
    struct Field
    {
        Sign sign = Sign::Refused;
        Empty empty = Empty::Allowed;
    };

    enum class Verdict {
        Number,   // a number the field takes
        Empty,    // blank, and the field may be empty
        NoNumber, // anything else: letters, two marks, an exponent, a sign the field refuses
        Missing,  // blank, but the field needs a number
    };

    // The verdict on a typed text; for a number its value and the text as stored: trimmed,
    // with "." as the mark ("" and 0 otherwise).
    struct Reading
    {
        Verdict verdict = Verdict::NoNumber;
        double value = 0.0;
        std::string text;
        bool Accepted() const { return verdict == Verdict::Number || verdict == Verdict::Empty; }
    };

    static Reading Read(const std::string& text, Field field);
    // For an unsigned field that may be empty.
    static Reading Read(const std::string& text);
};
