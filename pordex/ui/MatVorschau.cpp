/*
 * Shows the chart of a definition in a resizable dialog that remembers its placement. The chart
 * keeps a reference to the form it is given, so the form has to outlive the dialog.
 */
#include "pordex/ui/MatVorschau.h"

#include "common/ui/ControlIds.h"
#include "pordex/ui/MatVorschauChart.h"

#include <QPushButton>
#include <QVBoxLayout>

CMatVorschau::CMatVorschau(const MaterialDefinitionForm& form, QWidget* parent)
    : CqlDialog(kTemplateId, parent), m_chart(new MatVorschauChart(form, this))
{
    setWindowTitle(QStringLiteral("Vorschau Materialdefinition"));
    ControlIds::Set(m_chart, 1027);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_chart, 1);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(MakeButton(IDOK, QStringLiteral("OK")));
    layout->addLayout(row);
    resize(720, 560);
}

CMatVorschau::~CMatVorschau() = default;

bool CMatVorschau::OnInitDialog()
{
    CqlDialog::OnInitDialog();
    m_resize.Attach(this, "MatVorschau");
    return true;
}

void CMatVorschau::done(int result)
{
    // Every way of ending the dialog passes through done, and here the window still has its final
    // size and position.
    m_resize.SavePlacement(this);
    CqlDialog::done(result);
}
