/*
 * Shows where two overview files lie and lets the user open either of them or their folder. The
 * constructor builds the window, with the three choices coming from one table, and OnInitDialog
 * adds the two paths once the base class has done its setup. Each choice button leads to
 * OpenWithDesktop, which reports a failure itself and closes nothing, so several targets can be
 * opened one after another.
 */
#include "pordex/ui/HtmlXlsFrageDlg.h"

#include "common/MendTextIds.h"
#include "common/MessageTextIds.h"
#include "common/Translate.h"
#include "common/platform/MessageBoxHandler.h"
#include "common/ui/ControlIds.h"

#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

QLabel* Text(QWidget* parent, int id, const char* text)
{
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    ControlIds::Set(label, id);
    label->setWordWrap(true);
    return label;
}

// Read-only and not disabled, so the user can still select a path and copy it.
QLineEdit* PathEdit(QWidget* parent, int id)
{
    auto* edit = new QLineEdit(parent);
    ControlIds::Set(edit, id);
    edit->setReadOnly(true);
    edit->setMinimumWidth(520);
    return edit;
}

} // namespace

// The parameters are moved from here on, so the body has to take the paths from the members, as
// the table of choices does.
CHtmlXlsFrageDlg::CHtmlXlsFrageDlg(std::filesystem::path folder, std::filesystem::path html, std::filesystem::path xls,
                                   QWidget* parent)
    : CqlDialog(kTemplateId, parent), m_folder(std::move(folder)), m_html(std::move(html)), m_xls(std::move(xls))
{
    setWindowTitle(QStringLiteral("Materialdefinitionsübersicht"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        Text(this, 3000, "Eine Übersicht über die aktuellen Materialdefinitionen wurde erfolgreich erstellt."));
    layout->addWidget(Text(this, 3001,
                           "Die Übersicht wurde als HTML-Datei und zusätzlich als XLS-Datei gespeichert unter "
                           "den folgenden Dateinamen:"));
    // The paths are shown after the translation pass, which would take them for texts.
    m_htmlEdit = PathEdit(this, 1094);
    m_xlsEdit = PathEdit(this, 1095);
    layout->addWidget(m_htmlEdit);
    layout->addWidget(m_xlsEdit);
    layout->addWidget(Text(this, 3002, "Was möchten Sie jetzt tun?"));
    // One entry makes one row: the button with its id and caption, the note beside it with an id
    // of its own, and the path that the button opens.
    struct Choice
    {
        int id;
        const char* text;
        int noteId;
        const char* note;
        std::filesystem::path target;
    } const choices[] = {
        {1302, "&HTML-Datei öffnen ", 3003,
         "Zum Betrachten der Übersicht. Weniger geeignet für den Druck. \nKeine Bearbeitung möglich.", m_html},
        {1093, "&XLS-Datei öffnen", 3004,
         "Nur sinnvoll, wenn eine aktuellere Excel-Version installiert ist.\nDruck und Bearbeitung möglich.", m_xls},
        {1303, "Beinhaltenden &Ordner anzeigen", 3005,
         "Öffnet im Allgemeinen den Windows-Explorer mit dem Ordner,\nder die Übersichtsdateien enthält.", m_folder},
    };
    for (const Choice& c : choices) {
        auto* row = new QHBoxLayout;
        QPushButton* button = MakeButton(c.id, QString::fromUtf8(c.text));
        button->setMinimumWidth(200);
        // The click comes long after this constructor has returned and the table is gone. The
        // lambda therefore needs its own copy of the path; a reference to c would dangle.
        const std::filesystem::path target = c.target;
        connect(button, &QPushButton::clicked, this, [target] { OpenWithDesktop(target); });
        row->addWidget(button);
        // The stretch of 1 gives the note all width the button leaves over.
        row->addWidget(Text(this, c.noteId, c.note), 1);
        layout->addLayout(row);
    }
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    // The pass leaves buttons under 1001 as they are.
    bottom->addWidget(MakeButton(IDOK, ToQ(TranslatedText(kTextCloseButton, "Schließen"))));
    layout->addLayout(bottom);
}

bool CHtmlXlsFrageDlg::OnInitDialog()
{
    CqlDialog::OnInitDialog();
    m_htmlEdit->setText(QString::fromStdString(m_html.string()));
    m_xlsEdit->setText(QString::fromStdString(m_xls.string()));
    return true;
}

// A folder takes the same way as a file, because a local file URL can name either. The function is
// static and uses no member, so it works without an open dialog.
bool CHtmlXlsFrageDlg::OpenWithDesktop(const std::filesystem::path& path)
{
    // No registered spreadsheet command here: the desktop chooses the program for each file.
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(ToQ(path.string()))))
        return true;
    ShowMessage(TranslatedText(kTextNothingOpensFile, "Kein Programm konnte die Datei öffnen:") + "\n" + path.string(),
                "pordex", MsgOk | MsgIconWarning);
    return false;
}
