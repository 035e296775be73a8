/*
 * Cuts a digit stamp at fixed character positions and joins the pieces with separators; the
 * characters are copied without a check that they are digits.
 */
#include "common/CompactDate.h"

#include "common/Numbers.h"

namespace {

// Characters [at, at + count) of the stamp; shorter or empty past its end.
std::string Piece(const std::string& stamp, std::size_t at, std::size_t count)
{
    // substr throws when it starts past the end, and an eight-character stamp still asks for
    // minutes at 10 and seconds at 12.
    return at < stamp.size() ? stamp.substr(at, count) : std::string();
}

} // namespace

std::string FormatCompactDate(const std::string& stamp, CompactDateForm form)
{
    if (stamp.size() < 8 || (form == CompactDateForm::IsoDateOnly && stamp.size() != 8))
        return stamp;
    const std::string year = Piece(stamp, 0, 4);
    const std::string month = Piece(stamp, 4, 2);
    const std::string day = Piece(stamp, 6, 2);
    const std::string hour = Piece(stamp, 8, 2);
    const std::string minute = Piece(stamp, 10, 2);
    const std::string second = Piece(stamp, 12, 2);

    if (form == CompactDateForm::German) {
        std::string text = day + "." + month + "." + year;
        if (stamp.size() > 8) {
            text += " " + hour + ":" + minute;
            // "20240131153000" becomes "31.01.2024 15:30", while "20240131153005" becomes
            // "31.01.2024 15:30:05".
            if (qnum::ToInt(second) > 0)
                text += ":" + second;
        }
        return text;
    }
    std::string text = year + "-" + month + "-" + day;
    if (form == CompactDateForm::Iso && stamp.size() >= 14)
        text += " " + hour + ":" + minute + ":" + second;
    return text;
}
