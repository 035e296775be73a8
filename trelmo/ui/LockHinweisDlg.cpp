#include "trelmo/ui/LockHinweisDlg.h"

#include "common/ui/ControlIds.h"
#include "common/ui/DialogTools.h"
#include "common/ui/Label.h"
#include "trelmo/records/Lock.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CLockHinweisDlg::CLockHinweisDlg(QWidget* parent) : CqlDialog(kTemplateId, parent)
{
    // A notice with OK only: the view-only mode must not take its one button away.
    SetAlwaysEditable(true);
    setWindowTitle(QStringLiteral("Zugriff verweigert"));
    auto* layout = new QVBoxLayout(this);
    auto* intro =
        new QLabel(QStringLiteral("Auf die Zaduzarav greift zur  Zeit ein Anwender mit den folgenden Daten zu:"), this);
    ControlIds::Set(intro, 3000);
    layout->addWidget(intro);
    auto* grid = new QGridLayout;
    AddValue(grid, 0, 3001, QStringLiteral("Username:"), IdUser);
    AddValue(grid, 1, 3002, QStringLiteral("Rechner:"), IdComputer);
    AddValue(grid, 2, 3003, QStringLiteral("Zeitpunkt Programmstart:"), IdStartTime);
    AddValue(grid, 3, 3004, QStringLiteral("Aufrufpfad:"), IdProgramPath);
    AddValue(grid, 4, 3006, QStringLiteral("Lock-Datei:"), IdLockFile);
    layout->addLayout(grid);
    auto* advice = new QLabel(QStringLiteral("Versuchen Sie es bitte später nochmal."), this);
    ControlIds::Set(advice, 3005);
    layout->addWidget(advice);
    auto* note =
        new QLabel(QStringLiteral("(Anmerkung: Wenn sicher ist, dass kein anderer User z. Z. auf die Daten "
                                  "zugreift, dann löschen Sie bitte die die Lock Datei \nund starten qalo erneut.)"),
                   this);
    note->setWordWrap(true);
    ControlIds::Set(note, IdNote);
    layout->addWidget(note);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(MakeButton(IDOK, QStringLiteral("OK")));
    layout->addLayout(row);
}

CLabel* CLockHinweisDlg::AddValue(QGridLayout* grid, int row, int captionId, const QString& caption, int valueId)
{
    auto* label = new QLabel(caption, this);
    ControlIds::Set(label, captionId);
    auto* value = new CLabel(this);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ControlIds::Set(value, valueId);
    grid->addWidget(label, row, 0);
    grid->addWidget(value, row, 1);
    return value;
}

bool CLockHinweisDlg::OnInitDialog()
{
    CqlDialog::OnInitDialog();
    const std::pair<int, const std::string*> values[] = {
        {IdUser, &m_user},           {IdComputer, &m_computer},
        {IdStartTime, &m_startTime}, {IdProgramPath, &m_programPath},
        {IdLockFile, &m_lockFile},
    };
    for (const auto& [id, text] : values) {
        if (auto* label = qobject_cast<CLabel*>(GetDlgItem(id))) {
            label->SetText(ToQ(*text));
            label->SetFontBold(true);
        }
    }
    return true;
}

void CLockHinweisDlg::ShowRefusal(const CLock& lock, QWidget* parent)
{
    CLockHinweisDlg dialog(parent);
    lock.GetHolderInfo(dialog.m_computer, dialog.m_user, dialog.m_startTime, dialog.m_programPath, dialog.m_lockFile);
    dialog.DoModal();
}
