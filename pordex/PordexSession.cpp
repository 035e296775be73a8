/*
 * Keeps the folder, then reads the catalogue into m_lines; the pick lists follow only if that
 * succeeded.
 */
#include "pordex/PordexSession.h"

bool PordexSession::Load(const std::filesystem::path& dataFolder, std::string& caption, std::string& error)
{
    m_dataFolder = dataFolder;
    if (!m_catalog.Load(dataFolder, m_lines, caption, error))
        return false;
    return m_specifications.LoadSpecifications(dataFolder / "pordex" / "spezifizierungen.dat", caption, error);
}
