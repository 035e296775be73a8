#pragma once

#include "common/kurve/DiaAchse.h"
#include "grano/Siebung.h"

#include <array>
#include <string>
#include <vector>

class CVersuch;
class GranoSession;
class SievingEvaluation;

// What the dry and the washed sieving page share: the rows of the sieve tower, the masses
// entered, the grading number k, the alkali fractions, the record's result parts, the input
// snapshot that tells unsaved edits, and which fields may be edited. The page computes only
// while its kind of sieving is the record's.
class SievingPageModel
{
public:
    // Up to 19 sieves and the pan; the sum row comes after them.
    static constexpr int kMaxSieves = 19;
    static constexpr int kRows = kMaxSieves + 1;

    SievingPageModel(GranoSession& session, SievingEvaluation& values, bool dryPage);
    virtual ~SievingPageModel() = default;

    // Reads the record's tower and stored entries, takes the snapshot and computes.
    virtual void Start() = 0;
    // The computation after an edit; nothing unless this page's sieving is the record's.
    virtual void ComputeSieving() = 0;
    // Puts the page's entries into the record, as before writing the transfer file.
    virtual void StoreIntoRecord() = 0;
    virtual std::string BuildInputSnapshot() const = 0;
    // The passing decimals of the options, then a new computation.
    void SetPassingDecimals(int decimals);

    // This page's sieving is the record's (dry page: dry sieving).
    bool IsModePage() const;
    bool IsDryPage() const { return m_dryPage; }
    bool HasUnsavedChanges();
    void TakeSnapshot() { InputSnapshot = BuildInputSnapshot(); }

    // Entry is allowed on the mode page, for railway ballast or with no special entry method.
    bool IsEntryAllowed() const;
    // Whether the mass field of a row may be edited now.
    virtual bool IsMassEditable(int row) const;

    // A row holds a mass other than zero: a special entry's hand-back would replace a grading.
    bool HoldsMasses() const;
    // Masses from a special entry: "v;v;...;ENDE", at most 20 rows.
    void SetMassesFromList(const std::string& list);

    // The passings of the sieving computed from the retained masses, for the curve editor.
    CSiebung& Sieving() { return m_sieving; }
    const CSiebung& Sieving() const { return m_sieving; }

    int RowCount = 0; // sieves and pan
    std::string TowerText;
    std::vector<std::string> SieveLabels;
    std::array<std::string, kRows + 1> SieveTexts; // with the sum row's label
    std::array<std::string, kRows + 1> Masses;     // with the sum row's mass
    std::array<std::string, kRows + 1> PctColumn;
    std::array<std::string, kRows + 1> PassingColumn;
    std::string KText;
    bool MissingSievesNote = false;
    bool KNotComputed = false;
    std::string AlkaliFractions;
    bool AlkaliNote = false;
    std::string InputSnapshot;

    // Running totals and single masses ("%.1f", ";"-joined; a trailing ";" counts a field).
    static std::string ConvertCumulative(const std::string& list, bool toCumulative);

protected:
    // The sieving's result lists; the masses as entered (running totals where so entered).
    struct ResultLists
    {
        std::string masses, pcts, passings, sum, pctTotal, total, withLoss;
    };

    // Field i of a ";" list.
    static std::string Field(const std::string& list, int i);
    void SetUpRows(const std::string& sumLabel);
    void ReadStoredMasses();
    void ReadStoredStatus();
    // Rows 0..RowCount-1 as "v;" each, with empty masses as "0.0" and every mass in one
    // decimal; the single masses when they are entered as running totals.
    std::string NormalisedMasses();
    std::string JoinedMasses() const;
    std::string SieveLabelText() const;
    void ComputeGradingNumber(const std::string& pcts);
    void CheckAlkaliFractions(double x);
    std::string BuildPassingDisplayList() const;
    // The curve handed to the values page, its status and the alkali check.
    void EvaluateCurve(double alkaliMass);
    void WriteBallastSieves();
    // A sieving with enough rows: the sieve labels, percentages, passings, sums and k into the
    // record's grading parts, the percentage and passing columns filled. The masses and their
    // sum are the caller's, as the two sievings count them differently.
    ResultLists WriteGradingResults();
    // Too few rows: "--" in the columns, no sums, the grading parts emptied.
    void ClearGradingResults();
    void StoreCommon(const std::string& massAfter);

    CVersuch& Record();
    const CVersuch& Record() const;

    GranoSession& m_session;
    SievingEvaluation& m_values;
    CSiebung m_sieving;
    CDiaAchse m_xAxis;
    CDiaAchse m_yAxis;
    bool m_dryPage;
};
