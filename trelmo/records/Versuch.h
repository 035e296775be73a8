#pragma once

#include "trelmo/records/RecordFields.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class CDib;
class CPunktArray;

// The test record: everything known about one test number, held in 33 text fields. Fields
// hold "|" parts, groups in braces and ";" parts; the record store, archives, transfer files
// and the duplicate command move a record as its 33 fields and nothing else. A plain value,
// cheap to construct, copy and fill: beyond the field texts it allocates only when its
// signature bitmap is loaded for printing. The fields lie one after another in one buffer that
// is never changed once filled: copies share it, a setter makes a new one. The store reader
// puts the buffers of many records in one block, so reading a store allocates per block.
class CVersuch
{
public:
    static constexpr int FieldCount = 33;

    CVersuch() = default;

    // --- Fields, parts and groups ----------------------------------------------------------
    // Field i; "" for an index outside 0..32. The view is valid until the record changes.
    std::string_view GetField(int i) const;
    // Stores the text in field i; false (and nothing changed) for an index outside 0..32.
    // A line break is stored as "#CRLF#", so that no line-based file can be split by a value.
    bool SetFieldRaw(int i, std::string text);
    // As SetFieldRaw, but for field 18 the first ';' is removed when it stands at position 1
    // or later (how older stores were read back).
    bool SetField(int i, std::string text);
    // How a reader hands a record over: Whole, or AsRead for a record the store could not read
    // whole (see KeepsLinesAsRead). Both are completed alike, as every later start completes
    // the record that the first one saved.
    enum class Reading { Whole, AsRead };
    // Fills every field at once: text holds the field texts one after another, field i ending
    // at ends[i], and may be changed in place until this returns; the record then shares it.
    // For readers of many records.
    void AssignFields(std::shared_ptr<char> text, const std::array<std::uint32_t, FieldCount>& ends,
                      Reading reading = Reading::Whole);
    // Read damaged. A field read empty derives nothing (see DerivesFrom), so the texts that
    // survived the damage (material name, test number, customer) are kept.
    bool KeepsLinesAsRead() const { return m_asRead; }
    // Bytes of all field texts together.
    std::size_t TextSize() const { return m_ends.back(); }
    // Copies the field texts to at, room for TextSize() bytes kept alive by at's owner, and
    // reads them there from now on: a reader completes a record on a buffer of its own and
    // keeps only the final text.
    void MoveText(std::shared_ptr<char> at);
    // Part n ("|"-separated, from 0) of field i; "" when missing.
    std::string GetFieldPart(int i, int n) const;
    // The same read in place, valid until the record changes: for loops over every record.
    std::string_view FieldPartView(int i, int n) const;
    // Replaces part n of field i, padding the field with empty parts. "~", "|" and "$" in the
    // value become "#": the store and customer files use them as separators.
    bool SetFieldPart(int i, int n, const std::string& value);
    // Group n (between the n-th "{" and the following "}") of field i; "" when missing.
    std::string GetFieldGroup(int i, int n) const;
    std::string GetFieldGroupPart(int i, int n, int k) const;
    // Part n of field i as a decimal integer; 0 when empty or no number.
    int GetSubFieldInt(int i, int n) const;

    // --- Material and railway classification -----------------------------------------------
    // Field 5, ";"-part 8: the material ID in square brackets.
    std::string GetMaterialKey() const;
    // The material's kind, as CRecordKind tells it from what survived: a built-in definition
    // (railway ballast, railway grain mixture, ...).
    bool IsRailwayMaterial() const;
    bool IsGleisschotter() const;
    bool IsGleisschotterTest() const { return IsGleisschotter(); }
    bool IsGleisschotterNeu() const;
    bool IsGleisschotterRC() const;
    // Class text and number of the built-in definition "SDM-DBDBDB-<class>-<number>" the record
    // holds; false with "" and 0 for an own material.
    bool ParseRailwayMaterialId(std::string& classText, int& number) const;
    // True for the railway grain classes BK, RK and RC.
    bool GetRailwayGrainClass(int& number) const;
    bool IsRailwayGrainMaterial() const;
    bool IsNormDBS918061() const;
    bool IsNormEN13450() const;
    // 1 for railway ballast, else 1 when field 7 part 6 is "1", else 0.
    int GetMixCurveFlag() const;

    // --- Sieving, signature, dates ---------------------------------------------------------
    void SetDrySieving(bool dry);
    // 0 without a grading test part; 2 dry, 1 wet, 0 when not set.
    int GetSievingMode() const;
    std::string GetSievingMethod() const { return GetFieldPart(27, 4); }
    std::string GetSignatureFile() const { return GetFieldPart(1, 25); }
    // Reads the bitmap named by basic-data part 25; an empty bitmap when there is none or it
    // cannot be read. Nothing is reported.
    void LoadSignatureBitmap();
    // The bitmap last loaded (empty until LoadSignatureBitmap found one).
    const CDib& GetSignatureBitmap() const;
    // "yyyymmdd" -> "yyyy-mm-dd", "yyyymmddhhmmss" -> "yyyy-mm-dd hh:mm:ss"; a text of fewer
    // than 8 characters is returned unchanged.
    static std::string FormatDisplayDate(const std::string& stored);
    // A line break inside a value is stored as "#CRLF#", never raw: it would split the record.
    static void EncodeLineBreaks(std::string& text);
    static bool HasLineBreak(std::string_view text);
    // The first 8 characters of the sampling date (basic-data part 11).
    std::string GetSamplingDay() const { return GetFieldPart(1, 11).substr(0, 8); }

    // --- Material copy, target curves, list texts ------------------------------------------
    // Group 5 of field 25: the material's secondary-test entries.
    std::string GetSecondaryTests() const { return GetFieldGroup(25, 5); }
    // The first "[...]" entry of the secondary tests that begins with prefix, without the
    // brackets; the scan stops at the first empty entry.
    std::string FindSecondaryTestEntry(const std::string& prefix) const;
    // Field 11, or for railway grain classes 101..399 the default curves of their class;
    // withSecondPair adds the second pair of those defaults.
    std::string GetSollkurven(bool withSecondPair) const;
    // The record's measured grading as points (sieve in mm, passing in %), largest sieve
    // first, with the coarse run of 100 % passings reduced to its finest sieve.
    void FillPointArray(CPunktArray& points) const;
    // Each text the record derives (list texts, material texts) comes from one source, a whole
    // field or a "|" part of one, and is rebuilt only while the record DerivesFrom that source;
    // otherwise it stays as it stands. The sources: VersuchDerivedTexts.cpp.
    struct TextSource
    {
        static constexpr int kWholeField = -1;
        int field;
        int part = kWholeField;
    };
    // Whether the texts made of source (the whole of a field, or a part of the basic data) are
    // rebuilt from it now: when a setter changed it since the record was read, or else when it
    // holds text, however the record was read. A source that a damaged store left empty
    // derives nothing at this or any later start; the user's change of it (an editor's OK, an
    // import) does, even when it empties it.
    bool DerivesFrom(TextSource source) const;
    // Rebuilds the cached list texts (field 30) and field 18 parts 0 and 1, each from its source.
    void UpdateListTexts();
    // Completes old records once when they are loaded (derived material texts, "x" sieving),
    // when the material line is a source.
    void UpgradeLoadedRecord();
    // The basic data (field 1) were lost to damage and not entered since: what the record made
    // of them (its list texts) is what is left of them.
    bool BasicDataLost() const { return !DerivesFrom({Fld::Basic}); }
    // The material copy (field 25) was lost to damage and not entered since.
    bool MaterialCopyLost() const { return !DerivesFrom({Fld::MaterialRecord}); }
    // The test number; of a record whose basic data were lost, the copy its list texts kept.
    std::string_view KnownTestNumber() const;
    // What a page prints of basic-data part n: the part, or, of basic data lost and not entered
    // since, the copy the list texts kept of it (a date in its stored form); empty for a part
    // no list column holds.
    std::string KeptBasicPart(int n) const;

    // --- Helpers of the statistics and the report ------------------------------------------
    std::string GetPartMarkedByStatus(int i, int n, const std::string& listText, const std::string& key) const;
    std::string GetBlankText(int number, const std::string& text) const;
    bool SetSandEqData(const std::string& text) { return SetFieldRaw(31, text); }
    bool SetMaterialRecord(const std::string& line) { return SetFieldRaw(25, line); }
    bool SetStatValue(int n, const std::string& text) { return SetFieldPart(10, n, text); }
    std::string GetAlkaliData() const { return std::string(GetField(24)); }
    std::string GetBaustelleLabel() const;
    std::string GetSchichtLabel() const;
    // The test type of the material copy (field 25, group 3, part 2); of a copy lost and not
    // entered since, the test kind the list texts kept.
    std::string GetTestTypeText() const;
    // Field 18 part 9 is exactly "1": the ballast grading is judged with the tolerance at 50 and
    // 63 mm.
    bool HasBallastSieveTolerance() const;
    // The tolerance applies and the sieve is 50 or 63 mm with a passing above 99.0 %.
    bool IsToleratedBallastPassing(const std::string& sieve, const std::string& passing) const;
    // First index and number of the crushed-faces fractions (field 20 parts 20..29) whose
    // second "@" cell holds data; first 0 when none does.
    void GetCrushedFacesFractions(int& first, int& count) const;
    // The grading in use was washed: set-up "0" with field 7 part 2 "0", or set-up "1" with
    // field 8 part 2 "0".
    bool IsWashedSieving() const;

    // --- Test parts (field 29 part 0) -------------------------------------------------------
    // Whether the test part applies to this record (from its material copy and basic data).
    bool HasTestPart(const std::string& key) const;
    bool HasTestPartKey(const std::string& key) const { return HasTestPart(key); }
    // A new list: every applicable key of the fixed order with status "0".
    void InitTestList();
    void SetTestList(const std::string& list) { SetFieldPart(29, 0, list); }
    std::string GetTestList() const { return GetFieldPart(29, 0); }
    // Sets the status of key's entry (appended when missing; later duplicates removed).
    void SetTestStatus(const std::string& key, const std::string& status);
    // SetTestStatus, then the last-access date (basic-data part 6) = today.
    void SetTestResult(const std::string& key, const std::string& status);
    // An entry for key is present and not in status "0".
    bool IsTestPartDone(const std::string& key) const;

    // --- Report pages ----------------------------------------------------------------------
    // Whether the page kind "SEITE_A".."SEITE_F", "SEITE_X", "SEITE_Y" applies.
    bool IsReportPageUsed(const std::string& page) const;
    int CountReportPages() const;

    // The record-list view marks the record of its one selected row; never stored.
    bool m_currentRow = false;

private:
    std::size_t FieldBegin(int i) const { return i == 0 ? 0 : m_ends[static_cast<std::size_t>(i - 1)]; }
    // Puts text in place of field i; false when the record would outgrow its offsets.
    bool ReplaceField(int i, std::string_view text);
    // Notes which sources of derived texts a change of field i from before to after changed.
    void NoteSourceChanges(int i, std::string_view before, std::string_view after);
    // The bit of m_changedSources that stands for source.
    static std::uint64_t SourceBit(TextSource source);
    // DerivesFrom for the source of that bit, whose text is sourceText.
    bool Derives(std::uint64_t bit, std::string_view sourceText) const;
    // The position of field 18's first ";" (not at position 0), which reading drops, or
    // npos where it stays: in part 0 or 1 while that part's source derives nothing, as no
    // rebuild would give it back.
    std::size_t DroppedSemicolon() const;

    // Field i is m_text.get()[FieldBegin(i), m_ends[i]).
    std::shared_ptr<const char> m_text;
    std::array<std::uint32_t, FieldCount> m_ends{};
    // Loaded only for printing, and shared by copies: the bitmap is never changed once read.
    std::shared_ptr<const CDib> m_signature;
    bool m_asRead = false;
    // The sources of derived texts changed since the record was read (SourceBit).
    std::uint64_t m_changedSources = 0;
};

// Today's local date as "yyyymmdd".
std::string FormatTodayYmd();

// True when the text is exactly the one character.
bool IsSingleChar(const std::string& text, char ch);
