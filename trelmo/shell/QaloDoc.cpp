#include "trelmo/shell/QaloDoc.h"

#include "common/OwnTextIds.h"
#include "common/Translate.h"
#include "common/platform/MessageBoxHandler.h"
#include "trelmo/shell/MainProgramState.h"

bool CQaloDoc::LoadRecords(const std::filesystem::path& dataFolder, std::string* error)
{
    // The records are for the list, which shows their rebuilt list texts.
    CRecordStore store;
    store.SetRebuildListTexts(true);
    if (m_ops)
        store.SetFileOps(*m_ops);
    // After a save that was cut off, the temporary copy holds the newest records; the next save
    // would overwrite it, so the user decides now which of the two to work on.
    if (CRecordStore::TemporaryCopyIsNewer(dataFolder)) {
        const std::string text =
            TranslatedText(kTextNewerTemporaryCopy,
                           "Die Datei \"data_tmp.db\" ist neuer als \"data.db\" und enthält andere Datensätze: "
                           "das letzte Speichern wurde nicht beendet.\n\nSollen die Datensätze aus "
                           "\"data_tmp.db\" geladen werden?")
            + "\n\n" + (dataFolder / "data_tmp.db").string();
        if (ShowMessage(text, "qalo", MsgYesNo | MsgIconQuestion | MsgDefault1) == MsgResult::Yes
            && store.LoadTemporaryCopy(m_records, dataFolder))
            return true;
    }
    return store.Load(m_records, dataFolder, error);
}

bool CQaloDoc::OnNewDocument(const std::filesystem::path& dataFolder, MainProgramState& state, std::string* error)
{
    m_records.clear();
    if (!LoadRecords(dataFolder, error)) {
        m_records.clear();
        return false;
    }
    state.RegisterRecords(m_records);
    return true;
}

std::vector<CVersuch> CQaloDoc::TakeRecords()
{
    std::vector<CVersuch> records;
    records.swap(m_records);
    return records;
}
