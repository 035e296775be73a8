/*
 * Shows the petrography table: a mass and a share per row, a description for five of the rows, and
 * three judged groups with a display and a face for each of three uses. The number fields are
 * bound to strings of the model, while descriptions and faces are copied by hand in ToControls and
 * ShowEvaluation. A "..." button leads through OnEditText to EditText and then to a recalculation.
 * The event filter on the description labels shows and hides the hover box.
 */
#include "trelmo/editors/ui/PetrographieDlg.h"

#include "common/ui/ControlIds.h"
#include "common/ui/DialogTools.h"
#include "common/ui/Label.h"
#include "trelmo/editors/PetrographieModel.h"
#include "trelmo/editors/ui/PetroTextEditDlg.h"
#include "trelmo/editors/ui/VerdictFaces.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

namespace {

// Indexed by the model's row number, as are kMassIds and kShareIds. A change in the order of the
// model's rows must be made in all three.
const char* const kRowLabels[8] = {
    "Summe unbedenkliche Bestandteile",
    "Summe Flint (Gesamtgehalt) inkl. A1",
    "A1: Kreide u. kreidekrusteführende Flinte",
    "A2: poröse Kalk- und Mergelsteine",
    "A3: gering verfestigte Ton-, Schluff- u. Sandsteine\n     u. andere quellfähige anorganische Bestandteile",
    "Summe A: ungeeignete Bestandteile",
    // One text, split only to fit the line: the parentheses tell the compiler so.
    ("B: im alkalischen Milieu lösliche anorganische\n     Bestandteile u. gering verfestigte\n     (oxydische) "
     "Eisenverbindungen"),
    "C: quellfähige, organische Bestandteile",
};
// The row of each description (A1, A2, A3, B, C) and the row of each judged group.
constexpr int kTextRow[5] = {PetrographieModel::A1, PetrographieModel::A2, PetrographieModel::A3, PetrographieModel::B,
                             PetrographieModel::C};
// Judged group 0 is the sum of A, not A1. The same group index runs through kDisplayIds, kFaceIds,
// m_faces and the model's Displays and States.
constexpr int kGroupRow[3] = {PetrographieModel::SumA, PetrographieModel::B, PetrographieModel::C};

} // namespace

CPetrographieDlg::CPetrographieDlg(PetrographieModel& model, QWidget* parent)
    : CEditorDlg(kTemplateId, model, parent), m_petro(model)
{
    setWindowTitle(QStringLiteral("Petrographie"));
    // The default opens the modal dialog and touches text only after OK; on cancel it returns
    // false and text stays as it was. It is set here so that a caller can replace it once the
    // dialog is constructed.
    EditText = [](std::string& text, int group) {
        CPetroTextEditDlg dialog;
        dialog.Text = text;
        dialog.Group = group;
        if (dialog.DoModal() != IDOK)
            return false;
        text = dialog.Text;
        return true;
    };
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    AddHeadings(grid,
                {
                    {3008, "Bestandteile\n(Zusammensetzung)", 0},
                    {3019, "Eigenschaften\n(bes. Merkmale\nFarbe u.a.)", 1, 2},
                    {3009, "Einwaage\n[g]", 3},
                    {3010, "Ist\n[M.-%]", 4},
                    {3011, "Anforderungen an den Betonzuschlag für", 5, 6},
                });
    const char* uses[3] = {"Deckschichten\n[M.-%]", "Kappen\n[M.-%]", "Sichtflächen\n[M.-%]"};
    // Each use takes two columns, 5 + 2u for the display and 6 + 2u for the face: 5 and 6, 7 and
    // 8, 9 and 10. The heading spans both.
    for (int u = 0; u < 3; ++u) {
        QLabel* label = MakeLabel(3012 + u, QString::fromUtf8(uses[u]));
        label->setAlignment(Qt::AlignHCenter);
        grid->addWidget(label, 1, 5 + 2 * u, 1, 2);
    }
    for (int r = 0; r < PetrographieModel::RowCount; ++r) {
        const int line = r + 2;
        grid->addWidget(MakeLabel(3000 + r, QString::fromUtf8(kRowLabels[r])), line, 0);
        // The sum of A is calculated, so its mass field is a result; the other masses are typed.
        const EditKind kind = r == PetrographieModel::SumA ? EditKind::Result : EditKind::Input;
        QLineEdit* mass = MakeEdit(kMassIds[r], &model.Masses[static_cast<size_t>(r)], kind);
        QLineEdit* share = MakeEdit(kShareIds[r], &model.Shares[static_cast<size_t>(r)], EditKind::Result);
        mass->setFixedWidth(80);
        share->setFixedWidth(70);
        grid->addWidget(mass, line, 3);
        grid->addWidget(share, line, 4);
    }
    for (int t = 0; t < PetrographieModel::kTexts; ++t) {
        // Here t counts descriptions (0 to 4), not table rows; kTextRow turns it into the row, so
        // that button and text stand beside the right mass.
        const int line = kTextRow[t] + 2;
        QPushButton* button = MakeButton(kButtonIds[t], QStringLiteral("..."));
        button->setFixedWidth(28);
        connect(button, &QPushButton::clicked, this, [this, t] { OnEditText(t); });
        grid->addWidget(button, line, 1);
        auto* text = new QLabel(this);
        ControlIds::Set(text, kTextIds[t]);
        text->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        text->setFixedWidth(180);
        // The dialog watches the label for the pointer entering and leaving; eventFilter finds the
        // label again through m_texts.
        text->installEventFilter(this);
        m_texts[static_cast<size_t>(t)] = text;
        grid->addWidget(text, line, 2);
    }
    for (int g = 0; g < 3; ++g) {
        for (int u = 0; u < 3; ++u) {
            QLineEdit* display = MakeEdit(kDisplayIds[g][u], &model.Displays[g][u], EditKind::Result);
            display->setFixedWidth(70);
            grid->addWidget(display, kGroupRow[g] + 2, 5 + 2 * u);
            m_faces[g][u] = new CVerdictFaces(kFaceIds[g][u][0], kFaceIds[g][u][1], this);
            grid->addWidget(m_faces[g][u], kGroupRow[g] + 2, 6 + 2 * u);
        }
    }
    const int sumLine = PetrographieModel::RowCount + 2;
    grid->addWidget(MakeLabel(3018, QStringLiteral("Summe:")), sumLine, 2, Qt::AlignRight);
    QLineEdit* massSum = MakeEdit(kMassSumId, &model.MassSum, EditKind::Result);
    QLineEdit* shareSum = MakeEdit(kShareSumId, &model.ShareSum, EditKind::Result);
    massSum->setFixedWidth(80);
    shareSum->setFixedWidth(70);
    grid->addWidget(massSum, sumLine, 3);
    grid->addWidget(shareSum, sumLine, 4);

    // The hover box belongs to no layout: eventFilter places it by hand in dialog coordinates,
    // which works because the dialog is its parent.
    m_hover = new CLabel(this);
    ControlIds::Set(m_hover, kHoverId);
    m_hover->hide();

    LayOutAboveOkRow(grid);
}

bool CPetrographieDlg::OnInitDialog()
{
    // The colours come from the application's tool-tip palette, so the box follows the desktop
    // style.
    const QPalette tips = QApplication::palette("QToolTip");
    m_hover->SetTextColor(tips.color(QPalette::ToolTipText));
    m_hover->SetBkColor(tips.color(QPalette::ToolTipBase));
    m_hover->SetFontName(QStringLiteral("Courier New"));
    m_hover->SetBorder(true);
    return CEditorDlg::OnInitDialog();
}

void CPetrographieDlg::ToControls()
{
    // These labels are not bound through MakeEdit, so their one-line form is fetched from the
    // model at each refresh.
    for (int t = 0; t < PetrographieModel::kTexts; ++t)
        m_texts[static_cast<size_t>(t)]->setText(ToQ(m_petro.OneLine(t)));
    CEditorDlg::ToControls();
}

void CPetrographieDlg::ShowEvaluation()
{
    for (int g = 0; g < 3; ++g)
        for (int u = 0; u < 3; ++u)
            m_faces[g][u]->Show(m_petro.States[g][u]);
}

void CPetrographieDlg::OnEditText(int text)
{
    // Masses typed so far go into the model before the description editor opens.
    FromControls();
    // The editor works on a copy, and the model gets it only when EditText returns true. An empty
    // EditText changes no description.
    std::string description = m_petro.Texts[static_cast<size_t>(text)];
    if (EditText && EditText(description, text))
        m_petro.Texts[static_cast<size_t>(text)] = description;
    Recalculate();
}

// Reacts to Enter and Leave of the five description labels but consumes nothing: each event still
// goes on to the base class.
bool CPetrographieDlg::eventFilter(QObject* watched, QEvent* event)
{
    for (int t = 0; t < PetrographieModel::kTexts; ++t) {
        QLabel* text = m_texts[static_cast<size_t>(t)];
        if (watched != text)
            continue;
        if (event->type() == QEvent::Enter) {
            QString whole = ToQ(m_petro.Texts[static_cast<size_t>(t)]);
            // The stored mark becomes a real line break: "a#CRLF#b" shows as two lines.
            whole.replace(QStringLiteral("#CRLF#"), QStringLiteral("\n"));
            m_hover->SetText(whole);
            // The box is 55 high and starts 65 above the label, which leaves a gap of 10: for a
            // label at y = 300 it covers 235 to 290. If it lay under the pointer, the label would
            // get a Leave event and the box would hide again at once.
            const QPoint at = text->mapTo(this, QPoint(0, 0));
            m_hover->setGeometry(at.x(), at.y() - 65, 320, 55);
            // Lifts the box above its sibling controls, which could otherwise cover it.
            m_hover->raise();
            m_hover->show();
        } else if (event->type() == QEvent::Leave) {
            m_hover->hide();
        }
    }
    return CEditorDlg::eventFilter(watched, event);
}
