/*
 * Supplies the controls and data transfer that basic-data dialogs have in common. The constructor
 * makes the controls that need no placement, while the derived constructor must create the stamp
 * rows, the tested-by and sampled-by combos and the signature row with the Make functions, because
 * the later steps use those pointers unchecked. OnInitDialog then loads lists, customers and
 * limits before the base initialisation. ToControls and FromControls carry the values between the
 * model and the screen, and SaveRecentLists is left for the derived dialog to call.
 */
#include "trelmo/editors/ui/GrundBase.h"

#include "common/ProgramWordTextIds.h"
#include "common/QaloApp.h"
#include "common/Translate.h"
#include "common/platform/MessageBoxHandler.h"
#include "common/ui/ControlIds.h"
#include "common/ui/DateEdit.h"
#include "common/ui/DialogTools.h"
#include "common/ui/RecentComboBox.h"
#include "common/ui/TextHelpersUi.h"
#include "common/ui/TextInputGuard.h"
#include "trelmo/editors/EditorTextIds.h"
#include "trelmo/editors/GrundBaseModel.h"
#include "trelmo/records/CustomerMap.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {
// One settings section holds all recent lists; each combo's settingsKey property names its entry.
constexpr const char* kRecentSection = "comboeintraege";
}

CGrundBase::CGrundBase(int templateId, GrundBaseModel& model, QWidget* parent)
    : CEditorDlg(templateId, model, parent), m_base(model)
{
    m_customer = new QComboBox(this);
    ControlIds::Set(m_customer, IdCustomer);
    m_statMark = new QCheckBox(QStringLiteral("Statistik"), this);
    ControlIds::Set(m_statMark, IdStatMark);
    m_printRemark = MakeRemark(IdPrintRemark);
    m_internalRemark = MakeRemark(IdInternalRemark);
    m_takeOver = MakeButton(IdTakeOver, QStringLiteral("&Daten übernehmen"));
    connect(m_takeOver, &QPushButton::clicked, this, &CGrundBase::OnTakeOver);
}

// Fills the three pointers passed by reference, normally members of the dialog, and returns only
// the row widget for the grid.
QWidget* CGrundBase::MakeStampRow(int dateId, int timeId, CDateEdit*& date, QTimeEdit*& time, QCheckBox*& timeSet)
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    date = new CDateEdit(row);
    ControlIds::Set(date, dateId);
    date->setCalendarPopup(true);
    // The time is optional: without the tick the stamp holds the date only.
    timeSet = new QCheckBox(row);
    time = new QTimeEdit(row);
    ControlIds::Set(time, timeId);
    time->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    QTimeEdit* timeEdit = time;
    connect(timeSet, &QCheckBox::toggled, timeEdit, &QWidget::setEnabled);
    layout->addWidget(date);
    layout->addSpacing(12);
    layout->addWidget(timeSet);
    layout->addWidget(time);
    layout->addStretch(1);
    return row;
}

// Registers the combo in m_recent, which is all it takes for OnInitDialog to load its list and
// SaveRecentLists to store it under the same key.
CRecentComboBox* CGrundBase::MakeRecentCombo(int id, const char* settingsKey)
{
    auto* combo = new CRecentComboBox(this);
    ControlIds::Set(combo, id);
    combo->setProperty("settingsKey", QString::fromUtf8(settingsKey));
    combo->setMinimumWidth(220);
    m_recent.push_back(combo);
    return combo;
}

QPlainTextEdit* CGrundBase::MakeRemark(int id)
{
    auto* edit = new QPlainTextEdit(this);
    ControlIds::Set(edit, id);
    // Tab leaves the remark for the next field instead of putting a tab character into the text.
    edit->setTabChangesFocus(true);
    edit->setFixedHeight(72);
    return edit;
}

// Each field takes one row, label in column 0 and field in column 1. Three fields from row 2 on
// fill rows 2 to 4, and 5 is returned.
int CGrundBase::AddLabelledFields(QGridLayout* grid, int row, std::initializer_list<LabelledField> fields)
{
    for (const LabelledField& f : fields) {
        QLabel* label = MakeLabel(f.labelId, QString::fromUtf8(f.label));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        grid->addWidget(label, row, 0);
        grid->addWidget(f.field, row++, 1);
    }
    return row;
}

// Installs the dialog's main layout. A widget takes only one, so this is called once, when the
// grid is ready.
void CGrundBase::LayOutWithTakeOver(QGridLayout* grid, int spaceAbove)
{
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    if (spaceAbove > 0)
        layout->addSpacing(spaceAbove);
    QBoxLayout* buttons = MakeOkCancelRow();
    buttons->insertWidget(0, m_takeOver);
    layout->addLayout(buttons);
}

QWidget* CGrundBase::MakeSignatureRow()
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    m_signature = new QLineEdit(row);
    ControlIds::Set(m_signature, IdSignature);
    auto* choose = MakeButton(IdChooseSignature, QStringLiteral("..."));
    auto* clear = MakeButton(IdClearSignature, QStringLiteral("X"));
    choose->setFixedWidth(32);
    clear->setFixedWidth(32);
    connect(choose, &QPushButton::clicked, this, [this] {
        QString start = m_signature->text();
        // The file dialog opens at the current signature, or in the signature folder below the
        // data folder when none is entered. Without an application object the start path stays
        // empty.
        if (start.isEmpty()) {
            const CQaloApp* app = CQaloApp::Instance();
            start = ToQ(app ? app->Settings.DataFolder + "/unterschriften/" : std::string());
        }
        const QString file = QFileDialog::getOpenFileName(
            this, ToQ(TranslatedText(kTextChooseSignature, "Unterschriften-Bitmap auswählen")), start,
            ToQ(TranslatedText(kTextBitmapFiles, "Windows-Bitmap (*.bmp)")));
        // Cancelling returns an empty name, which must not wipe the present entry; clearing is the
        // other button's job.
        if (!file.isEmpty())
            m_signature->setText(file);
    });
    connect(clear, &QPushButton::clicked, m_signature, &QLineEdit::clear);
    layout->addWidget(m_signature, 1);
    layout->addWidget(choose);
    layout->addWidget(clear);
    return row;
}

// Gives eight digits for the date alone, or fourteen with the time appended when the box is
// ticked. ShowStamp tells the two forms apart by that length.
std::string CGrundBase::StampOf(const CDateEdit* date, const QTimeEdit* time, const QCheckBox* timeSet)
{
    std::string stamp = date->date().toString(QStringLiteral("yyyyMMdd")).toStdString();
    if (timeSet->isChecked())
        stamp += time->time().toString(QStringLiteral("HHmmss")).toStdString();
    return stamp;
}

void CGrundBase::ShowStamp(const std::string& stamp, CDateEdit* date, QTimeEdit* time, QCheckBox* timeSet)
{
    const QString text = ToQ(stamp);
    date->setDate(QDate::fromString(text.left(8), QStringLiteral("yyyyMMdd")));
    // Fourteen characters are eight for the date and six for the time. Anything shorter counts as
    // a date only, even if it holds part of a time.
    const bool withTime = stamp.size() >= 14;
    timeSet->setChecked(withTime);
    // The toggled signal fires only on a change. On a fresh row the box is already unticked, so
    // without this line the time field would stay enabled.
    time->setEnabled(withTime);
    // Without a time the field goes to midnight, so that no time from an earlier stamp remains
    // visible.
    time->setTime(withTime ? QTime::fromString(text.mid(8, 6), QStringLiteral("HHmmss")) : QTime(0, 0));
}

void CGrundBase::FillCustomers()
{
    m_customer->clear();
    for (const auto& [id, name] : CustomerMap())
        m_customer->addItem(ToQ(name), ToQ(id));
    // Qt selects the first item added to an empty combo. Left that way, FromControls would store a
    // customer nobody chose.
    m_customer->setCurrentIndex(-1);
}

// An empty id keeps the current selection, but an id missing from the list clears it, since
// findData then returns -1.
void CGrundBase::SelectCustomerById(const std::string& id)
{
    if (!id.empty())
        m_customer->setCurrentIndex(m_customer->findData(ToQ(id)));
}

void CGrundBase::SelectCustomerByName(const std::string& name)
{
    if (name.empty())
        return;
    // An exact name wins over a longer one that begins with it.
    int index = m_customer->findText(ToQ(name), Qt::MatchFixedString);
    // Both searches ignore case. With "Muster Nord" listed before "Muster", the name "Muster"
    // still finds the second entry, because the prefix search runs only if the first fails. No
    // match at all keeps the selection.
    if (index < 0)
        index = m_customer->findText(ToQ(name), Qt::MatchStartsWith);
    if (index >= 0)
        m_customer->setCurrentIndex(index);
}

std::string CGrundBase::SelectedCustomerId() const
{
    return m_customer->currentIndex() < 0 ? std::string() : m_customer->currentData().toString().toStdString();
}

std::string CGrundBase::SelectedCustomerName() const
{
    return m_customer->currentIndex() < 0 ? std::string() : m_customer->currentText().toStdString();
}

bool CGrundBase::OnInitDialog()
{
    const std::string source = m_base.TakeOverSource();
    m_takeOver->setEnabled(!source.empty());
    if (!source.empty())
        m_takeOver->setText(
            ToQ(TranslatedText(kTextTakeOverButton, "&Daten übernehmen aus Prüf-Nr. ") + source + " ..."));
    CQaloApp* app = CQaloApp::Instance();
    for (CRecentComboBox* combo : m_recent) {
        const std::string key = combo->property("settingsKey").toString().toStdString();
        SetComboList(combo, app ? app->GetProfileString(kRecentSection, key) : std::string());
    }
    FillCustomers();
    // A virtual call, made here and not in the constructor, where it would not reach the derived
    // class and the combos would not exist yet.
    SetStoredLimits();
    // Lets the model look up a customer's name without knowing the map. The function captures
    // nothing, so it does not depend on the dialog's lifetime; an unknown id gives an empty name.
    m_base.CustomerName = [](const std::string& id) {
        const auto found = CustomerMap().find(id);
        return found == CustomerMap().end() ? std::string() : found->second;
    };
    return CEditorDlg::OnInitDialog();
}

void CGrundBase::SetStoredLimits()
{
    TextInputGuard::SetRule(m_testedBy->lineEdit(), TextInputRule::RecordPart(GrundBaseModel::kTestedByLength));
    TextInputGuard::SetRule(m_sampledBy->lineEdit(), TextInputRule::RecordPart(GrundBaseModel::kSampledByLength));
    // The printout's remark keeps six lines; its separators become "#" like every record part's.
    TextInputRule printRemark = TextInputRule::RecordPart(GrundBaseModel::kRemarkLineLength);
    printRemark.MaxLines = GrundBaseModel::kRemarkLines;
    TextInputGuard::SetRule(m_printRemark, printRemark);
}

// Does not select the customer; the derived dialog does that with SelectCustomerById or
// SelectCustomerByName.
void CGrundBase::ToControls()
{
    CEditorDlg::ToControls();
    m_statMark->setChecked(m_base.StatMark);
    ShowStamp(m_base.TestDate, m_testDate, m_testTime, m_testTimeSet);
    ShowStamp(m_base.SamplingDate, m_samplingDate, m_samplingTime, m_samplingTimeSet);
    m_testedBy->setEditText(ToQ(m_base.TestedBy));
    m_sampledBy->setEditText(ToQ(m_base.SampledBy));
    m_signature->setText(ToQ(m_base.SignatureFile));
    m_printRemark->setPlainText(ToQ(m_base.PrintRemark));
    m_internalRemark->setPlainText(ToQ(m_base.InternalRemark));
}

void CGrundBase::FromControls()
{
    CEditorDlg::FromControls();
    m_base.StatMark = m_statMark->isChecked();
    m_base.TestDate = StampOf(m_testDate, m_testTime, m_testTimeSet);
    m_base.SamplingDate = StampOf(m_samplingDate, m_samplingTime, m_samplingTimeSet);
    m_base.TestedBy = m_testedBy->currentText().trimmed().toStdString();
    m_base.SampledBy = m_sampledBy->currentText().trimmed().toStdString();
    m_base.SignatureFile = m_signature->text().toStdString();
    m_base.PrintRemark = m_printRemark->toPlainText().toStdString();
    m_base.InternalRemark = m_internalRemark->toPlainText().toStdString();
    // Without a selection the model keeps its customer id, so an id that is not in the list
    // survives opening and confirming the dialog.
    if (!SelectedCustomerId().empty())
        m_base.CustomerId = SelectedCustomerId();
}

void CGrundBase::SaveRecentLists() const
{
    CQaloApp* app = CQaloApp::Instance();
    if (!app)
        return;
    for (const CRecentComboBox* combo : m_recent) {
        // A disabled combo may have had its list emptied, as CGrunddatenDlg does; writing it back
        // would erase the stored entries.
        if (!combo->isEnabled())
            continue;
        app->WriteProfileString(kRecentSection, combo->property("settingsKey").toString().toStdString(),
                                combo->GetRecentList());
    }
}

void CGrundBase::OnTakeOver()
{
    const std::string text = TranslatedText(
        kTextTakeOverQuestion, "Achtung: Schon erfolgte Eingaben werden überschrieben.\nTrotzdem Daten übernehmen?");
    const std::string caption = TranslatedText(kTextTakeOverTitle, "Datenübernahme");
    if (ShowMessage(text, caption, MsgYesNoCancel) != MsgResult::Yes)
        return;
    // Reads the typed values in first, so that whatever the take-over leaves alone is not reset to
    // an older state by ToControls.
    FromControls();
    if (m_base.ApplyTakeOver())
        ToControls();
}
