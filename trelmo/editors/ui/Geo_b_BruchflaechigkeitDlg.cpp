/*
 * Builds the crushed-surfaces form from id tables and column numbers, then adapts it to the
 * calculation mode. The constructor creates all ten rows and fifteen columns once and hands each
 * edit a pointer to the model string it stands for; ApplyMode afterwards shows, hides and enables
 * them and never creates any. A new mode runs through ChangeMode: read the controls, perhaps clear
 * old rows, set the mode, ApplyMode, ToControls, Recalculate. ShowEvaluation turns the model's
 * verdicts into colours.
 */
#include "trelmo/editors/ui/Geo_b_BruchflaechigkeitDlg.h"

#include "common/NumberText.h"
#include "common/SizeText.h"
#include "common/Translate.h"
#include "common/platform/MessageBoxHandler.h"
#include "common/ui/ControlIds.h"
#include "common/ui/DialogTools.h"
#include "common/ui/Label.h"
#include "trelmo/editors/BruchflaechigkeitModel.h"
#include "trelmo/editors/EditorTextIds.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {
using Model = BruchflaechigkeitModel;

// Row 0 ids of the columns whose ids do not simply count up by row.
const int kM1[10] = {1040, 1047, 1054, 1061, 1068, 1075, 2006, 1103, 1077, 2083};
// Indexed by grid row; the ids have no regular step, so they can only be looked up. CellId(2, 3)
// gives 1062.
const int kMtc[10] = {1041, 1048, 1055, 1062, 1069, 1076, 1083, 1108, 1079, 1084};
const int kMpc[10] = {1042, 1050, 1057, 1064, 1071, 1078, 1085, 1109, 1081, 1089};
const int kMop[10] = {1043, 1052, 1059, 1066, 1073, 1080, 1087, 1110, 1082, 1086};
const int kMtr[10] = {1091, 2040, 1112, 1115, 1118, 1121, 1124, 1127, 1122, 1123};
// First id of the columns that count up by one per row (0 where the table above applies).
const int kFirst[15] = {2500, 0, 0, 2310, 0, 2320, 0, 2331, 0, 2341, 2351, 2362, 2100, 2200, 2300};
const char* const kHeads[15] = {"Kornklasse",
                                "Menge aus\nder Sieblinie [g]",
                                "vollst. gebr.\n> 90 % [g]",
                                "[M.-%]",
                                "tw. gebr.\n50-90 % [g]",
                                "[M.-%]",
                                "sonstige\n10-50 % [g]",
                                "[M.-%]",
                                "vollst. gerundet\n< 10 % [g]",
                                "[M.-%]",
                                "C 10-100 %\ngebr. Oberfl.",
                                "C > 50 %\ngebr. Oberfl.",
                                "Summe\n[g]",
                                "Eingeengte Masse\nEinwaage [g]",
                                "Abweich.\n[%]"};
// Runs in parallel with kTotalColumns and the totals array in the constructor, so all three must
// keep one order. Index 4 is id 1706 in column 8 for TotMtr.
const int kTotalIds[7] = {1638, 1703, 1704, 1705, 1706, 1707, 1708};
const int kTotalColumns[7] = {1, 2, 4, 6, 8, 12, 13};
// Block order: > 50 %, Ctc, Cc, Co, Ctr.
const int kRequirementIds[Model::kBlocks] = {1265, 1284, 1287, 1290, 1262};
const int kStatusIds[Model::kBlocks] = {1266, 1291, 1288, 1285, 1268};
const char* const kBlockNames[Model::kBlocks] = {"C > 50 %", "Ctc", "Cc", "Co", "Ctr"};

// Translates a grid column into the row's own string, not a copy, so the pointer holds only as
// long as the row stays in place. Column 0 has no field here, since its text comes from
// m_classTexts.
std::string* Member(Model::Row& row, int column)
{
    switch (column) {
    case 1:
        return &row.M1;
    case 2:
        return &row.Mtc;
    case 3:
        return &row.PctTc;
    case 4:
        return &row.Mpc;
    case 5:
        return &row.PctPc;
    case 6:
        return &row.Mop;
    case 7:
        return &row.PctOp;
    case 8:
        return &row.Mtr;
    case 9:
        return &row.PctTr;
    case 10:
        return &row.C10;
    case 11:
        return &row.C50;
    case 12:
        return &row.MXX;
    case 13:
        return &row.Einwaage;
    case 14:
        return &row.Dev;
    default:
        return nullptr;
    }
}

// The typed columns are the masses and the Einwaage; percentages, C values, sum and deviation are
// results. The split is the same in each mode.
bool IsInputColumn(int column)
{
    return column == 1 || column == 2 || column == 4 || column == 6 || column == 8 || column == 13;
}
} // namespace

// Looks irregular columns up in their tables and computes the others from kFirst, so CellId(3, 4)
// is 2310 + 4 = 2314. Neither argument is checked: column must be 0 to 14 and row 0 to 9.
int CGeo_b_BruchflaechigkeitDlg::CellId(int column, int row)
{
    switch (column) {
    case 1:
        return kM1[row];
    case 2:
        return kMtc[row];
    case 4:
        return kMpc[row];
    case 6:
        return kMop[row];
    case 8:
        return kMtr[row];
    default:
        // The ranges leave room for exactly ten rows. Column 14 ends at 2309 and column 3 starts
        // at 2310, so an eleventh row would give two cells the same id; column 0 would run into
        // the class combo's 2510.
        return kFirst[column] + row;
    }
}

int CGeo_b_BruchflaechigkeitDlg::StatusLabelId(int block)
{
    return kStatusIds[block];
}

CGeo_b_BruchflaechigkeitDlg::CGeo_b_BruchflaechigkeitDlg(BruchflaechigkeitModel& model, QWidget* parent)
    : CEditorDlg(kTemplateId, model, parent), m_crushed(model)
{
    auto* top = new QHBoxLayout;
    top->addWidget(MakeLabel(3200, QString::fromUtf8("Berechnung:")));
    m_mode = new QComboBox(this);
    ControlIds::Set(m_mode, IdModeCombo);
    const std::string modes =
        TranslatedText(kTextCrushedModes, "mit mehreren Kornklassen\nmit einer Kornklasse\nAlte Berechnungsmethode");
    // The translated text carries the three mode names as lines in the order of modeData. A
    // translation with fewer lines leaves an empty entry instead of reading past the list.
    const QStringList names = ToQ(modes).split(QLatin1Char('\n'));
    // Entry 0 stands for mode 2 and entry 2 for mode 0, so position and mode differ. Select with
    // findData and read with itemData, never by index.
    const int modeData[3] = {2, 1, 0};
    for (int i = 0; i < 3; ++i)
        m_mode->addItem(i < names.size() ? names[i] : QString(), modeData[i]);
    top->addWidget(m_mode);
    top->addStretch(1);

    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(2);
    for (int c = 0; c < 15; ++c) {
        m_heads[c] = MakeLabel(3210 + c, QString::fromUtf8(kHeads[c]));
        m_heads[c]->setAlignment(Qt::AlignCenter);
        grid->addWidget(m_heads[c], 0, c);
    }
    // Shares grid position (1, 0) with the class text of the first row; ApplyMode makes sure that
    // only one of the two is visible.
    m_class = new QComboBox(this);
    ControlIds::Set(m_class, IdClassCombo);
    grid->addWidget(m_class, 1, 0);
    for (int r = 0; r < Model::kRows; ++r) {
        // Bound to the dialog's m_classTexts rather than to the model. ApplyMode fills these
        // strings, so a ToControls has to follow before a new text can appear.
        QLineEdit* text = MakeEdit(CellId(0, r), &m_classTexts[r], EditKind::Result);
        m_cells[r][0] = text;
        grid->addWidget(text, r + 1, 0);
        for (int c = 1; c < 15; ++c) {
            QLineEdit* edit =
                MakeEdit(CellId(c, r), Member(model.Rows[r], c), IsInputColumn(c) ? EditKind::Input : EditKind::Result);
            edit->setFixedWidth(64);
            m_cells[r][c] = edit;
            grid->addWidget(edit, r + 1, c);
        }
    }
    grid->addWidget(MakeLabel(3230, QString::fromUtf8("Summe:")), Model::kRows + 1, 0);
    // Same order as kTotalIds and kTotalColumns; ApplyMode also relies on index 0 being M1 and
    // index 6 the Einwaage.
    std::string* totals[7] = {&model.TotM1,  &model.TotMtc, &model.TotMpc,     &model.TotMop,
                              &model.TotMtr, &model.TotMXX, &model.TotEinwaage};
    for (int t = 0; t < 7; ++t) {
        m_totals[t] = MakeEdit(kTotalIds[t], totals[t], EditKind::Result);
        grid->addWidget(m_totals[t], Model::kRows + 1, kTotalColumns[t]);
    }
    m_resultLabel = MakeLabel(IdResultLabel, QString());
    grid->addWidget(m_resultLabel, Model::kRows + 2, 0, 1, 2);
    // The ids are computed as IdCtc + k, so this order must match the consecutive enum values: k =
    // 2 gives 2402, which is IdCo, in column 7.
    std::string* results[6] = {&model.Ctc, &model.Cc, &model.Co, &model.Ctr, &model.C10, &model.C50};
    const int resultColumns[6] = {3, 5, 7, 9, 10, 11};
    for (int k = 0; k < 6; ++k)
        grid->addWidget(MakeEdit(IdCtc + k, results[k], EditKind::Result), Model::kRows + 2, resultColumns[k]);

    auto* blocks = new QHBoxLayout;
    for (int b = 0; b < Model::kBlocks; ++b) {
        auto* block = new QGridLayout;
        block->addWidget(new QLabel(QString::fromUtf8(kBlockNames[b]), this), 0, 0, 1, 2);
        // The requirement is formatted once, here. The edit is not bound to the model, so a later
        // change of the value would not show.
        auto* requirement = new QLineEdit(ToQ(FormatRequirementValue(model.Blocks[b].Requirement, 1)), this);
        ControlIds::Set(requirement, kRequirementIds[b]);
        requirement->setReadOnly(true);
        requirement->setFocusPolicy(Qt::NoFocus);
        block->addWidget(requirement, 1, 0);
        m_blockLabels[b] = new CLabel(this);
        ControlIds::Set(m_blockLabels[b], kStatusIds[b]);
        m_blockLabels[b]->SetSunken(true);
        m_blockLabels[b]->setFixedSize(32, 22);
        block->addWidget(m_blockLabels[b], 1, 1);
        blocks->addLayout(block);
    }
    m_warning = MakeLabel(IdDeviationWarning,
                          QString::fromUtf8("Überschreitung des Sollwertes >= 1 % Prüfung muss wiederholt werden"));
    m_warning->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(grid);
    layout->addWidget(m_warning);
    layout->addLayout(blocks);
    layout->addLayout(MakeOkCancelRow());

    // The activated signal comes from the user's choice only, so setting the index in code, here
    // or in ChangeMode, does not start a mode change.
    m_mode->setCurrentIndex(m_mode->findData(model.Mode));
    connect(m_mode, qOverload<int>(&QComboBox::activated), this,
            [this](int index) { ChangeMode(m_mode->itemData(index).toInt()); });
}

void CGeo_b_BruchflaechigkeitDlg::ChangeMode(int mode)
{
    // Brings typed values into the model first; the ToControls below would otherwise overwrite
    // them with older ones.
    FromControls();
    const int old = m_crushed.Mode;
    // Asks only when entering mode 1 from another mode with inputs that would be lost. Going from
    // 2 to 1 with values in the second row asks; choosing 1 again does not.
    if (mode == 1 && old != 1 && m_crushed.HasInputsBeyondFirstRow()) {
        const std::string question = TranslatedText(kTextCrushedClearQuestion, "Alte Eingabefelder löschen ?\n");
        if (ShowMessage(question, "qalo", MsgYesNo | MsgIconQuestion) != MsgResult::Yes) {
            // The combo already shows the new choice, so it is set back to the mode the model
            // still has.
            m_mode->setCurrentIndex(m_mode->findData(old));
            return;
        }
        m_crushed.ClearForOneClass();
    }
    // The mode has to be set before ApplyMode, which reads it from the model. ToControls comes
    // after that, because ApplyMode refills the class list and loses its selection.
    m_crushed.Mode = mode;
    ApplyMode();
    ToControls();
    Recalculate();
}

// Fits the fixed grid to the model's mode and row count. Mode 2 shows all columns, mode 1 hides
// the Einwaage (13), and mode 0 also hides M1 (1) and the deviation (14). Rows beyond the row
// count are disabled, not hidden.
void CGeo_b_BruchflaechigkeitDlg::ApplyMode()
{
    const int mode = m_crushed.Mode;
    const int rows = m_crushed.RowCount();
    setWindowTitle(ToQ(m_crushed.Caption()));
    m_class->clear();
    // A class shows in the window's decimal mark when pordex wrote it; the record keeps it as stored.
    for (const std::string& name : m_crushed.ClassList)
        m_class->addItem(ToQ(StoredSizeText(name)), ToQ(name));
    for (int r = 0; r < Model::kRows; ++r) {
        m_classTexts[r] =
            r < static_cast<int>(m_crushed.ClassList.size()) ? StoredSizeText(m_crushed.ClassList[r]) : std::string();
        const bool used = r < rows;
        for (int c = 0; c < 15; ++c) {
            QWidget* cell = m_cells[r][c];
            bool shown = true;
            if (c == 1 || c == 14)
                shown = mode != 0;
            if (c == 13)
                shown = mode == 2;
            cell->setVisible(shown);
            bool enabled = used;
            if (c == 1)
                enabled = used && mode != 0;
            cell->setEnabled(enabled);
        }
    }
    // With a single class the user picks it from the combo; with several, the texts list them.
    // This must follow the loop, which has just made the text cell of row 0 visible again.
    const bool comboInstead = mode == 1 || rows == 1;
    m_class->setVisible(comboInstead);
    m_cells[0][0]->setVisible(!comboInstead);
    m_heads[1]->setVisible(mode != 0);
    m_heads[13]->setVisible(mode == 2);
    m_heads[14]->setVisible(mode != 0);
    // Totals 0 and 6 belong to columns 1 and 13 and must appear and vanish with them.
    m_totals[0]->setVisible(mode != 0);
    m_totals[6]->setVisible(mode == 2);
    m_resultLabel->setText(ToQ(rows == 1 ? TranslatedText(kTextCrushedOneRowResult, "Ergebnis ganzzahlig gerundet:")
                                         : TranslatedText(kTextCrushedMeanResult, "Gemittelte, gewichtete Werte:")));
}

void CGeo_b_BruchflaechigkeitDlg::ToControls()
{
    CEditorDlg::ToControls();
    // Searches the stored spelling kept as item data, as the visible text may use another decimal
    // mark. An unknown class leaves the combo's selection as it is.
    const int index = m_class->findData(ToQ(m_crushed.ChosenClass));
    if (index >= 0)
        m_class->setCurrentIndex(index);
}

void CGeo_b_BruchflaechigkeitDlg::FromControls()
{
    CEditorDlg::FromControls();
    // An empty list has no current item; without this check the chosen class would be overwritten
    // with an empty text.
    if (m_class->count() > 0)
        m_crushed.ChosenClass = m_class->currentData().toString().toStdString();
}

void CGeo_b_BruchflaechigkeitDlg::ShowEvaluation()
{
    for (int b = 0; b < Model::kBlocks; ++b) {
        const int evaluation = m_crushed.Blocks[b].Evaluation;
        // Any value other than met or not met shows as neutral, so a block without a verdict is
        // neither green nor red.
        m_blockLabels[b]->SetStatus(evaluation == EvalMet          ? LabelLight::Green
                                        : evaluation == EvalNotMet ? LabelLight::Red
                                                                   : LabelLight::Neutral);
        m_blockLabels[b]->update();
    }
    for (int r = 0; r < Model::kRows; ++r) {
        const QString style =
            m_crushed.Rows[r].DeviationOut ? QStringLiteral("background-color: rgb(255, 0, 0);") : QString();
        // Setting a style sheet makes Qt restyle the widget, so it is done only when the colour
        // really changes.
        if (m_cells[r][14]->styleSheet() != style)
            m_cells[r][14]->setStyleSheet(style);
    }
    m_warning->setVisible(m_crushed.DeviationWarning);
}
