/*
 * Lets the user set the paper size, orientation and margins of a QPrinter's page layout, handing
 * over to Qt's system dialog when the printer's output format is native. Run makes that choice;
 * otherwise the constructor builds the controls, OnInitDialog fills them from the layout when the
 * dialog is first shown, and OnOK writes them back. The printer stays untouched until OnOK has
 * accepted the margins, so cancelling needs no undo. The paper list and the orientation buttons
 * carry Qt's own enum values, which lets both directions convert by a plain cast.
 */
#include "common/ui/PageSetupDlg.h"

#include "common/NumberFieldTextIds.h"
#include "common/Numbers.h"
#include "common/PageSetupTextIds.h"
#include "common/StringTool.h"
#include "common/Translate.h"
#include "common/TypedNumber.h"
#include "common/ui/ControlIds.h"
#include "common/ui/DialogTools.h"
#include "common/ui/RefusalNotice.h"
#include "common/ui/TypedNumberField.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// A margin is a width: no sign, never empty.
const TypedNumber::Field kMarginField{TypedNumber::Sign::Refused, TypedNumber::Empty::Refused};

// Each id becomes the item data of its entry, and later lookups go by that value, so the order
// here affects the look of the list alone.
const QPageSize::PageSizeId kPapers[] = {QPageSize::A4, QPageSize::A3, QPageSize::A5, QPageSize::Letter,
                                         QPageSize::Legal};

QLabel* Label(QWidget* parent, int id, const char* text)
{
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    ControlIds::Set(label, id);
    return label;
}

} // namespace

// Holds the printer by reference, so it must outlive the dialog. The fixed callback is moved into
// m_fixed; whether it is set decides later if the margins can be edited and are written back.
CPageSetupDlg::CPageSetupDlg(QPrinter& printer, QWidget* parent, FixedMargins fixed)
    : CqlDialog(kTemplateId, parent), m_printer(printer), m_paper(new QComboBox(this)),
      m_orientation(new QButtonGroup(this)), m_fixed(std::move(fixed))
{
    setWindowTitle(QStringLiteral("Seite einrichten"));
    // It changes no data: the view-only program may set up its pages too.
    SetAlwaysEditable(true);
    ControlIds::Set(m_paper, IdPaper);
    for (const QPageSize::PageSizeId id : kPapers)
        m_paper->addItem(QPageSize::name(id), static_cast<int>(id));

    auto* orientation = new QGroupBox(QStringLiteral("Ausrichtung"), this);
    ControlIds::Set(orientation, IdOrientation);
    auto* portrait = new QRadioButton(QStringLiteral("Hochformat"), orientation);
    auto* landscape = new QRadioButton(QStringLiteral("Querformat"), orientation);
    ControlIds::Set(portrait, IdPortrait);
    ControlIds::Set(landscape, IdLandscape);
    // The button id is the orientation value itself: OnInitDialog finds the button by it, and OnOK
    // casts checkedId() back.
    m_orientation->addButton(portrait, QPageLayout::Portrait);
    m_orientation->addButton(landscape, QPageLayout::Landscape);
    auto* turns = new QHBoxLayout(orientation);
    turns->addWidget(portrait);
    turns->addWidget(landscape);

    auto* margins = new QGroupBox(QStringLiteral("Ränder (mm)"), this);
    ControlIds::Set(margins, IdMargins);
    auto* edges = new QFormLayout(margins);
    // The row order is also the index order of m_margins: left, top, right, bottom. The control
    // ids are numbered left, right, top, bottom, so sorting this table by id would swap the top
    // and right margins.
    const struct
    {
        int labelId, id;
        const char* text;
    } sides[] = {{IdLeftLabel, IdLeft, "Links"},
                 {IdTopLabel, IdTop, "Oben"},
                 {IdRightLabel, IdRight, "Rechts"},
                 {IdBottomLabel, IdBottom, "Unten"}};
    int side = 0;
    for (const auto& s : sides) {
        auto* edit = new QLineEdit(margins);
        ControlIds::Set(edit, s.id);
        CTypedNumberField::Attach(edit, kMarginField);
        // Ahead of the guard's own filter, which knows no widest margin.
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::editingFinished, this, [this, edit] { TakeMargin(edit); });
        m_margins[side++] = edit;
        edges->addRow(Label(margins, s.labelId, s.text), edit);
    }

    auto* paperRow = new QHBoxLayout;
    paperRow->addWidget(Label(this, IdPaperLabel, "Papierformat:"));
    paperRow->addWidget(m_paper, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(paperRow);
    layout->addWidget(orientation);
    layout->addWidget(margins);
    layout->addLayout(MakeOkCancelRow());
}

CPageSetupDlg::~CPageSetupDlg() = default;

// The fixed margins matter to this dialog alone; the system's dialog is not given them. Anything
// but IDOK from DoModal counts as not confirmed, which includes the case where DoModal declines to
// open because a field of the owner window holds a refused entry.
bool CPageSetupDlg::Run(QPrinter& printer, QWidget* parent, FixedMargins fixed)
{
    if (printer.outputFormat() == QPrinter::NativeFormat) {
        QPageSetupDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    }
    CPageSetupDlg dialog(printer, parent, std::move(fixed));
    return dialog.DoModal() == IDOK;
}

bool CPageSetupDlg::OnInitDialog()
{
    CqlDialog::OnInitDialog();
    const QPageLayout layout = m_printer.pageLayout();
    // findData gives -1 for a paper size that is not in the list.
    const int paper = m_paper->findData(static_cast<int>(layout.pageSize().id()));
    if (paper >= 0) {
        m_paper->setCurrentIndex(paper);
    } else {
        // A size of the printer that the list lacks stays chosen.
        m_paper->addItem(layout.pageSize().name(), static_cast<int>(layout.pageSize().id()));
        m_paper->setCurrentIndex(m_paper->count() - 1);
    }
    m_orientation->button(layout.orientation())->setChecked(true);
    // Margins the pages print with whatever the layout holds change nothing here: shown, not
    // offered.
    const QMarginsF margins = m_fixed ? m_fixed(m_printer) : layout.margins(QPageLayout::Millimeter);
    for (QLineEdit* edit : m_margins)
        edit->setReadOnly(static_cast<bool>(m_fixed));
    ShowMargin(m_margins[0], margins.left());
    ShowMargin(m_margins[1], margins.top());
    ShowMargin(m_margins[2], margins.right());
    ShowMargin(m_margins[3], margins.bottom());
    return true;
}

// OnOK reads the margins back from this text, so one decimal is also the precision in which they
// reach the layout.
void CPageSetupDlg::ShowMargin(QLineEdit* edit, double millimetres)
{
    edit->setText(ToQ(qnum::FormatFixed(millimetres, 1)));
}

// Runs when a field is left, on Return and once more from OnOK. CTypedNumberField::Take judges the
// entry as a number first; the upper limit is checked here afterwards. The previous text is
// fetched at the start because both the comparison and the refusal need it.
bool CPageSetupDlg::TakeMargin(QLineEdit* edit)
{
    const std::string previous = CTypedNumberField::Of(edit)->Previous();
    if (!CTypedNumberField::Take(edit))
        return false;
    // What the printer's layout gave stays as it is.
    const std::string typed = FromQ(edit->text());
    // An unchanged text skips the limit: a field still holding 120.0 passes, although a newly
    // typed 120 is refused.
    if (typed == previous)
        return true;
    const TypedNumber::Reading reading = TypedNumber::Read(typed, kMarginField);
    // The limit itself is allowed: 100 is taken, 101 is refused. No lower check is needed, as
    // kMarginField refuses a sign.
    if (reading.value <= kMaxMargin) {
        ShowMargin(edit, reading.value);
        return true;
    }
    // The previous value goes back first: the box takes the focus.
    edit->setText(ToQ(previous));
    std::string message =
        TranslatedText(kTextMarginOutOfRange, "Im Feld \"%1\" ist nur ein Rand von 0 bis %2 mm möglich.");
    CStringTool::FindReplace(message, "%1", CTypedNumberField::FieldName(edit), true);
    CStringTool::FindReplace(message, "%2", qnum::FormatFixed(kMaxMargin, 0), true);
    std::string keeps = TranslatedText(kTextFieldKeepsValue, "Das Feld behält seinen vorigen Wert: %1");
    CStringTool::FindReplace(keeps, "%1", previous, true);
    CRefusalNotice::Tell(message + "\n" + keeps, this, edit);
    return false;
}

// Returning true swallows the key press, so Return in a refused margin does not go on to press the
// default OK button. An accepted margin falls through to the base class and Return keeps its usual
// effect.
bool CPageSetupDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        auto* edit = qobject_cast<QLineEdit*>(watched);
        if (edit && (key == Qt::Key_Return || key == Qt::Key_Enter) && !TakeMargin(edit))
            return true;
    }
    return CqlDialog::eventFilter(watched, event);
}

void CPageSetupDlg::OnOK()
{
    // All four margins are checked before anything is written. The first refusal leaves the dialog
    // open and the printer as it was. Fixed margins are skipped, since the user could not change
    // them.
    for (QLineEdit* edit : m_margins) {
        if (!m_fixed && !TakeMargin(edit))
            return;
    }
    const auto paper = static_cast<QPageSize::PageSizeId>(m_paper->currentData().toInt());
    // Works on a copy of the current layout, so whatever this dialog does not offer keeps its
    // value.
    QPageLayout layout = m_printer.pageLayout();
    layout.setPageSize(QPageSize(paper));
    layout.setOrientation(static_cast<QPageLayout::Orientation>(m_orientation->checkedId()));
    // QPageLayout takes margin numbers in its current unit, so millimetres must be set before
    // setMargins; with points set, a 20 would mean 20 points.
    layout.setUnits(QPageLayout::Millimeter);
    if (!m_fixed) {
        double sides[4];
        for (int i = 0; i < 4; ++i)
            sides[i] = TypedNumber::Read(FromQ(m_margins[i]->text()), kMarginField).value;
        layout.setMargins(QMarginsF(sides[0], sides[1], sides[2], sides[3]));
    }
    m_printer.setPageLayout(layout);
    CqlDialog::OnOK();
}
