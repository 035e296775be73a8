/*
 * Holds an editable customer list in memory between Load and Save. Load fills the rows and
 * remembers whether the file was read whole; AddNew, Rename and Remove change the rows and mark
 * the list as changed. Save writes only a changed list, and only over a file that was read whole
 * or was missing. Row numbers are valid only until the next change, because adding and renaming
 * sort again.
 */
#include "trelmo/records/CustomerListModel.h"

#include "common/StringTool.h"

#include <algorithm>

CCustomerListModel::CCustomerListModel(std::filesystem::path dataFolder, std::string operatorNumber,
                                       std::string plantNumber)
    : m_dataFolder(std::move(dataFolder)), m_operatorNumber(std::move(operatorNumber)),
      m_plantNumber(std::move(plantNumber)), m_known(&CustomerMap())
{
}

void CCustomerListModel::Load()
{
    std::vector<CCustomerFile::Entry> entries;
    const CCustomerFile::State state = CCustomerFile::Read(m_dataFolder, entries, nullptr, &m_unread);
    // A missing file counts as read whole, since writing a new one can lose nothing. After a
    // partial read the rows that were understood are still listed.
    m_readWhole = state == CCustomerFile::State::Whole || state == CCustomerFile::State::Missing;
    m_rows.clear();
    for (const CCustomerFile::Entry& entry : entries) {
        if (!entry.id.empty())
            m_rows.push_back(entry);
    }
    Sort(std::string());
    m_changed = false;
}

// Compares lower-case copies, so the names themselves keep their case; names equal apart from case
// keep their order. Returns the first row with the ID, or -1.
int CCustomerListModel::Sort(const std::string& idToFind)
{
    std::stable_sort(m_rows.begin(), m_rows.end(), [](const CCustomerFile::Entry& a, const CCustomerFile::Entry& b) {
        std::string la = a.name;
        std::string lb = b.name;
        return CStringTool::MakeLower(la) < CStringTool::MakeLower(lb);
    });
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].id == idToFind)
            return static_cast<int>(i);
    }
    return -1;
}

int CCustomerListModel::AddNew(const std::string& name)
{
    const size_t first = name.find_first_not_of(" \t");
    if (first == std::string::npos)
        return -1;
    const std::string trimmed = name.substr(first, name.find_last_not_of(" \t") - first + 1);
    // The rows are checked beside the known map because a customer just added stands only in them;
    // two added within one second would otherwise get the same ID.
    const std::string id = MakeCustomerId(
        m_operatorNumber, m_plantNumber, m_known ? *m_known : CustomerMapType(), [&](const std::string& candidate) {
            return std::any_of(m_rows.begin(), m_rows.end(), [&](const auto& row) { return row.id == candidate; });
        });
    m_rows.push_back(CCustomerFile::Entry{id, CCustomerFile::CleanName(trimmed)});
    m_changed = true;
    return Sort(id);
}

bool CCustomerListModel::Rename(int& row, const std::string& name)
{
    if (row < 0 || row >= RowCount())
        return false;
    CCustomerFile::Entry& entry = m_rows[static_cast<size_t>(row)];
    const std::string clean = CCustomerFile::CleanName(name);
    // Compared after cleaning: entering "A~B" for a row that already reads "A#B" is no change.
    if (clean == entry.name)
        return false;
    entry.name = clean;
    m_changed = true;
    const std::string id = entry.id; // the sort moves the entry
    row = Sort(id);
    return true;
}

void CCustomerListModel::Remove(int row)
{
    if (row < 0 || row >= RowCount())
        return;
    m_rows.erase(m_rows.begin() + row);
    m_changed = true;
}

std::string CCustomerListModel::UnreadMessage() const
{
    return m_readWhole ? std::string()
                       : m_unread.Message(CCustomerFile::PathIn(m_dataFolder), UnreadLines::OnSave::Refused);
}

bool CCustomerListModel::Save(std::string* error)
{
    // Tested before the read state, so an unchanged list reports success even when its file could
    // not be read whole.
    if (!m_changed)
        return true;
    // The customers that could not be read would be gone with the rewritten file.
    if (!m_readWhole) {
        if (error)
            *error = UnreadMessage();
        return false;
    }
    if (!CCustomerFile::Write(m_dataFolder, m_rows, error))
        return false;
    m_changed = false;
    return true;
}
