/*
 * Presents the environmental findings as sentences with a drop-down list in the middle of each
 * line, followed by two fields for pH and conductivity. The two fields are bound to the model's
 * strings. The lists are not, so ToControls and FromControls copy their positions to and from
 * Choices after the base class has handled the bound fields.
 */
#include "trelmo/editors/ui/UmweltvertraeglichkeitDlg.h"

#include "common/ui/ControlIds.h"
#include "trelmo/editors/UmweltvertraeglichkeitModel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

CUmweltvertraeglichkeitDlg::CUmweltvertraeglichkeitDlg(UmweltvertraeglichkeitModel& model, QWidget* parent)
    : CEditorDlg(kTemplateId, model, parent), m_environment(model)
{
    setWindowTitle(QString::fromUtf8("Umweltverträglichkeit"));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    const struct
    {
        int leadId;
        const char* lead;
        int tailId;
        const char* tail;
    } sentences[] = {
        {3000, "Die  Probe weist", 3001, "auffällige Farbe, "},
        {0, "", 3002, "auffälligen Geruch auf."},
        {3003, "Die  Probe ist", 3004, "frei von Verkrustungen."},
        {3005, "Die Umweltverträglichkeit ist", 3006, "bedingungsgemäß."},
    };
    for (int i = 0; i < 4; ++i) {
        if (sentences[i].leadId)
            grid->addWidget(MakeLabel(sentences[i].leadId, QString::fromUtf8(sentences[i].lead)), i, 0, Qt::AlignRight);
        m_lists[i] = new QComboBox(this);
        ControlIds::Set(m_lists[i], kListIds[i]);
        // Position 0 is blank and position 1 is the model's word for this line. Choices stores
        // these positions, so the blank entry must stay first.
        m_lists[i]->addItem(QString());
        m_lists[i]->addItem(ToQ(UmweltvertraeglichkeitModel::Entry(i)));
        m_lists[i]->setMinimumWidth(90);
        grid->addWidget(m_lists[i], i, 1);
        grid->addWidget(MakeLabel(sentences[i].tailId, QString::fromUtf8(sentences[i].tail)), i, 2);
    }
    grid->setRowMinimumHeight(4, 10);
    grid->addWidget(MakeLabel(3007, QStringLiteral("pH-Wert:")), 5, 0, Qt::AlignRight);
    QLineEdit* ph = MakeEdit(IdPh, &model.Ph, EditKind::Text);
    ph->setFixedWidth(90);
    grid->addWidget(ph, 5, 1);
    grid->addWidget(MakeLabel(3008, QString::fromUtf8("elektrische Leitfähigkeit µS/cm:")), 6, 0, Qt::AlignRight);
    QLineEdit* conductivity = MakeEdit(IdConductivity, &model.Conductivity, EditKind::Text);
    conductivity->setFixedWidth(90);
    grid->addWidget(conductivity, 6, 1);
    grid->setColumnStretch(2, 1);

    LayOutAboveOkRow(grid);
}

void CUmweltvertraeglichkeitDlg::ToControls()
{
    CEditorDlg::ToControls();
    for (int i = 0; i < 4; ++i)
        m_lists[i]->setCurrentIndex(m_environment.Choices[i]);
}

void CUmweltvertraeglichkeitDlg::FromControls()
{
    CEditorDlg::FromControls();
    // Stores the position, not the text: 0 for the blank entry, 1 for the word, and -1 if the list
    // has no selection.
    for (int i = 0; i < 4; ++i)
        m_environment.Choices[i] = m_lists[i]->currentIndex();
}
