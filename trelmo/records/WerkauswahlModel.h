#pragma once

#include "common/UnreadLines.h"
#include "trelmo/records/StringMapText.h"
#include "trelmo/records/Werkdaten.h"

#include <filesystem>
#include <string>
#include <vector>

class CQaloApp;

// The plant selection without its window: the installation's plants, the data folder of
// each, their order, and the files in the folder "werkeauswahl" beside the programs that keep
// them: the plant list "werke.dat" (one line "key|plant name|plant number|operator name|
// operator number" per plant), "configmap.dat" (order and last-opened times) and one
// "<key>_datapfad.dat" per plant.
class CWerkauswahlModel
{
public:
    enum Column { ColKey = 0, ColPlant, ColOperator, ColLastOpened, ColDataFolder, ColumnCount };
    enum class FolderResult { Unchanged, InUse, Changed, WriteFailed };

    explicit CWerkauswahlModel(std::filesystem::path programFolder);

    // Reads the settings map, the plant list and each plant's data folder, and brings the
    // rows into the stored order. False when the installation has no plants.
    bool Load();
    // "" when the settings map was read whole. Lines beside the map are written back as they
    // stand; a file that could not be read is not overwritten.
    std::string ConfigMapMessage() const;

    int RowCount() const { return static_cast<int>(m_rows.size()); }
    const WERKDATEN& Row(int row) const { return m_rows.at(static_cast<size_t>(row)); }
    const std::vector<WERKDATEN>& Rows() const { return m_rows; }
    const StringMap& Settings() const { return m_settings; }
    bool OwnOrder() const { return m_ownOrder; }
    const std::string& LastChosenFolder() const { return m_lastFolder; }
    std::string CellText(int row, int column) const;

    // One place up or down; false at the ends.
    bool MoveUp(int row);
    bool MoveDown(int row);
    // A header click: leaves the own order (storing it first) and sorts by the column,
    // ascending and descending in turn (one alternation for all columns).
    void SortByColumn(int column);
    // Back to the own order as stored.
    void RestoreOwnOrder();
    void ApplyStoredOrder();

    // A folder picked for a row. InUse: another plant has it (nothing changes). Changed: the
    // plant's path file holds it. WriteFailed: the path file could not be written, nothing
    // changes, error tells why.
    FolderResult ChooseFolder(int row, const std::string& folder, std::string* error = nullptr);
    bool CanOpen(int row) const;
    // Makes the row's plant the one the programs open: its path file is copied over
    // "datapfad.dat" and checked there, and the time is noted. False (error set) when the
    // copy did not take, so that no other plant's data is opened by mistake.
    bool Open(int row, std::string* error = nullptr);
    // Stores the row order as it is; on every way out of the selection.
    bool Close(std::string* error = nullptr);

    // "yyyy-mm-dd hh:mm" of a twelve-character value; any other text as it is.
    static std::string FormatLastOpened(const std::string& value);

    // After a plant was opened: data folder, settings file, settings and language are taken
    // again for that plant, before start-up checks the data folder. Shows what failed.
    static bool ApplyToApplication(CQaloApp& app, const std::string& chosenFolder);

    std::filesystem::path FolderPath() const { return m_programFolder / "werkeauswahl"; }
    std::filesystem::path ConfigMapPath() const { return FolderPath() / "configmap.dat"; }
    std::filesystem::path PlantListPath() const { return FolderPath() / "werke.dat"; }
    std::filesystem::path PathFilePath(const std::string& key) const { return FolderPath() / (key + "_datapfad.dat"); }
    std::filesystem::path PointerFilePath() const { return m_programFolder / "datapfad.dat"; }

    // The plants of a plant-list text (UTF-8 lines); lines without a usable key are left out.
    static std::vector<WERKDATEN> ParsePlantList(const std::vector<std::string>& lines);
    // Keys end up in file names and in the order list: no separators of either.
    static bool IsUsableKey(const std::string& key);

private:
    void StoreOrder();
    void ReadConfigMap();
    bool WriteConfigMap(std::string* error);
    void UpdateSortTexts(WERKDATEN& plant) const;

    std::filesystem::path m_programFolder;
    StringMap m_settings;
    // What the settings file held besides its map line, kept for the rewrite.
    std::vector<std::string> m_configKept;
    UnreadLines m_configUnread;
    std::vector<WERKDATEN> m_rows;
    bool m_ownOrder = true;
    bool m_nextAscending = true;
    std::string m_lastFolder;
};
