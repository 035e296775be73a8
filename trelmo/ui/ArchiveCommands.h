#pragma once

#include <QObject>

#include <filesystem>

class CCommandRegistry;
class CForm1View;

// The record view's commands that move records to files and back: archive (9101) and
// dearchive (9104) by sampling month, and import (9102) and export of the selected records
// (9103). Each is refused while the sieve-analysis program runs.
class CArchiveCommands : public QObject
{
    Q_OBJECT
public:
    explicit CArchiveCommands(CForm1View* view);

    void InstallCommands(CCommandRegistry& commands);

    void OnArchive();
    void OnDearchive();
    void OnImport();
    void OnExportMarked();
    // Finishes an archiving or dearchiving that a crash interrupted; run once the list is filled.
    void FinishInterrupted();

    // The archive folder, or empty after telling the user why it cannot be reached.
    static std::filesystem::path ReachableFolder();

private:
    CForm1View* m_view;
};
