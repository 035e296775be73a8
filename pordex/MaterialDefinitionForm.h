#pragma once

#include "pordex/DefinitionValues.h"

#include <array>
#include <map>
#include <string>
#include <vector>

// The working state of the definition editor: the requirement rows, the secondary tests as a
// map by key with one check flag per known test, and the rules of OK that turn them back into
// the definition's values.
class MaterialDefinitionForm
{
public:
    static constexpr int TestCount = 14;
    // The secondary tests in the order of their flags and of the items written.
    static const std::array<const char*, TestCount>& TestKeys();
    // Whether the test has a parameter dialog.
    static bool HasParameters(int test);
    static constexpr int KornformTest = 0;
    static constexpr int WbsTest = 10;

    void Open(const DefinitionValues& values);

    DefinitionValues values;
    std::vector<std::string> rows;
    std::array<bool, TestCount> checked{};

    // The item of a test ("" when it has none yet) and its replacement by a parameter dialog.
    std::string Item(const std::string& key) const;
    void SetItem(const std::string& key, const std::string& item);

    // Rows: insert at index (the end when out of range), replace, remove, move.
    int InsertRow(int index, const std::string& row);
    void ReplaceRow(int index, const std::string& row);
    // Returns the row to select afterwards (-1 when the list is empty).
    int RemoveRow(int index);
    // The row's new index; the same index when it cannot move.
    int MoveRow(int index, bool up);
    // Whether some row is given as residue (the editor's note "*) 100% minus Durchgang").
    bool HasResidueRow() const;

    // The plant-typical grading as shown: "size/passing " per point.
    static std::string WtsDisplay(const std::string& wts);

    // OK's checks in their order: the armourstone question is due (tests of armourstone make the
    // tower and the other tests void); the particle-shape test lacks its parameters.
    bool NeedsArmourstoneQuestion() const;
    bool MissingKornformItem() const;
    // The values after OK: rows, secondary tests, tower, grading and price as written.
    DefinitionValues Result() const;
    // "%.02f" of the price read as a number ("12,5" -> "12.50", "" -> "0.00").
    static std::string PriceText(const std::string& price);

private:
    std::map<std::string, std::string> m_items;
    std::vector<std::string> m_unknown; // items of tests this editor does not know, kept in order
};
