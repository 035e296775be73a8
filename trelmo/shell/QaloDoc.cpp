#include "trelmo/shell/QaloDoc.h"

#include "trelmo/shell/MainProgramState.h"

bool CQaloDoc::LoadRecords(const std::filesystem::path& dataFolder, std::string* error)
{
    return LoadTestDatabase(m_records, dataFolder, error);
}

bool CQaloDoc::OnNewDocument(const std::filesystem::path& dataFolder, MainProgramState& state, std::string* error)
{
    m_records.clear();
    if (!LoadRecords(dataFolder, error)) {
        m_records.clear();
        return false;
    }
    for (const CVersuch& record : m_records)
        state.RegisterRecord(record);
    return true;
}

std::vector<CVersuch> CQaloDoc::TakeRecords()
{
    std::vector<CVersuch> records;
    records.swap(m_records);
    return records;
}
