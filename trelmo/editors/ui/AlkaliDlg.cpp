/*
 * Builds the entry sheet for AlkaliModel and moves values between it and the model. The
 * constructor ties line edits to model strings through MakeEdit, while the matrix marks and the
 * two grain group combos are carried by hand in ToControls and FromControls. ShowEvaluation
 * colours missing cells and shows the verdict. The event filter catches the copy and paste keys,
 * which exchange the cells with the clipboard through the model.
 */
#include "trelmo/editors/ui/AlkaliDlg.h"

#include "common/ui/ControlIds.h"
#include "common/ui/DialogTools.h"
#include "trelmo/editors/AlkaliModel.h"
#include "trelmo/editors/EditorFlags.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

namespace {
// The position is the row index of AlkaliModel::Cells, so the order here must follow the model's
// rows.
const char* const kRowLabels[AlkaliModel::kRows] = {
    "Einwaage [g]",
    "alkaliunempf. Bestandteile [g]",
    "alkaliunempf. Bestandteile [M.-%]",
    "Flint [g]",
    "Flint [M.-%]",
    "Opalsandstein und fragl. Bestandt. [g]",
    "Opalsandstein und fragl. Bestandt. [M.-%]",
    "Flint trocken [g]",
    "Flint nass an Luft [g]",
    "Flint unter Wasser [g]",
    "Flintvolumen [cm³]",
    "Flintrohdichte [kg/m³]",
    "Reaktionsfähiger Flint [M.-%]",
    "Einwaage NaOH-Test [g]",
    "Masse nach NaOH-Test [g]",
    "Opalsandstein [g]",
    "Opalsandstein [M.-%]",
    "Erweichte Körner [g]",
    "Erweichte Körner [M.-%]",
    "Reaktionsfähiger Flint [M.-%]",
    "5 x Opalsandstein + reakt. Flint [M.-%]",
};
const char* const kColumnHeads[AlkaliModel::kColumns] = {"1/2", "2/4", "4/8", "8/16", "16/32", ">32"};
const char* const kClassHeads[AlkaliModel::kClasses] = {"Summe", "< 1", "1/2", "2/4", "4/8", "8/16", "16/32", ">32"};
const char* const kLineLabels[AlkaliModel::kLines] = {"E I-O", "E II-O", "E III-O", "E I-OF", "E II-OF", "E III-OF"};

// Row labels are numbered upwards from here, and the fixed label ids in the constructor begin at
// 3130, which leaves room for 30 rows.
constexpr int kFirstRowLabelId = 3100;

QPixmap VerdictPicture(const QColor& colour)
{
    QPixmap picture(15, 15);
    // A new QPixmap has undefined content, so the corners around the circle would show garbage
    // without this.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(colour);
    painter.setPen(Qt::black);
    painter.drawEllipse(1, 1, 13, 13);
    return picture;
}

QComboBox* GroupCombo(QWidget* parent, int id, bool upper)
{
    auto* combo = new QComboBox(parent);
    ControlIds::Set(combo, id);
    // The blank first item stands for no grain size; SelectText picks it for an empty text.
    for (const char* item : {" ", "0", "1", "2", "4", "8", "16", "32"})
        combo->addItem(QString::fromLatin1(item));
    if (upper)
        combo->addItem(QStringLiteral(">32"));
    return combo;
}

void SelectText(QComboBox* combo, const std::string& text)
{
    // An empty model text is shown as the " " item. FromControls reads that item back as one
    // space, not as an empty text.
    const QString wanted = ToQ(text.empty() ? std::string(" ") : text);
    int index = combo->findText(wanted);
    if (index < 0) {
        // A grain size not in the list is kept, not lost on OK.
        combo->addItem(wanted);
        index = combo->count() - 1;
    }
    combo->setCurrentIndex(index);
}

bool IsCopy(const QKeyEvent* key)
{
    // The modifiers must match exactly, so plain Ctrl+C stays with the edit and copies only its
    // selection.
    return key->key() == Qt::Key_C && key->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
}

bool IsPaste(const QKeyEvent* key)
{
    return (key->key() == Qt::Key_V && key->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier))
        || (key->key() == Qt::Key_Insert && key->modifiers() == Qt::ShiftModifier);
}
} // namespace

CAlkaliDlg::CAlkaliDlg(AlkaliModel& model, QWidget* parent) : CEditorDlg(kTemplateId, model, parent), m_alkali(model)
{
    setWindowTitle(QString::fromUtf8("alkaliempfindliche Bestandteile"));
    // The required classes are turned into text once, here. They are members because MakeEdit
    // below receives their addresses and the edits live as long as the dialog.
    m_requiredO = AlkaliModel::ClassText(model.RequiredO, false);
    m_requiredOF = AlkaliModel::ClassText(model.RequiredOF, true);

    // Grain classes of the sample and their shares.
    auto* classes = new QGridLayout;
    classes->addWidget(MakeLabel(3130, QString::fromUtf8("Kornklasse [mm]")), 0, 0);
    classes->addWidget(MakeLabel(3131, QString::fromUtf8("Masse [g]")), 1, 0);
    classes->addWidget(MakeLabel(3132, QString::fromUtf8("Anteil [%]")), 2, 0);
    for (int i = 0; i < AlkaliModel::kClasses; ++i) {
        QLabel* head = i == 0 ? MakeLabel(3133, QString::fromUtf8(kClassHeads[0]))
                              : new QLabel(QString::fromUtf8(kClassHeads[i]), this);
        head->setAlignment(Qt::AlignCenter);
        classes->addWidget(head, 0, i + 1);
        // Class 0 is the sum and only displayed; the other classes are typed.
        classes->addWidget(MakeEdit(IdFirstClass + i, &model.Classes[i], i == 0 ? EditKind::Result : EditKind::Input),
                           1, i + 1);
        classes->addWidget(MakeEdit(IdFirstShare + i, &model.Shares[i], EditKind::Result), 2, i + 1);
    }

    // Cells per grain class, then the classification matrix below them.
    auto* cells = new QGridLayout;
    cells->setVerticalSpacing(2);
    for (int c = 0; c < AlkaliModel::kColumns; ++c) {
        auto* head = new QLabel(QString::fromUtf8(kColumnHeads[c]) + QStringLiteral(" mm"), this);
        head->setAlignment(Qt::AlignCenter);
        cells->addWidget(head, 0, c + 1);
    }
    for (int r = 0; r < AlkaliModel::kRows; ++r) {
        // Grid row 0 holds the headings and column 0 the labels, hence the offset of one in both
        // directions.
        cells->addWidget(MakeLabel(kFirstRowLabelId + r, QString::fromUtf8(kRowLabels[r])), r + 1, 0);
        for (int c = 0; c < AlkaliModel::kColumns; ++c) {
            const EditKind kind = AlkaliModel::IsInputRow(r) ? EditKind::Input : EditKind::Result;
            QLineEdit* edit = MakeEdit(CellId(c, r), &model.Cells[c][r], kind);
            edit->setFixedWidth(72);
            // Cells the model does not show still get an edit, merely hidden, so the grid, the ids
            // and the links to the model stay regular.
            edit->setVisible(AlkaliModel::IsShown(c, r));
            cells->addWidget(edit, r + 1, c + 1);
        }
    }
    for (int l = 0; l < AlkaliModel::kLines; ++l) {
        cells->addWidget(new QLabel(QString::fromLatin1(kLineLabels[l]), this), AlkaliModel::kRows + 1 + l, 0);
        for (int c = 0; c < AlkaliModel::kColumns; ++c) {
            QLabel* mark = MakeLabel(MatrixId(c, l), QString());
            mark->setFrameShape(QFrame::Panel);
            mark->setFrameShadow(QFrame::Sunken);
            mark->setAlignment(Qt::AlignCenter);
            // The marks are labels without a link to the model; ToControls reaches them through
            // these pointers.
            m_matrix[c][l] = mark;
            cells->addWidget(mark, AlkaliModel::kRows + 1 + l, c + 1);
        }
    }

    // Overall classes, grain group and the required classes.
    auto* result = new QGridLayout;
    result->addWidget(MakeLabel(3134, QString::fromUtf8("Einstufung:")), 0, 0);
    result->addWidget(MakeEdit(IdClassO, &model.ClassO, EditKind::Result), 0, 1);
    result->addWidget(MakeEdit(IdClassOF, &model.ClassOF, EditKind::Result), 0, 2);
    result->addWidget(MakeLabel(3135, QString::fromUtf8("Korngruppe:")), 1, 0);
    m_groupLow = GroupCombo(this, IdGroupLow, false);
    m_groupHigh = GroupCombo(this, IdGroupHigh, true);
    auto* group = new QHBoxLayout;
    group->addWidget(m_groupLow);
    group->addWidget(new QLabel(QStringLiteral("/"), this));
    group->addWidget(m_groupHigh);
    result->addLayout(group, 1, 1, 1, 2);
    result->addWidget(MakeLabel(3136, QString::fromUtf8("Werktypische Einstufung:")), 2, 0);
    result->addWidget(MakeEdit(IdRequiredO, &m_requiredO, EditKind::Result), 2, 1);
    result->addWidget(MakeEdit(IdRequiredOF, &m_requiredOF, EditKind::Result), 2, 2);
    // Both pictures are created, and ShowEvaluation decides which one is seen; with neither
    // verdict both are hidden.
    m_met = MakeLabel(IdMet, QString());
    m_met->setPixmap(VerdictPicture(QColor(0, 160, 0)));
    m_notMet = MakeLabel(IdNotMet, QString());
    m_notMet->setPixmap(VerdictPicture(QColor(220, 0, 0)));
    result->addWidget(m_met, 2, 3);
    result->addWidget(m_notMet, 2, 4);
    result->setColumnStretch(5, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(classes);
    layout->addSpacing(6);
    layout->addLayout(cells);
    layout->addSpacing(6);
    layout->addLayout(result);
    layout->addLayout(MakeOkCancelRow());
}

void CAlkaliDlg::ToControls()
{
    CEditorDlg::ToControls();
    for (int c = 0; c < AlkaliModel::kColumns; ++c)
        for (int l = 0; l < AlkaliModel::kLines; ++l)
            m_matrix[c][l]->setText(ToQ(m_alkali.Matrix[c][l]));
    SelectText(m_groupLow, m_alkali.GroupLow);
    SelectText(m_groupHigh, m_alkali.GroupHigh);
}

void CAlkaliDlg::FromControls()
{
    // The combos are not tied to the model by MakeEdit, so their choice has to be fetched here in
    // addition to what the base class does.
    CEditorDlg::FromControls();
    m_alkali.GroupLow = m_groupLow->currentText().toStdString();
    m_alkali.GroupHigh = m_groupHigh->currentText().toStdString();
}

void CAlkaliDlg::ShowEvaluation()
{
    // Only the cells the model names through ListCell can be marked as missing. An empty style
    // removes an earlier mark, and comparing first avoids setting an unchanged style sheet, which
    // would make Qt polish the widget again.
    for (int n = 0; n < AlkaliModel::kListCells; ++n) {
        const auto [c, r] = AlkaliModel::ListCell(n);
        auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(CellId(c, r)));
        const QString style =
            m_alkali.Missing[c][r] ? QStringLiteral("background-color: rgb(255, 128, 64);") : QString();
        if (edit && edit->styleSheet() != style)
            edit->setStyleSheet(style);
    }
    m_met->setVisible(m_alkali.Evaluation == EvalMet);
    m_notMet->setVisible(m_alkali.Evaluation == EvalNotMet);
}

void CAlkaliDlg::CopyCells()
{
    // Fetches what is still only typed in the controls, so the copied text is current.
    FromControls();
    QApplication::clipboard()->setText(ToQ(m_alkali.CopyText()));
}

void CAlkaliDlg::PasteCells()
{
    // Typed values go to the model first; otherwise ToControls below would put older values back
    // into cells the paste leaves alone.
    FromControls();
    m_alkali.Paste(QApplication::clipboard()->text().toStdString());
    // The pasted inputs take effect at once, not only when a field is left.
    ToControls();
    Recalculate();
}

bool CAlkaliDlg::eventFilter(QObject* watched, QEvent* event)
{
    // Qt sends ShortcutOverride before it looks for a shortcut. Accepting it makes the key arrive
    // as a normal KeyPress, and only that one copies or pastes, so the action runs once per key
    // press. Both event types carry a QKeyEvent, which the cast relies on.
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (IsCopy(key) || IsPaste(key)) {
            // The edit would paste Shift+Insert into itself; the dialog takes these keys.
            if (event->type() == QEvent::ShortcutOverride) {
                event->accept();
                return true;
            }
            if (IsCopy(key))
                CopyCells();
            else
                PasteCells();
            // Returning true keeps the key from the watched widget; other events go on to the base
            // class.
            return true;
        }
    }
    return CEditorDlg::eventFilter(watched, event);
}
