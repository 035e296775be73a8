#pragma once

#include "trelmo/records/CustomerFile.h"
#include "trelmo/records/CustomerMap.h"

#include <filesystem>
#include <string>
#include <vector>

// The customer management without its window: the customers of "kunden.dat" sorted by name,
// new ones, renamed and deleted ones, and whether anything is still to be saved.
class CCustomerListModel
{
public:
    CCustomerListModel(std::filesystem::path dataFolder, std::string operatorNumber, std::string plantNumber);

    // The rows of the file with an ID; a missing file gives none.
    void Load();
    // The file and what Load could not read; "" when the file was read whole or is missing.
    // Such a file is never overwritten by Save.
    std::string UnreadMessage() const;
    int RowCount() const { return static_cast<int>(m_rows.size()); }
    const CCustomerFile::Entry& Row(int row) const { return m_rows.at(static_cast<size_t>(row)); }
    bool Changed() const { return m_changed; }

    // A new customer with a fresh ID; the name is trimmed. -1 (nothing added) for a name of
    // blanks only, else the row it now stands in.
    int AddNew(const std::string& name);
    // The name as entered (not trimmed); false when it is the old one. Returns the row the
    // customer stands in afterwards through row.
    bool Rename(int& row, const std::string& name);
    void Remove(int row);
    // Writes the rows in list order; "changed" is cleared only when the file was written.
    // Refused, with UnreadMessage() as the reason, when the file was not read whole.
    bool Save(std::string* error = nullptr);

    // The map the new IDs must also stay clear of (the program's CustomerMap by default).
    void SetKnownCustomers(const CustomerMapType* map) { m_known = map; }

private:
    int Sort(const std::string& idToFind);

    std::filesystem::path m_dataFolder;
    std::string m_operatorNumber;
    std::string m_plantNumber;
    std::vector<CCustomerFile::Entry> m_rows;
    const CustomerMapType* m_known;
    bool m_changed = false;
    bool m_readWhole = true;
    UnreadLines m_unread;
};
