#pragma once

#include <string>

// Why a store file cannot be read, as the message about an unreadable store tells the user:
// each reason is a text of the program (text id, German default), so that the message speaks
// one language.
struct StoreProblem
{
    enum class Kind {
        None,
        CannotOpen, // first: the system's error number
        NotAFile,
        NoDataStart,
        ShortRecord,    // first: the record, second: its lines
        RecordTooLarge, // first: the record before it
        NoDataStop,
        CountMismatch, // first: the count the file gives, second: the records found
        NoRecords,
    };

    Kind kind = Kind::None;
    long long first = 0;
    long long second = 0;

    static StoreProblem Of(Kind kind, long long first = 0, long long second = 0) { return {kind, first, second}; }

    // The reason in the language chosen.
    std::string Text() const;
};
