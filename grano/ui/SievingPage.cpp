/*
 * Builds and runs the table page that both kinds of sieving share. A derived constructor calls
 * BuildPage, may add widgets to the side column it returns, and ends with AddNotes. A finished
 * edit runs ComputeFromFields: fields into the model, computation, Refresh, then the Computed
 * signal. Widgets exist for kRows sieves from the start; the model's RowCount decides how many
 * show, and the model's entry at that index holds the sum. TakeEditedField brings in typed input
 * that is still waiting when a command starts.
 */
#include "grano/ui/SievingPage.h"

#include "common/MendTextIds.h"
#include "common/Translate.h"
#include "common/ui/ControlIds.h"
#include "common/ui/DialogTools.h"
#include "common/ui/Label.h"
#include "common/ui/CommandStart.h"
#include "common/ui/TypedNumberField.h"
#include "grano/SievingPageModel.h"
#include "grano/ValuesPageModel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The ids of the sieve labels, one for each row. The gap at 1024 and 1025 belongs to the sample
// mass and the loss of the dry page.
const int kSieveIds[CSievingPage::kRows] = {1021, 1022, 1023, 1026, 1027, 1028, 1029, 1030, 1031, 1032,
                                            1033, 1034, 1035, 1036, 1037, 1038, 1039, 1040, 1041, 1042};

QLabel* Head(QWidget* parent, int id, const QString& text)
{
    auto* label = new QLabel(text, parent);
    ControlIds::Set(label, id);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    return label;
}

} // namespace

// No widget is made here, since the columns depend on the derived page. Refresh and the other
// methods that use the table need BuildPage to have run.
CSievingPage::CSievingPage(int templateId, SievingPageModel& model, QWidget* parent)
    : CqlPropertyPage(templateId, parent), m_model(model)
{
}

QLineEdit* CSievingPage::MakeInput(int id)
{
    auto* edit = new QLineEdit(this);
    ControlIds::Set(edit, id);
    edit->setAlignment(Qt::AlignRight);
    edit->setFixedWidth(80);
    CTypedNumberField::Attach(edit);
    // Qt sends editingFinished on Enter or when the field loses the focus, so the page computes
    // once for each finished entry and not at each key. The returned bool is of no use to the
    // signal; TakeFields is where it counts.
    connect(edit, &QLineEdit::editingFinished, this, &CSievingPage::ComputeFromFields);
    return edit;
}

QLineEdit* CSievingPage::MakeOutput(int id)
{
    auto* edit = new QLineEdit(this);
    ControlIds::Set(edit, id);
    edit->setAlignment(Qt::AlignRight);
    edit->setReadOnly(true);
    // Without focus the results are skipped by the Tab key, which goes from one input to the next.
    edit->setFocusPolicy(Qt::NoFocus);
    edit->setFixedWidth(70);
    QPalette pal = edit->palette();
    pal.setColor(QPalette::Base, palette().color(QPalette::Window));
    edit->setPalette(pal);
    return edit;
}

QVBoxLayout* CSievingPage::BuildPage(const std::vector<ResultColumn>& columns, const std::vector<MassRow>& masses)
{
    // The sample's masses come first, above the sieves: they are weighed before the sieving.
    auto* massGrid = new QGridLayout;
    int r = 0;
    for (const MassRow& row : masses) {
        auto* label = new QLabel(QString::fromUtf8(row.label), this);
        ControlIds::Set(label, row.labelId);
        massGrid->addWidget(label, r, 0);
        massGrid->addWidget(row.input ? MakeInput(row.id) : MakeOutput(row.id), r, 1);
        ++r;
    }
    massGrid->setColumnStretch(2, 1);

    auto* body = new QHBoxLayout;
    auto* table = new QVBoxLayout;
    table->addLayout(BuildTable(columns));
    table->addStretch();
    body->addLayout(table);
    auto* side = new QVBoxLayout;
    body->addSpacing(16);
    body->addLayout(side);
    body->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(massGrid);
    layout->addSpacing(8);
    layout->addLayout(body, 1);
    return side;
}

// Has to be the last addition to the side column: it ends with a stretch, and a widget added later
// would be pushed to the bottom.
void CSievingPage::AddNotes(QVBoxLayout* side)
{
    side->addSpacing(12);
    side->addWidget(BuildNotes());
    side->addStretch();
}

QGridLayout* CSievingPage::BuildTable(const std::vector<ResultColumn>& columns)
{
    auto* grid = new QGridLayout;
    // Kept because Refresh moves the sum row within this grid, and the dry page moves its loss
    // label there.
    m_grid = grid;
    grid->setVerticalSpacing(1);
    grid->setHorizontalSpacing(6);
    grid->addWidget(Head(this, 3000, QStringLiteral("Sieb\n[mm]")), 0, 0);
    grid->addWidget(Head(this, 3001, QStringLiteral("Rückstand\n[g]")), 0, 1);
    for (std::size_t c = 0; c < columns.size(); ++c)
        grid->addWidget(Head(this, columns[c].headId, QString::fromUtf8(columns[c].head)), 0, static_cast<int>(c) + 2);
    // Makes one set of kRows cells for each column; the loop below then fills them by index.
    m_results.assign(columns.size(), {});
    for (int r = 0; r < kRows; ++r) {
        m_sieves[static_cast<std::size_t>(r)] = new QLabel(this);
        ControlIds::Set(m_sieves[static_cast<std::size_t>(r)], kSieveIds[r]);
        m_sieves[static_cast<std::size_t>(r)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(m_sieves[static_cast<std::size_t>(r)], r + 1, 0);
        // The mass fields have the ids from 1000 upwards, so row 5 is 1005; UpdateEntryEnabling
        // finds them by the same sum.
        m_masses[static_cast<std::size_t>(r)] = MakeInput(1000 + r);
        grid->addWidget(m_masses[static_cast<std::size_t>(r)], r + 1, 1);
        for (std::size_t c = 0; c < columns.size(); ++c) {
            QLineEdit* cell = MakeOutput(columns[c].ids[static_cast<std::size_t>(r)]);
            m_results[c][static_cast<std::size_t>(r)] = cell;
            // Grid columns 0 and 1 hold sieve and mass and grid row 0 the heads: result column 0
            // of sieve 0 goes to row 1, column 2.
            grid->addWidget(cell, r + 1, static_cast<int>(c) + 2);
        }
    }
    // The sum row follows the last row in use, whatever the tower's length.
    m_sumLabel = new QLabel(this);
    m_sumLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont bold = m_sumLabel->font();
    bold.setBold(true);
    m_sumLabel->setFont(bold);
    // The sum cells are not placed yet: their grid row depends on RowCount, and Refresh puts them
    // there. They are reached by pointer and so need no id.
    m_sumMass = MakeOutput(ControlIds::None);
    m_sumMass->setFixedWidth(80);
    m_sumMass->setFont(bold);
    m_sumCells.clear();
    for (std::size_t c = 0; c < columns.size(); ++c) {
        m_sumCells.push_back(MakeOutput(ControlIds::None));
        m_sumCells.back()->setFont(bold);
    }
    return grid;
}

QWidget* CSievingPage::BuildNotes()
{
    auto* box = new QWidget(this);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* kRow = new QGridLayout;
    auto* kLabel = new QLabel(QStringLiteral("Körnungsziffer k [M.-%]:"), box);
    ControlIds::Set(kLabel, 1064);
    kRow->addWidget(kLabel, 0, 0);
    kRow->addWidget(MakeOutput(1306), 0, 1);
    layout->addLayout(kRow);
    // A note starts hidden and is later shown by its id: 1118 and 1119 in Refresh, 1066 in
    // ShowRequirementCounts.
    auto addNote = [&](int id, const QString& text, const QColor& colour) {
        auto* note = new QLabel(text, box);
        ControlIds::Set(note, id);
        note->setWordWrap(true);
        QPalette pal = note->palette();
        pal.setColor(QPalette::WindowText, colour);
        note->setPalette(pal);
        note->hide();
        layout->addWidget(note);
    };
    addNote(1118, QStringLiteral("Fehlende Siebe wurden logisch berücksichtigt."), Qt::black);
    addNote(1119, QStringLiteral("k wird aufgrund fehlender Siebe nicht berechnet !"), QColor(191, 0, 0));

    // Met and failed requirements of the last evaluation, each beside its light.
    auto* counts = new QGridLayout;
    auto* metMark = new CLabel(box);
    ControlIds::Set(metMark, 1062);
    metMark->SetStatus(LabelLight::Green);
    auto* notMetMark = new CLabel(box);
    ControlIds::Set(notMetMark, 1063);
    notMetMark->SetStatus(LabelLight::Red);
    for (CLabel* mark : {metMark, notMetMark})
        mark->setFixedSize(32, 22);
    counts->addWidget(metMark, 0, 0);
    counts->addWidget(MakeOutput(1056), 0, 1);
    counts->addWidget(notMetMark, 1, 0);
    counts->addWidget(MakeOutput(1057), 1, 1);
    counts->setColumnStretch(2, 1);
    layout->addLayout(counts);
    addNote(1066, QStringLiteral("Korngrößenverteilung schneidet Grenzsieblinie!"), QColor(191, 0, 0));

    m_alkaliNote = new CLabel(box);
    m_alkaliNote->SetText(
        QStringLiteral("Alkali-Prüfung nötig, da mindestens eine der Alkali-Fraktionen einen Anteil >= 10% hat."));
    ControlIds::Set(m_alkaliNote, 1092);
    m_alkaliNote->SetBkColor(QColor(0, 255, 255)).SetTextColor(Qt::black);
    m_alkaliNote->setWordWrap(true);
    m_alkaliNote->hide();
    layout->addWidget(m_alkaliNote);

    auto* cumulative = new QLabel(QStringLiteral("Eingabe als Summenrückstände"), box);
    ControlIds::Set(cumulative, 1083);
    cumulative->hide();
    layout->addWidget(cumulative);

    m_fourColumns = new QPushButton(QStringLiteral("Eingabe mit 4 Spalten"), box);
    ControlIds::Set(m_fourColumns, 1310);
    m_fourColumns->hide();
    connect(m_fourColumns, &QPushButton::clicked, this, &CSievingPage::FourColumnsRequested);
    layout->addWidget(m_fourColumns);

    layout->addStretch();
    return box;
}

// Gives null outside the table. The limit is kRows, not RowCount, so the field of a hidden row is
// returned as well.
QLineEdit* CSievingPage::MassField(int row) const
{
    return row >= 0 && row < kRows ? m_masses[static_cast<std::size_t>(row)] : nullptr;
}

QString CSievingPage::CellText(int column, int row) const
{
    // The sum row is tested before the range, since in a full tower its number equals kRows. With
    // 8 sieves row 8 gives the sum and row 9 the empty text of a hidden row. Column 0 is the mass,
    // and result columns count from 1; the caller has to pass an existing column.
    if (row == m_model.RowCount)
        return column == 0 ? m_sumMass->text() : m_sumCells[static_cast<std::size_t>(column - 1)]->text();
    if (row < 0 || row >= kRows)
        return QString();
    if (column == 0)
        return m_masses[static_cast<std::size_t>(row)]->text();
    return m_results[static_cast<std::size_t>(column - 1)][static_cast<std::size_t>(row)]->text();
}

void CSievingPage::SetText(int id, const std::string& text)
{
    SetDlgItemText(this, id, text);
}

bool CSievingPage::PullFields()
{
    bool taken = true;
    // Reads the rows in use. A refused field leaves the model's mass as it was while the others
    // are still taken, and false tells that at least one was refused.
    for (int r = 0; r < m_model.RowCount; ++r) {
        std::string& mass = m_model.Masses[static_cast<std::size_t>(r)];
        QLineEdit* edit = m_masses[static_cast<std::size_t>(r)];
        if (CTypedNumberField::Take(edit))
            mass = FromQ(edit->text());
        else
            taken = false;
    }
    return taken;
}

bool CSievingPage::ComputeFromFields()
{
    // Outside its mode the page reads and computes nothing, and true keeps it from holding up a
    // command.
    if (!m_model.IsModePage())
        return true;
    const bool taken = PullFields();
    // Cleared on each field, refused ones included, and before Refresh and Computed. Otherwise
    // HasPendingInput would report the same input again and cause a second computation.
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        edit->setModified(false);
    // Computes after a refusal too, with the mass last accepted. If 120 is stored and a new text
    // is refused, the page computes with 120, and Refresh writes 120 back into the field.
    m_model.ComputeSieving();
    Refresh();
    emit Computed();
    return taken;
}

// Qt marks a field as modified when the user edits it, and setText clears the mark, so values
// written by Refresh do not count as input.
bool CSievingPage::HasPendingInput() const
{
    for (const QLineEdit* edit : findChildren<QLineEdit*>()) {
        if (edit->isModified() && !edit->isReadOnly())
            return true;
    }
    return false;
}

bool CSievingPage::TakeEditedField()
{
    return CCommandStart::Take(window(), [this] { return TakeFields(); });
}

// True lets the command go on. The tests run from left to right, so the computation starts only on
// the page of the current mode and only with input waiting; its result is false when a field was
// refused.
bool CSievingPage::TakeFields()
{
    return !m_model.IsModePage() || !HasPendingInput() || ComputeFromFields();
}

void CSievingPage::UpdateEntryEnabling()
{
    // Covers hidden rows as well, so IsMassEditable has to give an answer for rows from RowCount
    // up to kRows - 1.
    for (int r = 0; r < kRows; ++r)
        SetDlgItemReadOnly(this, 1000 + r, !m_model.IsMassEditable(r));
    m_fourColumns->setEnabled(m_model.IsEntryAllowed());
}

void CSievingPage::Refresh()
{
    const int rows = m_model.RowCount;
    for (int r = 0; r < kRows; ++r) {
        const std::size_t row = static_cast<std::size_t>(r);
        const bool used = r < rows;
        m_sieves[row]->setText(used ? ToQ(m_model.SieveTexts[row]) : QString());
        m_masses[row]->setText(used ? ToQ(m_model.Masses[row]) : QString());
        m_sieves[row]->setVisible(used);
        m_masses[row]->setVisible(used);
        for (auto& column : m_results)
            column[row]->setVisible(used);
    }
    // The sum row moves up under the last row in use.
    std::vector<QWidget*> sumRow{m_sumLabel, m_sumMass};
    sumRow.insert(sumRow.end(), m_sumCells.begin(), m_sumCells.end());
    for (std::size_t c = 0; c < sumRow.size(); ++c) {
        m_grid->removeWidget(sumRow[c]);
        // Below the heads in grid row 0, 8 sieves fill rows 1 to 8 and the sum goes to row 9. The
        // hidden widgets of the next sieve share that place and take no room.
        m_grid->addWidget(sumRow[c], rows + 1, static_cast<int>(c));
    }
    const std::string& sum = m_model.SieveTexts[static_cast<std::size_t>(rows)];
    // The model's German text tells which sum is meant. It is compared literally, so a changed
    // wording in the model would also need a change here to keep the M2 caption.
    m_sumLabel->setText(ToQ(sum == "Summe M2:" ? TranslatedText(kTextSumM2, sum) : TranslatedText(kTextSum, sum)));
    m_sumMass->setText(ToQ(m_model.Masses[static_cast<std::size_t>(rows)]));
    SetText(1306, m_model.KText);
    ShowItem(1118, m_model.MissingSievesNote);
    ShowItem(1119, m_model.KNotComputed);
    m_alkaliNote->setVisible(m_model.AlkaliNote);
    // The derived page fills its columns here, after the rows were shown or hidden. The locks
    // follow last, from the same state of the model.
    ShowResults();
    UpdateEntryEnabling();
}

// These numbers come from the model of the values page, not from this page's own. Refresh leaves
// them alone, so this has to be called again after each new evaluation.
void CSievingPage::ShowRequirementCounts(const ValuesPageModel& values)
{
    SetText(1056, values.MetCountText());
    SetText(1057, values.NotMetCountText());
    // No green light beside a sieving that was not evaluated.
    ShowItem(1062, !values.MetCountText().empty());
    ShowItem(1066, values.CrossesLimitCurve());
    // The number of failed requirements and its red light go together: at zero both are hidden,
    // whatever text the field holds.
    ShowItem(1057, values.NotMetCount() > 0);
    ShowItem(1063, values.NotMetCount() > 0);
}
