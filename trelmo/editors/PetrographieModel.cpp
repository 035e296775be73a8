/*
 * Turns the masses of the constituents into percentages, balances them to 100.00 and judges three
 * groups against fixed limits for each use. Recalculate rebuilds sums, shares and states from the
 * masses. Accept runs it once more, derives the status and assembles the value string that Store
 * writes, so Store needs an Accept before it. PetroText converts between the lines typed in the
 * editor and the single stored text with break marks.
 */
#include "trelmo/editors/PetrographieModel.h"

#include "common/NumberText.h"
#include "common/kurve/RequirementToken.h"
#include "common/Translate.h"
#include "common/platform/Utf8Text.h"
#include "trelmo/editors/EditorFlags.h"
#include "trelmo/editors/PartList.h"
#include "trelmo/editors/ShapeTextIds.h"
#include "trelmo/records/ShapeValueParts.h"
#include "trelmo/records/Versuch.h"

#include <cmath>

// Rows are the groups, columns the uses. The display is shown and stored, the token is what
// Recalculate judges by, so the two texts of an entry have to change together.
const PetrographieModel::Limit PetrographieModel::kLimits[GroupCount][kUses] = {
    {{"< 0.50", "0.50_LT_D"}, {"< 0.50", "0.50_LT_D"}, {"< 0.50", "0.50_LT_D"}},
    {{"<= 0.50", "0.50_LE_D"}, {"<= 0.25", "0.25_LE_D"}, {"<= 0.25", "0.25_LE_D"}},
    {{"<= 0.02", "0.02_LE_D"}, {"<= 0.02", "0.02_LE_D"}, {"<= 0.01", "0.01_LE_D"}},
};

namespace {

constexpr const char* kBreak = "#CRLF#";
// Group A is judged through its sum row, not through A1 to A3 singly.
constexpr int kShareRow[PetrographieModel::GroupCount] = {PetrographieModel::SumA, PetrographieModel::B,
                                                          PetrographieModel::C};

// Hundredths of a per cent of a mass, as the shares are balanced.
long long Hundredths(double mass, double total)
{
    // Adding 0.005 before the cast rounds half up: 2.0 g of 300.0 g is 0.6667 %, becomes 67.17 and
    // is cut to 67. The cast cuts towards zero, so this holds for masses from 0 up, which
    // Recalculate ensures.
    return static_cast<long long>((mass * (100.0 / total) + 0.005) * 100.0);
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

} // namespace

PetrographieModel::PetrographieModel() : EditorModel("VA_PETRO")
{
    for (int g = 0; g < GroupCount; ++g)
        for (int u = 0; u < kUses; ++u)
            Displays[g][u] = kLimits[g][u].display;
}

void PetrographieModel::Load(const CVersuch& record)
{
    TestNumber = std::string(record.KnownTestNumber());
    const std::string stored(record.GetField(Fld::Petro));
    // An empty field keeps the fixed displays set by the constructor.
    if (stored.empty())
        return;
    const PartList parts(stored);
    for (int t = 0; t < kTexts; ++t)
        Texts[static_cast<size_t>(t)] = parts.Get(Petro::FirstText + t);
    for (int r = 0; r < RowCount; ++r)
        Masses[static_cast<size_t>(r)] = parts.Get(Petro::FirstMass + r);
    // The stored displays are shown, an empty one too; the limits judged against stay the
    // fixed ones.
    for (int u = 0; u < kUses; ++u) {
        // Displays are stored use by use, the states in Accept group by group: group 2 under use 1
        // is display 1 * 3 + 2 = 5 but state 2 * 3 + 1 = 7.
        for (int g = 0; g < GroupCount; ++g)
            Displays[g][u] = parts.Get(Petro::FirstDisplay + u * GroupCount + g);
    }
}

void PetrographieModel::Recalculate()
{
    MassSum.clear();
    ShareSum.clear();
    Masses[SumA].clear();
    for (auto& group : States)
        group.fill(EvalNone);
    for (std::string& mass : Masses)
        Normalise(mass, 1);
    for (std::string& share : Shares)
        share.clear();
    const auto has = [this](int r) { return !Masses[static_cast<size_t>(r)].empty(); };
    const auto mass = [this](int r) { return Value(Masses[static_cast<size_t>(r)]); };

    if (has(A1) || has(A2) || has(A3))
        Masses[SumA] = FormatDouble(mass(A1) + mass(A2) + mass(A3), 1);
    // A1 is part of the flint, and sum A is made of A1 to A3: neither adds to the total.
    if (has(Harmless) || has(Flint) || has(SumA) || has(B) || has(C))
        MassSum = FormatDouble(mass(Harmless) + mass(Flint) + mass(A2) + mass(A3) + mass(B) + mass(C), 1);
    bool negative = false;
    for (int r = 0; r < RowCount; ++r)
        negative = negative || mass(r) < 0.0;
    const double total = Value(MassSum);
    // Negative masses would give shares that balance to nonsense.
    if (negative || !(total > 0.01) || !std::isfinite(total))
        return;

    std::array<long long, RowCount> h{};
    std::array<bool, RowCount> present{};
    for (int r = 0; r < RowCount; ++r) {
        if (has(r)) {
            h[static_cast<size_t>(r)] = Hundredths(mass(r), total);
            present[static_cast<size_t>(r)] = true;
        }
    }
    // Adds the rounded parts so that the column agrees with its sum: three times 1.0 g of 300.0 g
    // gives 33 + 33 + 33 = 99, shown as 0.99, not 1.00. If all three round to 0, the share of the
    // summed mass stays.
    if (h[A1] + h[A2] + h[A3] > 0)
        h[SumA] = h[A1] + h[A2] + h[A3];
    if (present[Harmless] || present[Flint] || present[SumA] || present[B] || present[C]) {
        long long s = h[Harmless] + h[Flint] + h[A2] + h[A3] + h[B] + h[C];
        // Only the harmless constituents take the rounding difference.
        if (s != 10000 && present[Harmless]) {
            // With 100.0 g each of harmless, flint and B, 3 * 3333 = 9999, and harmless becomes
            // 33.34. The judged groups keep their own rounding.
            h[Harmless] += 10000 - s;
            s = 10000;
        }
        // Without a row to take the difference the real sum is shown, not a balanced one.
        ShareSum = s == 10000 ? "100.00" : FormatDouble(static_cast<double>(s) / 100.0 + 0.00001, 2);
    }
    for (int r = 0; r < RowCount; ++r) {
        if (present[static_cast<size_t>(r)])
            Shares[static_cast<size_t>(r)] =
                FormatDouble(static_cast<double>(h[static_cast<size_t>(r)]) / 100.0 + 0.00001, 2);
    }
    // Judges the share as written: 5.0 g of B in 992.0 g is 0.504 %, shown as 0.50, and so meets
    // "<= 0.50".
    for (int g = 0; g < GroupCount; ++g) {
        const std::string& share = Shares[static_cast<size_t>(kShareRow[g])];
        if (share.empty())
            continue;
        for (int u = 0; u < kUses; ++u)
            States[g][u] = IsRequirementMet(kLimits[g][u].token, share) ? EvalMet : EvalNotMet;
    }
}

void PetrographieModel::Accept()
{
    Recalculate();
    bool met = false;
    bool notMet = false;
    for (const auto& group : States) {
        for (int state : group) {
            met = met || state == EvalMet;
            notMet = notMet || state == EvalNotMet;
        }
    }
    // One failed use in one group is enough for "9"; "0" means that no group had a share.
    Status = notMet ? "9" : met ? "8" : "0";
    PartList parts;
    parts.EnsureCount(Petro::Count);
    for (int t = 0; t < kTexts; ++t)
        parts.Set(Petro::FirstText + t, SafePartText(Texts[static_cast<size_t>(t)]));
    for (int r = 0; r < RowCount; ++r) {
        parts.Set(Petro::FirstMass + r, Masses[static_cast<size_t>(r)]);
        parts.Set(Petro::FirstShare + r, Shares[static_cast<size_t>(r)]);
    }
    parts.Set(Petro::MassSum, MassSum);
    parts.Set(Petro::ShareSum, ShareSum);
    for (int u = 0; u < kUses; ++u)
        for (int g = 0; g < GroupCount; ++g)
            parts.Set(Petro::FirstDisplay + u * GroupCount + g, SafePartText(Displays[g][u]));
    for (int g = 0; g < GroupCount; ++g)
        for (int u = 0; u < kUses; ++u)
            parts.Set(Petro::FirstState + g * kUses + u, StateText(States[g][u]));
    m_valueString = parts.Format();
}

void PetrographieModel::Store(CVersuch& record) const
{
    record.SetFieldRaw(Fld::Petro, m_valueString);
    record.SetTestResult(Key(), Status);
    record.SetStatValue(Stat::Petro, StatValue());
}

// An empty share still gets its "@", so the place of an item tells its row.
std::string PetrographieModel::StatValue() const
{
    std::string value;
    for (const std::string& share : Shares)
        value += share + "@";
    return StatValueText(value, Status);
}

std::string PetrographieModel::Caption() const
{
    return TranslatedText(kTextPetroCaption, "Petrographie   Prüf-Nr.: ") + TestNumber;
}

std::string PetrographieModel::OneLine(int text) const
{
    std::string line = Texts[static_cast<size_t>(text)];
    ReplaceAll(line, kBreak, " ");
    return line;
}

namespace PetroText {

std::string ToEditor(const std::string& stored)
{
    const std::string br(kBreak);
    std::string text = stored;
    // FromEditor writes two breaks even for one line; "a#CRLF##CRLF#" comes back as "a", while a
    // break between lines stays.
    for (int cut = 0; cut < 2 && text.size() >= br.size() && text.compare(text.size() - br.size(), br.size(), br) == 0;
         ++cut)
        text.erase(text.size() - br.size());
    ReplaceAll(text, br, "\n");
    return text;
}

std::string FromEditor(const std::string& typed)
{
    std::array<std::string, kLines> lines;
    size_t start = 0;
    for (std::string& line : lines) {
        // After the last line start is size + 1, where substr would throw; start equal to size is
        // the empty line after a final break.
        if (start > typed.size())
            break;
        size_t end = typed.find('\n', start);
        if (end == std::string::npos)
            end = typed.size();
        line = typed.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Characters, not bytes: a cut never splits an umlaut.
        std::size_t pos = 0;
        for (int n = 0; pos < line.size() && n < kLineChars; ++n) {
            char32_t cp = 0;
            const std::size_t len = Utf8Text::Decode(line, pos, cp);
            // A length of 0 steps one byte on, or the rest of the line would be cut off.
            pos += len ? len : 1;
        }
        line.resize(pos);
        start = end + 1;
    }
    std::string text = lines[0] + kBreak + lines[1] + kBreak + lines[2];
    std::string kept;
    for (char c : text) {
        if (c != '|')
            kept += c;
    }
    return kept;
}

} // namespace PetroText
