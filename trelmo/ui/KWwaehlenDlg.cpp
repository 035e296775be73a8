/*
 * Lets the user choose a year and one of its calendar weeks, and yields that week's Monday.
 * Changing the year refills the week list from CKWwaehlenModel; each row carries its Monday as a
 * day number, which OnOK turns back into a date. Monday() is therefore meaningful only after the
 * dialog was accepted with a row selected.
 */
#include "trelmo/ui/KWwaehlenDlg.h"
#include "common/Translate.h"
#include "common/MendTextIds.h"

#include "common/ui/ControlIds.h"
#include "common/ui/DialogTools.h"
#include "trelmo/shell/KWwaehlenModel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

constexpr int kMondayRole = Qt::UserRole;

} // namespace

CKWwaehlenDlg::CKWwaehlenDlg(const CivilDate& preset, const CivilDate& today, QWidget* parent)
    : CqlDialog(kTemplateId, parent), m_preset(preset), m_today(today), m_years(new QComboBox(this)),
      m_weeks(new QListWidget(this))
{
    // A picker changes no record.
    SetAlwaysEditable(true);
    setWindowTitle(QStringLiteral("Kalenderwoche wählen"));
    auto* yearLabel = new QLabel(QStringLiteral("Jahr:"), this);
    ControlIds::Set(yearLabel, 3000);
    ControlIds::Set(m_years, IdYear);
    ControlIds::Set(m_weeks, IdWeeks);
    m_weeks->setMinimumSize(230, 260);
    auto* yearRow = new QHBoxLayout;
    yearRow->addWidget(yearLabel);
    yearRow->addWidget(m_years, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(yearRow);
    layout->addWidget(m_weeks, 1);
    layout->addLayout(MakeOkCancelRow(ToQ(TranslatedText(kTextApplyButton, "Ü&bernehmen"))));
    connect(m_years, &QComboBox::currentIndexChanged, this, [this] { FillWeeks(); });
    connect(m_weeks, &QListWidget::itemSelectionChanged, this,
            [this] { EnableItem(IDOK, !m_weeks->selectedItems().isEmpty()); });
    connect(m_weeks, &QListWidget::itemDoubleClicked, this, [this] { OnOK(); });
}

CKWwaehlenDlg::~CKWwaehlenDlg() = default;

bool CKWwaehlenDlg::OnInitDialog()
{
    CqlDialog::OnInitDialog();
    // Adding the first year moves the combo box's index from -1 to 0, which would already run
    // FillWeeks; with signals blocked, the list is filled once, after the preset year is set.
    const QSignalBlocker block(m_years);
    for (int year : CKWwaehlenModel::Years(m_today))
        m_years->addItem(QString::number(year), year);
    // A preset year that is not offered gives -1 here, and the first year in the list is taken
    // instead.
    const int at = m_years->findText(QString::number(m_preset.year));
    m_years->setCurrentIndex(at >= 0 ? at : 0);
    FillWeeks();
    return true;
}

void CKWwaehlenDlg::FillWeeks()
{
    m_weeks->clear();
    // Stays -1 when no week is to be preselected; the list then starts without a selection and OK
    // is disabled.
    int preselected = -1;
    const auto weeks = CKWwaehlenModel::Weeks(m_years->currentData().toInt(), m_today, m_preset, preselected);
    for (const CKWwaehlenModel::Week& week : weeks) {
        auto* item = new QListWidgetItem(ToQ(week.text), m_weeks);
        item->setData(kMondayRole, static_cast<qlonglong>(week.monday.DayNumber()));
    }
    if (preselected >= 0) {
        m_weeks->setCurrentRow(preselected);
        m_weeks->scrollToItem(m_weeks->item(preselected));
    }
    // Clearing the list drops the selection without a selection signal, so OK must be set here or
    // it could stay enabled from the previous year.
    EnableItem(IDOK, !m_weeks->selectedItems().isEmpty());
}

void CKWwaehlenDlg::OnOK()
{
    const QList<QListWidgetItem*> selected = m_weeks->selectedItems();
    // Without a selected week the dialog stays open and m_monday keeps its value.
    if (selected.isEmpty())
        return;
    m_monday = CivilDate::FromDayNumber(selected.front()->data(kMondayRole).toLongLong());
    CqlDialog::OnOK();
}
