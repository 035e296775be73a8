#pragma once

#include "zelk/RequirementList.h"

#include <QWidget>
#include <filesystem>

class CZelkSession;
class QLabel;
class QListWidget;

// The requirement the mix is designed for, chosen from the catalogue's material definitions
// and the shipped requirement lines.
class CSollPage : public QWidget
{
    Q_OBJECT
public:
    CSollPage(CZelkSession& session, const CRequirementList& list, std::filesystem::path programFolder,
              bool filterActive, QWidget* parent = nullptr);
    QListWidget* List() const { return m_list; }

signals:
    void Changed();

private:
    CZelkSession& m_session;
    const CRequirementList& m_requirements;
    std::filesystem::path m_programFolder;
    QListWidget* m_list = nullptr;
};
