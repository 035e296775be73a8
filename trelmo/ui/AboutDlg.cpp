/*
 * Builds the about dialog in two steps. The constructor lays out the icon, an empty text line and
 * the OK button, and OnInitDialog later fills the line with product, version and build date,
 * finding it by its control id.
 */
#include "trelmo/ui/AboutDlg.h"

#include "common/ui/ControlIds.h"
#include "common/ui/DialogTools.h"
#include "trelmo/shell/ShellHelpers.h"
#include "trelmo/ui/ProgramIcons.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QLabel>
#include <QVBoxLayout>

CAboutDlg::CAboutDlg(QWidget* parent) : CqlDialog(kTemplateId, parent)
{
    setWindowTitle(QStringLiteral("Info über qalo"));
    // It changes nothing, so its one button closes it in the view-only program too.
    SetAlwaysEditable(true);
    auto* icon = new QLabel(this);
    icon->setPixmap(ProgramIcons::ProgramIcon(false).pixmap(48, 48));
    auto* line = new QLabel(this);
    // The id must be set here, because OnInitDialog reaches the label only through it.
    ControlIds::Set(line, kProductLineId);
    auto* row = new QHBoxLayout;
    row->addWidget(icon);
    row->addSpacing(12);
    row->addWidget(line, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(MakeButton(IDOK, QStringLiteral("OK")));
    layout->addLayout(buttons);
}

CAboutDlg::~CAboutDlg() = default;

std::string CAboutDlg::ProductLine(const std::string& buildDate)
{
    return std::string("qalo ") + kProductVersion + "  ( " + buildDate + " )";
}

bool CAboutDlg::OnInitDialog()
{
    CqlDialog::OnInitDialog();
    // Needed only for the call; the date text already contains the year.
    int year = 0;
    SetDlgItemText(this, kProductLineId, ProductLine(GetBuildDateText(year)));
    return true;
}
