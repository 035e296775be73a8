/*
 * Edits mass, length and thickness of many stones through a window of kVisibleRows rows, with
 * dust, category and weight class beside it, and shows the report and class table the model works
 * out. m_rowOffset ties the window to the model: row i shows stone m_rowOffset + i. Leaving a
 * field brings the rows or the dust into the model, normalises them and calls Recalculate, which
 * reads the choices, computes and shows the results. The rows have to be read into the model
 * before the offset moves or the field text is saved. Saving runs on leaving the page and on
 * apply.
 */
#include "trelmo/editors/ui/WBS2PropPage1.h"

#include "common/Translate.h"
#include "common/UnitText.h"
#include "common/ui/ControlIds.h"
#include "common/ui/DialogTools.h"
#include "common/ui/CommandStart.h"
#include "common/ui/TypedNumberField.h"
#include "common/ui/UiContext.h"
#include "trelmo/editors/WbsTextIds.h"
#include "trelmo/editors/ui/WBSKatListCtrl.h"

#include <algorithm>

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QLabel* Label(QWidget* parent, int id, const char* text)
{
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    ControlIds::Set(label, id);
    return label;
}
} // namespace

CWBS2PropPage1::CWBS2PropPage1(WbsMassModel& model, QWidget* parent)
    : CqlPropertyPage(kTemplateId, parent), m_model(model)
{
    auto* stones = new QGroupBox(this);
    auto* grid = new QGridLayout(stones);
    grid->setVerticalSpacing(1);
    grid->addWidget(Label(this, 1482, "Stein-\nNr."), 0, 0, 2, 1);
    grid->addWidget(Label(this, 1483, "Masse\n[kg]"), 0, 1, 2, 1);
    grid->addWidget(Label(this, 1486, "Steinform"), 0, 2, 1, 2, Qt::AlignCenter);
    grid->addWidget(Label(this, 1487, "Länge\n[cm]"), 1, 2);
    grid->addWidget(Label(this, 1488, "Dicke\n[cm]"), 1, 3);
    // Within a column the ids run on by one per row, so only the first id of each column is named.
    const int firstIds[3] = {IdFirstMass, IdFirstLength, IdFirstThickness};
    for (int i = 0; i < kVisibleRows; ++i) {
        m_numbers[i] = new QLabel(this);
        ControlIds::Set(m_numbers[i], IdFirstNumber + i);
        m_numbers[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        m_numbers[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_numbers[i]->setMinimumWidth(40);
        grid->addWidget(m_numbers[i], i + 2, 0);
        for (int c = 0; c < 3; ++c) {
            auto* edit = new QLineEdit(this);
            ControlIds::Set(edit, firstIds[c] + i);
            edit->setAlignment(Qt::AlignRight);
            edit->setFixedWidth(c == 0 ? 80 : 60);
            edit->installEventFilter(this);
            CTypedNumberField::Attach(edit);
            connect(edit, &QLineEdit::textEdited, this, [this] { SetModified(); });
            m_rows[c][i] = edit;
            grid->addWidget(edit, i + 2, c + 1);
        }
    }
    m_up = new QPushButton(QStringLiteral("&rauf"), this);
    ControlIds::Set(m_up, IdUp);
    m_down = new QPushButton(QStringLiteral("r&unter"), this);
    ControlIds::Set(m_down, IdDown);
    connect(m_up, &QPushButton::clicked, this, [this] { TurnRows(-kVisibleRows); });
    connect(m_down, &QPushButton::clicked, this, [this] { TurnRows(kVisibleRows); });
    auto* paging = new QHBoxLayout;
    paging->addWidget(m_up);
    paging->addWidget(m_down);
    grid->addLayout(paging, kVisibleRows + 2, 0, 1, 4);

    m_class = new QComboBox(this);
    ControlIds::Set(m_class, IdClass);
    m_weight = new QComboBox(this);
    ControlIds::Set(m_weight, IdWeightClass);
    m_dust = new QLineEdit(this);
    ControlIds::Set(m_dust, IdDust);
    m_dust->setAlignment(Qt::AlignRight);
    m_dust->setFixedWidth(80);
    m_dust->installEventFilter(this);
    CTypedNumberField::Attach(m_dust);
    connect(m_dust, &QLineEdit::textEdited, this, [this] { SetModified(); });
    m_report = new QPlainTextEdit(this);
    ControlIds::Set(m_report, IdReport);
    m_report->setReadOnly(true);
    m_report->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_report->setMinimumWidth(560);
    m_list = new CWBSKatListCtrl(this);
    ControlIds::Set(m_list, IdClassTable);
    m_list->setMinimumHeight(200);

    auto* choices = new QGridLayout;
    choices->addWidget(Label(this, 3000, "Kategorie:"), 0, 0);
    choices->addWidget(m_class, 0, 1);
    choices->addWidget(Label(this, 3002, "Gewichtsklasse:"), 0, 2);
    choices->addWidget(m_weight, 0, 3);
    choices->addWidget(Label(this, 3001, "Staub [kg]:"), 0, 4);
    choices->addWidget(m_dust, 0, 5);
    choices->setColumnStretch(6, 1);
    auto* right = new QVBoxLayout;
    right->addLayout(choices);
    right->addWidget(m_report, 3);
    right->addWidget(m_list, 2);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(stones);
    layout->addLayout(right, 1);
}

bool CWBS2PropPage1::OnInitDialog()
{
    CqlPropertyPage::OnInitDialog();
    for (int i = 0; i < WbsMassModel::kClassCount; ++i)
        m_class->addItem(QString::fromUtf8(WbsMassModel::ClassNameAt(i)));
    // The position in this list is the WeightClass number: 0 none, 1 light, 2 heavy.
    m_weight->addItem(ToQ(TranslatedText(kTextWbsWeightNone, "keine")));
    m_weight->addItem(ToQ(TranslatedText(kTextWbsWeightLight, "Leicht")));
    m_weight->addItem(ToQ(TranslatedText(kTextWbsWeightHeavy, "Schwer")));
    m_list->SetScale(130, 130);
    m_list->SetColumns({{ToQ(TranslatedText(kTextWbsRangeColumn, "Bereich") + " [kg]"), 200},
                        {ToQ(TranslatedText(kTextWbsActualColumn, "Ist")), 100},
                        {ToQ(TranslatedText(kTextWbsActualColumn, "Ist") + " [%]"), 100},
                        {ToQ(TranslatedText(kTextWbsRequiredColumn, "Soll") + UnitText(" [M.-%]")), 100},
                        {ToQ(TranslatedText(kTextWbsMetColumn, "erfüllt")), 40}});
    m_list->SetRowCount(WbsMassModel::kListRows);
    m_weight->setCurrentIndex(m_model.WeightClass);
    // A name not in the list gives -1 and clears the selection; ReadSelections then stores an
    // empty class name.
    m_class->setCurrentIndex(m_class->findText(ToQ(m_model.ClassName), Qt::MatchExactly));
    // Dust and both choices have to be set before Recalculate, which reads them back from the
    // controls into the model.
    m_dust->setText(ToQ(m_model.Dust));
    SetFixedFont(IdReport);
    for (QComboBox* combo : {m_class, m_weight}) {
        connect(combo, &QComboBox::activated, this, [this] {
            Recalculate();
            SetModified();
        });
    }
    ShowStoneRows();
    Recalculate();
    return true;
}

bool CWBS2PropPage1::eventFilter(QObject* watched, QEvent* event)
{
    // The page installs this filter on the stone fields and the dust field, and LeaveField tells
    // them apart.
    if (event->type() == QEvent::FocusOut)
        LeaveField(watched);
    return CqlPropertyPage::eventFilter(watched, event);
}

void CWBS2PropPage1::LeaveField(QObject* field)
{
    if (field == m_dust) {
        TakeDust();
        m_model.NormaliseDust();
        m_dust->setText(ToQ(m_model.Dust));
    } else {
        // Leaving any stone field normalises all visible rows, not just its own.
        NormaliseRows();
    }
    Recalculate();
}

void CWBS2PropPage1::ShowStoneRows()
{
    for (int i = 0; i < kVisibleRows; ++i) {
        const int stone = m_rowOffset + i;
        // Stones are counted from 0 in the model and from 1 on the page: at offset 0 the first row
        // shows stone 0 as 1.
        m_numbers[i]->setText(QString::number(stone + 1));
        m_rows[0][i]->setText(ToQ(m_model.Mass[stone]));
        m_rows[1][i]->setText(ToQ(m_model.Length[stone]));
        m_rows[2][i]->setText(ToQ(m_model.Thickness[stone]));
    }
    m_up->setEnabled(m_rowOffset != 0);
    m_down->setEnabled(m_rowOffset < kLastOffset);
}

bool CWBS2PropPage1::ReadRows()
{
    bool taken = true;
    // A refused field keeps its value in the model and makes the result false, but the remaining
    // fields are still read.
    for (int i = 0; i < kVisibleRows; ++i) {
        const int stone = m_rowOffset + i;
        std::string* values[3] = {&m_model.Mass[stone], &m_model.Length[stone], &m_model.Thickness[stone]};
        for (int c = 0; c < 3; ++c) {
            if (CTypedNumberField::Take(m_rows[c][i]))
                *values[c] = FromQ(m_rows[c][i]->text());
            else
                taken = false;
        }
    }
    return taken;
}

void CWBS2PropPage1::TurnRows(int by)
{
    // A refused stone keeps its rows in view, so that the user sees the value that stays (its
    // refusal may still wait for the click on the button).
    if (!CCommandStart::Take(window(), [this] { return NormaliseRows(); }))
        return;
    // The offset moves only after the rows are read, because ReadRows finds each stone by it;
    // moved earlier, the visible texts would go to the wrong stones. The clamp cuts a step past
    // either end: at offset 0, a step of -kVisibleRows leaves 0.
    m_rowOffset = std::clamp(m_rowOffset + by, 0, kLastOffset);
    ShowStoneRows();
}

bool CWBS2PropPage1::NormaliseRows()
{
    // The result says only whether each text was taken; rows are normalised and written back
    // either way, so a refused text gives way to the model's value.
    const bool taken = ReadRows();
    for (int i = 0; i < kVisibleRows; ++i) {
        const int stone = m_rowOffset + i;
        m_model.NormaliseStone(stone);
        m_rows[0][i]->setText(ToQ(m_model.Mass[stone]));
        m_rows[1][i]->setText(ToQ(m_model.Length[stone]));
        m_rows[2][i]->setText(ToQ(m_model.Thickness[stone]));
    }
    return taken;
}

void CWBS2PropPage1::ReadSelections()
{
    m_model.ClassName = m_class->currentIndex() < 0 ? std::string() : FromQ(m_class->currentText());
    m_model.WeightClass = m_weight->currentIndex();
    TakeDust();
}

void CWBS2PropPage1::TakeDust()
{
    // A refused dust leaves the model's value as it was; the text in the field is rewritten by
    // LeaveField, not here.
    if (CTypedNumberField::Take(m_dust))
        m_model.Dust = FromQ(m_dust->text());
}

void CWBS2PropPage1::ShowResults()
{
    QString report = ToQ(m_model.ReportText);
    // toPlainText returns plain \n line ends, so a report with \r\n would differ on each
    // comparison and be set again, which resets the cursor and the scroll position.
    report.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (m_report->toPlainText() != report)
        m_report->setPlainText(report);
    for (int r = 0; r < WbsMassModel::kListRows; ++r) {
        for (int c = 0; c < 5; ++c)
            m_list->SetCell(r, c, m_model.List[r][c]);
    }
}

void CWBS2PropPage1::Recalculate()
{
    // Only the choices and the dust are read here; a caller that has changed stone texts has to
    // read the rows first, as LeaveField does through NormaliseRows.
    ReadSelections();
    m_model.Recalculate();
    ShowResults();
}

// Only a focused line edit inside this page is treated as left; focus elsewhere, or on a list or
// button, holds no typed text to take.
void CWBS2PropPage1::SaveValueText()
{
    // The view-only program never writes the field.
    if (!UiContext::Current().EditGranted())
        return;
    // A field still being typed in is taken as leaving it would; the other rows are stored as
    // they stand.
    if (QWidget* focus = QApplication::focusWidget(); focus && isAncestorOf(focus) && qobject_cast<QLineEdit*>(focus))
        LeaveField(focus);
    // Refused fields do not stop the save; the values the model still holds are stored. Rows out
    // of view were read before TurnRows moved on.
    ReadRows();
    ReadSelections();
    m_model.SaveValueText();
    ShowResults();
}

bool CWBS2PropPage1::OnKillActive()
{
    SaveValueText();
    return CqlPropertyPage::OnKillActive();
}

bool CWBS2PropPage1::OnApply()
{
    // The result is true even when a field was refused, or when editing is not granted and nothing
    // was saved.
    SaveValueText();
    return true;
}
