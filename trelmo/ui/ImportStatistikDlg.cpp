/*
 * Reports the result of an import as two read-only numbers, records added and records skipped,
 * above an OK button. The constructor stores both counts and builds the controls, but the numbers
 * reach the fields only when OnInitDialog runs. A later change to the public counts is therefore
 * not shown.
 */
#include "trelmo/ui/ImportStatistikDlg.h"

#include "common/ui/ControlIds.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QVBoxLayout>

CImportStatistikDlg::CImportStatistikDlg(int added, int skipped, QWidget* parent)
    : CqlDialog(kTemplateId, parent), Added(added), Skipped(skipped), m_added(new QLineEdit(this)),
      m_skipped(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("Import durchgeführt"));
    SetIconId(9102);
    SetAlwaysEditable(true);
    ControlIds::Set(m_added, kAddedId);
    ControlIds::Set(m_skipped, kSkippedId);
    // Read-only rather than disabled, so the numbers can still be selected and copied but not
    // typed over.
    for (QLineEdit* edit : {m_added, m_skipped}) {
        edit->setReadOnly(true);
        edit->setAlignment(Qt::AlignCenter);
        edit->setMaximumWidth(90);
    }
    auto* addedLabel = new QLabel(QStringLiteral("Anzahl der importieren Datensätze:"), this);
    ControlIds::Set(addedLabel, 3000);
    auto* skippedLabel = new QLabel(QStringLiteral("Anzahl der nicht importieren Datensätze:"), this);
    ControlIds::Set(skippedLabel, 3001);
    auto* because = new QLabel(QStringLiteral("(weil bereits vorhanden)"), this);
    ControlIds::Set(because, 3002);
    auto* grid = new QGridLayout;
    grid->addWidget(addedLabel, 0, 0);
    grid->addWidget(m_added, 0, 1);
    grid->addWidget(skippedLabel, 1, 0);
    grid->addWidget(m_skipped, 1, 1);
    grid->addWidget(because, 2, 0);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(MakeButton(1, QStringLiteral("OK")));
    layout->addLayout(buttons);
}

bool CImportStatistikDlg::OnInitDialog()
{
    CqlDialog::OnInitDialog();
    // Reads the members, not the constructor's arguments, so a count changed before initialisation
    // is the one displayed.
    m_added->setText(QString::number(Added));
    m_skipped->setText(QString::number(Skipped));
    return true;
}
