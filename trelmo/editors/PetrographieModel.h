#pragma once

#include "trelmo/editors/EditorModel.h"

#include <array>

// Petrographic composition of an aggregate (VA_PETRO, field 21, dialog 546): masses of eight
// groups of constituents become shares in hundredths of a per cent that add up to 100.00, the
// harmless constituents taking the rounding difference; the shares of A, B and C are judged
// against fixed limits for three uses of concrete aggregate.
class PetrographieModel : public EditorModel
{
public:
    enum RowIndex { Harmless, Flint, A1, A2, A3, SumA, B, C, RowCount };
    enum Group { GroupA, GroupB, GroupC, GroupCount };
    static constexpr int kUses = 3;  // surface layers, caps, exposed surfaces
    static constexpr int kTexts = 5; // descriptions of A1, A2, A3, B, C

    struct Limit
    {
        const char* display;
        const char* token;
    };
    // [group][use]
    static const Limit kLimits[GroupCount][kUses];

    PetrographieModel();

    std::array<std::string, RowCount> Masses; // [g], one decimal
    std::array<std::string, RowCount> Shares; // [%], two decimals
    std::string MassSum;
    std::string ShareSum;                  // "100.00" when the shares balance, else their real sum
    std::array<std::string, kTexts> Texts; // "#CRLF#" for line breaks
    std::array<std::array<std::string, kUses>, GroupCount> Displays;
    std::array<std::array<int, kUses>, GroupCount> States{}; // EditorEvaluation

    void Load(const CVersuch& record) override;
    void Recalculate() override;
    // Recalculates, decides the status ("0", "8" or "9") and assembles the value string.
    void Accept() override;
    // Field 21, the status and statistics value 20.
    void Store(CVersuch& record) const override;
    std::string MainResult() const override { return Shares[SumA]; }
    std::string Caption() const override;

    // A description as one line: every "#CRLF#" shown as a blank.
    std::string OneLine(int text) const;
    std::string StatValue() const;
    const std::string& ValueString() const { return m_valueString; }

private:
    std::string m_valueString;
};

// The description editor's rules: what it shows of a stored description, and what it stores
// of the typed lines.
namespace PetroText {
constexpr int kLines = 3;
constexpr int kLineChars = 250;
// At most two trailing "#CRLF#" cut off, the others turned into line breaks.
std::string ToEditor(const std::string& stored);
// The first three lines, each up to 250 characters, joined by "#CRLF#" (always two); "|"
// removed.
std::string FromEditor(const std::string& typed);
} // namespace PetroText
