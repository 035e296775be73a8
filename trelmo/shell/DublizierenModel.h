#pragma once

#include <ctime>
#include <string>

class CVersuch;
struct MainProgramState;

// The copy of a record under a new test number: the number asked for, checked, and the copy
// made with a new record ID and today's dates. The copy is not saved here.
class DublizierenModel
{
public:
    DublizierenModel(const CVersuch& source, const MainProgramState& state);

    // "<operator>-<plant>-" of the source record, in front of the new number.
    const std::string& Prefix() const { return m_prefix; }

    // Why OK is refused (text and caption, already translated); empty Text when it is not.
    // The number is trimmed of blanks first. A number is taken when the copy's own test
    // number (the source's prefix and the number) is in use, so that a copy of an imported
    // record never repeats a number of its plant.
    struct Refusal
    {
        int TextId = 0;
        std::string Text;
        std::string Caption;
    };
    Refusal CheckNumber(std::string& number) const;
    bool IsTestNumberFree(const std::string& number) const;

    // All 33 fields of the source (through SetField), then the test number, a new record ID,
    // and today as created, last access and test date; list texts rebuilt.
    CVersuch MakeCopy(const std::string& number, std::time_t now = std::time(nullptr)) const;

private:
    const CVersuch& m_source;
    const MainProgramState& m_state;
    std::string m_prefix;
};
