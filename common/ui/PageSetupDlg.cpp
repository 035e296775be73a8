#include "common/ui/PageSetupDlg.h"

#include "common/ui/ControlIds.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QPageSize::PageSizeId kPapers[] = {QPageSize::A4, QPageSize::A3, QPageSize::A5, QPageSize::Letter,
                                         QPageSize::Legal};

QLabel* Label(QWidget* parent, int id, const char* text)
{
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    ControlIds::Set(label, id);
    return label;
}

} // namespace

CPageSetupDlg::CPageSetupDlg(QPrinter& printer, QWidget* parent)
    : CqlDialog(kTemplateId, parent), m_printer(printer), m_paper(new QComboBox(this)),
      m_orientation(new QButtonGroup(this))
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
    m_orientation->addButton(portrait, QPageLayout::Portrait);
    m_orientation->addButton(landscape, QPageLayout::Landscape);
    auto* turns = new QHBoxLayout(orientation);
    turns->addWidget(portrait);
    turns->addWidget(landscape);

    auto* margins = new QGroupBox(QStringLiteral("Ränder (mm)"), this);
    ControlIds::Set(margins, IdMargins);
    auto* edges = new QFormLayout(margins);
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
        auto* box = new QDoubleSpinBox(margins);
        box->setRange(0, 100);
        box->setDecimals(1);
        ControlIds::Set(box, s.id);
        m_margins[side++] = box;
        edges->addRow(Label(margins, s.labelId, s.text), box);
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

bool CPageSetupDlg::Run(QPrinter& printer, QWidget* parent)
{
    if (printer.outputFormat() == QPrinter::NativeFormat) {
        QPageSetupDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    }
    CPageSetupDlg dialog(printer, parent);
    return dialog.DoModal() == IDOK;
}

bool CPageSetupDlg::OnInitDialog()
{
    CqlDialog::OnInitDialog();
    const QPageLayout layout = m_printer.pageLayout();
    const int paper = m_paper->findData(static_cast<int>(layout.pageSize().id()));
    if (paper >= 0) {
        m_paper->setCurrentIndex(paper);
    } else {
        // A size of the printer that the list lacks stays chosen.
        m_paper->addItem(layout.pageSize().name(), static_cast<int>(layout.pageSize().id()));
        m_paper->setCurrentIndex(m_paper->count() - 1);
    }
    m_orientation->button(layout.orientation())->setChecked(true);
    const QMarginsF margins = layout.margins(QPageLayout::Millimeter);
    m_margins[0]->setValue(margins.left());
    m_margins[1]->setValue(margins.top());
    m_margins[2]->setValue(margins.right());
    m_margins[3]->setValue(margins.bottom());
    return true;
}

void CPageSetupDlg::OnOK()
{
    const auto paper = static_cast<QPageSize::PageSizeId>(m_paper->currentData().toInt());
    QPageLayout layout = m_printer.pageLayout();
    layout.setPageSize(QPageSize(paper));
    layout.setOrientation(static_cast<QPageLayout::Orientation>(m_orientation->checkedId()));
    layout.setUnits(QPageLayout::Millimeter);
    layout.setMargins(
        QMarginsF(m_margins[0]->value(), m_margins[1]->value(), m_margins[2]->value(), m_margins[3]->value()));
    m_printer.setPageLayout(layout);
    CqlDialog::OnOK();
}
