/*
 * Shows Qt's file, folder and colour dialogs for requests made through the installed
 * IFileDialogHandler. Opening and saving share RunFileDialog, which sets up one QFileDialog from
 * the request and gets its filters from NameFilters. Text crosses this boundary as UTF-8
 * std::string and is converted to and from QString here. Each chooser writes its output argument
 * only after the user accepts, so a false return leaves the caller's value as it was.
 */
#include "common/ui/QtFileDialogHandler.h"

#include "common/ui/QtDeviceContext.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>

#include <vector>

QtFileDialogHandler::QtFileDialogHandler() : m_previous(IFileDialogHandler::Installed())
{
    // The initialiser list has already saved the earlier handler; reading it after this call would
    // make m_previous point to this object.
    IFileDialogHandler::Install(this);
}

QtFileDialogHandler::~QtFileDialogHandler()
{
    // A handler installed later stays in place; m_previous goes back only while this one is
    // current.
    if (IFileDialogHandler::Installed() == this)
        IFileDialogHandler::Install(m_previous);
}

QStringList QtFileDialogHandler::NameFilters(const std::string& windowsFilter)
{
    const QStringList parts = QString::fromStdString(windowsFilter).split(QLatin1Char('|'));
    QStringList filters;
    // Parts go in pairs of name and patterns, so a last name without a partner is dropped.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString name = parts[i].trimmed();
        const QString patternText = parts[i + 1].trimmed();
        if (name.isEmpty() && patternText.isEmpty())
            break; // the "||" that ends the list
        // A bracketed pattern list in the name would compete with the real patterns.
        if (name.endsWith(QLatin1Char(')'))) {
            // Only the last bracket goes: "Data (old) (*.csv)" becomes "Data (old)". A name that
            // is all brackets becomes empty, and the patterns then stand alone.
            const int open = name.lastIndexOf(QLatin1Char('('));
            if (open >= 0)
                name = name.left(open).trimmed();
        }
        QStringList patterns;
        for (const QString& p : patternText.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString pattern = p.trimmed();
            patterns << (pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern);
        }
        // A name with no patterns, as in "All|", still gives a usable filter, "All (*)".
        if (patterns.isEmpty())
            patterns << QStringLiteral("*");
        filters << (name.isEmpty() ? patterns.join(QLatin1Char(' '))
                                   : name + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')'));
    }
    return filters;
}

bool QtFileDialogHandler::RunFileDialog(const FileDialogRequest& request, bool save, std::string& path)
{
    QFileDialog dialog(QApplication::activeWindow(), QString::fromStdString(request.title));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The option is a negative one: Qt asks before overwriting only when saving with
    // confirmOverwrite set.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(save && request.confirmOverwrite));
    const QStringList filters = NameFilters(request.filter);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    if (!request.defaultExtension.empty())
        dialog.setDefaultSuffix(QString::fromStdString(request.defaultExtension));
    if (!request.initialPath.empty()) {
        const QFileInfo start(QString::fromStdString(request.initialPath));
        if (start.isDir()) {
            dialog.setDirectory(start.absoluteFilePath());
        } else {
            // A path that is no existing directory counts as a file: its parent opens and its last
            // part is preselected.
            dialog.setDirectory(start.absolutePath());
            dialog.selectFile(start.fileName());
        }
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    path = dialog.selectedFiles().front().toStdString();
    return true;
}

bool QtFileDialogHandler::OpenFile(const FileDialogRequest& request, std::string& path)
{
    return RunFileDialog(request, false, path);
}

bool QtFileDialogHandler::SaveFile(const FileDialogRequest& request, std::string& path)
{
    return RunFileDialog(request, true, path);
}

bool QtFileDialogHandler::ChooseFolder(const std::string& title, std::string& folder)
{
    // The incoming folder is also where the dialog starts.
    const QString chosen =
        QFileDialog::getExistingDirectory(QApplication::activeWindow(), QString::fromStdString(title),
                                          QString::fromStdString(folder), QFileDialog::ShowDirsOnly);
    if (chosen.isEmpty())
        return false;
    folder = chosen.toStdString();
    return true;
}

bool QtFileDialogHandler::ChooseColor(COLORREF& color)
{
    // QColorDialog keeps its custom colours for the whole run of the program.
    const QColor chosen = QColorDialog::getColor(QtDeviceContext::ToQColor(color), QApplication::activeWindow());
    // Cancelling yields an invalid colour.
    if (!chosen.isValid())
        return false;
    color = MakeColorref(chosen.red(), chosen.green(), chosen.blue());
    return true;
}
