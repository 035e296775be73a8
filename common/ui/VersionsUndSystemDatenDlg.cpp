#include "common/ui/VersionsUndSystemDatenDlg.h"

#include "common/Translate.h"
#include "common/ui/ControlIds.h"
#include "common/ui/DialogTools.h"
#include "common/ui/VersionInfoReader.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cstdio>
#include <filesystem>

namespace {
// The programs in the order of the list; the main program is trelmo.
const char* const kPrograms[] = {"trelmo", "grano", "brenlo", "zelk", "pordex"};
} // namespace

CVersionsUndSystemDatenDlg::CVersionsUndSystemDatenDlg(const std::string& programFolder, const std::string& dataFolder,
                                                       QWidget* parent)
    : CqlDialog(kTemplateId, parent), m_programFolder(programFolder), m_dataFolder(dataFolder),
      m_group(new QButtonGroup(this))
{
    setWindowTitle(QStringLiteral("Versions- und Systemdaten"));
    // It only shows information: its one button must close it in a view-only program too.
    SetAlwaysEditable(true);
    static const char* const kRadioTexts[4] = {"Umgebungsdaten", "Programmversionen", "Anforderungen", ""};
    auto* radios = new QVBoxLayout;
    for (int i = 0; i < 4; ++i) {
        auto* radio = new QRadioButton(QString::fromUtf8(kRadioTexts[i]), this);
        ControlIds::Set(radio, kPageRadioIds[i]);
        m_group->addButton(radio, i);
        radios->addWidget(radio);
    }
    radios->addStretch(1);
    connect(m_group, &QButtonGroup::idClicked, this, [this](int page) { SelectPage(page); });

    // The four fields lie in the same place; the selected page's field is shown.
    auto* pages = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        auto* edit = new QPlainTextEdit(this);
        ControlIds::Set(edit, kPageEditIds[i]);
        edit->setReadOnly(true);
        edit->setLineWrapMode(QPlainTextEdit::NoWrap);
        edit->setMinimumSize(460, 220);
        pages->addWidget(edit, 0, 0);
    }
    auto* body = new QHBoxLayout;
    body->addLayout(radios);
    body->addLayout(pages, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(MakeButton(IDOK, QStringLiteral("OK")));
    layout->addLayout(buttons);
}

CVersionsUndSystemDatenDlg::~CVersionsUndSystemDatenDlg() = default;

std::string CVersionsUndSystemDatenDlg::EnvironmentText(const std::string& programFolder, const std::string& dataFolder)
{
    return TranslatedText(5360, "Pfad von") + " trelmo:\r\n  [" + programFolder + "]\r\n\r\n"
        + TranslatedText(5361, "Pfad zu den Daten") + ":\r\n  [" + dataFolder + "]\r\n\r\n";
}

std::string CVersionsUndSystemDatenDlg::VersionsText(const std::string& programFolder)
{
    std::string text;
    for (const char* name : kPrograms) {
        VersionInfoReader reader;
        const std::filesystem::path path = std::filesystem::path(programFolder) / name;
        const std::string version =
            reader.Open(path) ? reader.GetFileVersion() : TranslatedText(5362, "konnte nicht ermittelt werden!");
        char padded[32];
        std::snprintf(padded, sizeof padded, "%-18s", name);
        text += std::string(padded) + "   " + version + "\r\n";
    }
    return text;
}

bool CVersionsUndSystemDatenDlg::OnInitDialog()
{
    CqlDialog::OnInitDialog();
    for (int id : kPageEditIds)
        SetFixedFont(id);
    // The fourth page has no name in any language: a radio button without a text is not
    // shown (its page stays selectable for the program, and is empty like the third).
    for (QAbstractButton* radio : m_group->buttons())
        radio->setVisible(!radio->text().trimmed().isEmpty());
    // The fields show line ends as Qt does; the texts keep the CRLF of the copied text.
    auto setPage = [this](int id, const std::string& text) {
        QString shown = ToQ(text);
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        SetControlText(GetDlgItem(id), shown);
    };
    setPage(kPageEditIds[0], EnvironmentText(m_programFolder, m_dataFolder));
    setPage(kPageEditIds[1], VersionsText(m_programFolder));
    SelectPage(0);
    return true;
}

void CVersionsUndSystemDatenDlg::SelectPage(int page)
{
    if (page < 0 || page > 3)
        return;
    m_page = page;
    if (QAbstractButton* radio = m_group->button(page))
        radio->setChecked(true);
    ShowPage(page);
}

void CVersionsUndSystemDatenDlg::ShowPage(int page)
{
    for (int i = 0; i < 4; ++i)
        ShowItem(kPageEditIds[i], i == page);
}
