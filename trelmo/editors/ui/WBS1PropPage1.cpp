/*
 * Takes the mass on each sieve and a category from the user and shows what the model works out
 * from them. Each pass runs the same way: FromControls copies the controls into m_model, the model
 * computes, and ToControls writes the model back to the page. Recalculate runs that pass when the
 * page opens, a mass field loses focus or a category is chosen; SaveValueText runs it with the
 * model's save when the page is left or applied. The page holds only a reference to the model,
 * which therefore has to outlive it.
 */
#include "trelmo/editors/ui/WBS1PropPage1.h"
#include "common/Translate.h"
#include "common/MendTextIds.h"

#include "common/ui/ControlIds.h"
#include "common/ui/DialogTools.h"
#include "common/ui/TypedNumberField.h"
#include "trelmo/editors/ui/WBSKatListCtrl.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

// The ids are looked up by row because they have gaps (mass 1667 is followed by 1669); each table
// has to keep the row order of the model.
const int CWBS1PropPage1::kLabelIds[] = {1610, 1600, 1601, 1602, 1603, 1604, 1605, 1606, 1607, 1608, 1530};
const int CWBS1PropPage1::kMassIds[] = {1671, 1660, 1661, 1662, 1663, 1664, 1665, 1666, 1667, 1669, 1670};
const int CWBS1PropPage1::kRetainedIds[] = {1651, 1640, 1641, 1642, 1643, 1644, 1645, 1646, 1647, 1649, 1650};
const int CWBS1PropPage1::kCumulativeIds[] = {1542, 1517, 1518, 1519, 1521, 1522, 1523, 1524, 1525, 1526, 1531};
const int CWBS1PropPage1::kPassingIds[] = {1529, 1507, 1508, 1509, 1510, 1511, 1512, 1513, 1514, 1515, 1516};
const int CWBS1PropPage1::kRangeIds[] = {1543, 1532, 1533, 1534, 1535, 1536, 1537, 1538, 1539, 1540, 1541};

CWBS1PropPage1::CWBS1PropPage1(WbsSizeModel& model, QWidget* parent)
    : CqlPropertyPage(kTemplateId, parent), m_model(model)
{
    auto* grid = new QGridLayout;
    const struct
    {
        int id;
        const char* text;
    } headings[] = {{3004, "Siebgröße\n[mm]"},     {3001, "Rückstand\nM [kg]"},    {3002, "Rückstand\nri [M.-%]"},
                    {3006, "Summe ri\nRi [M.-%]"}, {3003, "Durchgang\nPi [M.-%]"}, {3007, "Anforderung\n[M.-%]"}};
    for (int c = 0; c < 6; ++c) {
        auto* heading = new QLabel(QString::fromUtf8(headings[c].text), this);
        ControlIds::Set(heading, headings[c].id);
        heading->setAlignment(Qt::AlignCenter);
        grid->addWidget(heading, 0, c);
    }
    // This order fixes the first index of m_cells, and ToControls lists the model's columns in the
    // same order; index 0 is the mass.
    const int* ids[5] = {kMassIds, kRetainedIds, kCumulativeIds, kPassingIds, kRangeIds};
    for (int r = 0; r < WbsSizeModel::kRows; ++r) {
        m_labels[r] = new QLabel(QString::fromUtf8(WbsSizeModel::SieveLabel(r)), this);
        ControlIds::Set(m_labels[r], kLabelIds[r]);
        m_labels[r]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(m_labels[r], r + 1, 0);
        for (int c = 0; c < 5; ++c) {
            auto* edit = new QLineEdit(this);
            ControlIds::Set(edit, ids[c][r]);
            edit->setFixedWidth(90);
            if (c == 0) {
                edit->setAlignment(Qt::AlignRight);
                edit->installEventFilter(this);
                CTypedNumberField::Attach(edit);
                // textEdited reports typing only, so the setText calls in ToControls do not mark
                // the page as changed.
                connect(edit, &QLineEdit::textEdited, this, [this] { SetModified(); });
            } else {
                edit->setAlignment(Qt::AlignCenter);
                edit->setReadOnly(true);
                edit->setFocusPolicy(Qt::NoFocus);
            }
            m_cells[c][r] = edit;
            grid->addWidget(edit, r + 1, c + 1);
        }
    }
    // The pan has no passing.
    m_cells[3][WbsSizeModel::kPan]->hide();
    m_total = new QLineEdit(this);
    ControlIds::Set(m_total, IdTotal);
    m_total->setReadOnly(true);
    m_total->setFocusPolicy(Qt::NoFocus);
    m_total->setAlignment(Qt::AlignRight);
    m_total->setFixedWidth(90);
    grid->addWidget(m_total, WbsSizeModel::kRows + 1, 1);

    auto* classLabel = new QLabel(QStringLiteral("Kategorie:"), this);
    ControlIds::Set(classLabel, IdClassLabel);
    m_class = new QComboBox(this);
    ControlIds::Set(m_class, IdClass);
    m_list = new CWBSKatListCtrl(this);
    ControlIds::Set(m_list, IdClassTable);
    m_list->setMinimumSize(360, 170);

    // The category stands above the sieve table and its list, so that it is the first field.
    auto* classRow = new QHBoxLayout;
    classRow->addWidget(classLabel);
    classRow->addWidget(m_class);
    classRow->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(m_list);
    right->addStretch(1);
    auto* body = new QHBoxLayout;
    body->addLayout(grid);
    body->addSpacing(12);
    body->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(classRow);
    layout->addLayout(body);
}

bool CWBS1PropPage1::OnInitDialog()
{
    CqlPropertyPage::OnInitDialog();
    for (int i = 0; i < WbsSizeModel::kClassCount; ++i)
        m_class->addItem(QString::fromUtf8(WbsSizeModel::ClassNameAt(i)));
    m_list->SetScale(130, 130);
    m_list->SetColumns({{ToQ(TranslatedText(kTextClassSieve, "Sieb [mm]")), 100},
                        {ToQ(TranslatedText(kTextClassActualKg, "Ist [kg]")), 0},
                        {ToQ(TranslatedText(kTextClassActual, "Ist [%]")), 100},
                        {ToQ(TranslatedText(kTextClassRequired, "Soll [%]")), 100},
                        {ToQ(TranslatedText(kTextClassMet, "erfüllt")), 40}});
    m_list->SetRowCount(WbsSizeModel::kClassRows);
    // A stored name that is not in the list gives -1, which becomes 0, the first class; the
    // Recalculate below then puts that class into the model.
    m_class->setCurrentIndex(std::max(0, m_class->findText(ToQ(m_model.ClassName), Qt::MatchExactly)));
    connect(m_class, &QComboBox::activated, this, [this] {
        Recalculate();
        SetModified();
    });
    // The cells have to be filled first: Recalculate begins by reading them, and reading them
    // while empty could replace the stored masses.
    ToControls();
    Recalculate();
    return true;
}

bool CWBS1PropPage1::eventFilter(QObject* watched, QEvent* event)
{
    // Every focus loss recalculates, changed or not.
    if (event->type() == QEvent::FocusOut)
        Recalculate();
    return CqlPropertyPage::eventFilter(watched, event);
}

void CWBS1PropPage1::FromControls()
{
    for (int r = 0; r < WbsSizeModel::kRows; ++r) {
        // A refused text leaves the model's mass alone, and the ToControls that follows shows that
        // mass in the cell again.
        if (CTypedNumberField::Take(m_cells[0][r]))
            m_model.Mass[r] = FromQ(m_cells[0][r]->text());
    }
    m_model.ClassName = FromQ(m_class->currentText());
}

void CWBS1PropPage1::ToControls()
{
    const std::string* columns[5] = {m_model.Mass, m_model.Retained, m_model.Cumulative, m_model.Passing,
                                     m_model.Range};
    for (int r = 0; r < WbsSizeModel::kRows; ++r) {
        for (int c = 0; c < 5; ++c) {
            const QString text = ToQ(columns[c][r]);
            // Setting a text moves the cursor to the end and clears the undo history even when it
            // is the same, so equal cells are left alone.
            if (m_cells[c][r]->text() != text)
                m_cells[c][r]->setText(text);
        }
        m_cells[0][r]->setEnabled(m_model.Enabled[r]);
    }
    // Only the first and the last row take their names from the model here; the sieves between
    // keep the label given in the constructor.
    m_labels[WbsSizeModel::kAbove]->setText(ToQ(m_model.Label[WbsSizeModel::kAbove]));
    m_labels[WbsSizeModel::kPan]->setText(ToQ(m_model.Label[WbsSizeModel::kPan]));
    m_total->setText(ToQ(m_model.Total));
    for (int i = 0; i < WbsSizeModel::kClassRows; ++i) {
        m_list->SetCell(i, 0, m_model.ClassCell[i][0]);
        // The kg column has width 0 and stays empty, so the model's cells 1 to 3 move one column
        // on, to 2 to 4.
        m_list->SetCell(i, 1, std::string());
        m_list->SetCell(i, 2, m_model.ClassCell[i][1]);
        m_list->SetCell(i, 3, m_model.ClassCell[i][2]);
        m_list->SetCell(i, 4, m_model.ClassCell[i][3]);
    }
}

void CWBS1PropPage1::Recalculate()
{
    FromControls();
    m_model.Recalculate();
    ToControls();
}

void CWBS1PropPage1::SaveValueText()
{
    FromControls();
    m_model.SaveValueText();
    ToControls();
}

bool CWBS1PropPage1::OnKillActive()
{
    // Saving comes before the page change, so that the field text is up to date for the page shown
    // next.
    SaveValueText();
    return CqlPropertyPage::OnKillActive();
}

bool CWBS1PropPage1::OnApply()
{
    // A refused mass does not stop the apply: the former mass is saved and the result is still
    // true.
    SaveValueText();
    return true;
}
