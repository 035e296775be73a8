/*
 * Runs the dialog that gives a record its number and material, or only another material. The
 * constructor builds the controls, OnInitDialog fills them from the model and the settings, and
 * OnOK carries the entries back to the model, which checks them and writes the record. Both
 * material lists exist all the time; the model's ListChoice decides which one is visible and which
 * one CurrentList reads, so the radio buttons and ListChoice have to agree.
 */
#include "trelmo/ui/NeuDlg.h"
#include "common/MendTextIds.h"

#include "common/OwnTextIds.h"
#include "common/Translate.h"
#include "common/kurve/ui/MaterialListCtrl.h"
#include "common/platform/MessageBoxHandler.h"
#include "common/ui/ControlIds.h"
#include "common/ui/DialogTools.h"
#include "common/ui/RestrictEdit.h"
#include "common/ui/UiContext.h"
#include "trelmo/records/Versuch.h"
#include "trelmo/shell/CompanionStart.h"
#include "trelmo/shell/MainProgramState.h"
#include "trelmo/shell/NeuDlgModel.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const char* const kWidthsSection = "spaltenbreiten";
// One width per column, separated by semicolons; the first column has width 0. Both lists start
// from these values.
const char* const kDefaultWidths = "0;185;86;87;233";

QLabel* MakeLabel(QWidget* parent, int id, const QString& text)
{
    auto* label = new QLabel(text, parent);
    ControlIds::Set(label, id);
    return label;
}

} // namespace

CNeuDlg::CNeuDlg(CVersuch& record, const std::filesystem::path& dataFolder, QWidget* parent)
    : CqlDialog(kTemplateId, parent), m_model(std::make_unique<NeuDlgModel>(record, MainState())),
      m_dataFolder(dataFolder), m_number(new CRestrictEdit(this)), m_defined(new CMaterialListCtrl(this)),
      m_railway(new CMaterialListCtrl(this)),
      m_definedChoice(new QRadioButton(QStringLiteral("definiertes Material"), this)),
      m_railwayChoice(new QRadioButton(QStringLiteral("DB-Material"), this)), m_pordex(nullptr)
{
    setWindowTitle(QStringLiteral("Neue Prüfnummer"));
    ControlIds::Set(m_number, kNumberId);
    ControlIds::Set(m_defined, kDefinedListId);
    ControlIds::Set(m_railway, kRailwayListId);
    ControlIds::Set(m_definedChoice, kDefinedChoiceId);
    ControlIds::Set(m_railwayChoice, kRailwayChoiceId);
    auto* choices = new QButtonGroup(this);
    // The button ids 0 and 1 are the values of ListChoice, so idClicked can be passed straight to
    // ShowList.
    choices->addButton(m_definedChoice, 0);
    choices->addButton(m_railwayChoice, 1);
    // idClicked comes only from a click, not from setChecked; code that checks a button must call
    // ShowList itself, as OnInitDialog does.
    connect(choices, &QButtonGroup::idClicked, this, &CNeuDlg::ShowList);

    auto* head = new QGridLayout;
    head->addWidget(MakeLabel(this, 3004, QStringLiteral("Prüfnummer:")), 0, 0);
    auto* numberRow = new QHBoxLayout;
    numberRow->setSpacing(2);
    // The text is a placeholder until OnInitDialog puts the number prefix here, or clears it when
    // a material is reassigned.
    numberRow->addWidget(MakeLabel(this, 1063, QStringLiteral("????")));
    numberRow->addWidget(m_number, 1);
    head->addLayout(numberRow, 0, 1);
    head->addWidget(MakeLabel(this, 3001, QStringLiteral("Werk:")), 1, 0);
    head->addWidget(MakeLabel(this, 1060, QString()), 1, 1);
    head->addWidget(MakeLabel(this, 3002, QStringLiteral("Betreiber:")), 2, 0);
    head->addWidget(MakeLabel(this, 1061, QString()), 2, 1);
    head->setColumnStretch(1, 1);

    auto* show = new QHBoxLayout;
    show->addWidget(MakeLabel(this, 3003, QStringLiteral("Anzeige:")));
    show->addWidget(m_definedChoice);
    show->addWidget(m_railwayChoice);
    show->addStretch(1);
    m_pordex = MakeButton(kPordexButtonId, ToQ(TranslatedText(kTextMaterialDefinitions, "&Materialdefinitionen ...")));
    show->addWidget(m_pordex);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(head);
    layout->addLayout(show);
    layout->addWidget(m_defined, 1);
    layout->addWidget(m_railway, 1);
    layout->addLayout(MakeOkCancelRow());
    resize(760, 480);

    connect(m_pordex, &QPushButton::clicked, this, [] { StartCompanion("pordex"); });
    for (CMaterialListCtrl* list : {m_defined, m_railway}) {
        // A double click counts as OK only with a record selected; otherwise it is ignored instead
        // of leading to a refusal message.
        connect(list, &QAbstractItemView::doubleClicked, this, [this] {
            if (CurrentList()->GetSelectedRecord())
                OnOK();
        });
    }
}

CNeuDlg::~CNeuDlg() = default;

bool CNeuDlg::OnInitDialog()
{
    UiContext& profile = UiContext::Current();
    if (m_model->NewMode()) {
        // Any stored value except 1 falls back to the defined materials: a 7 in the settings gives
        // 0. When a material is reassigned, the model's own ListChoice stands.
        m_model->ListChoice = profile.GetProfileInt("neudlg", "tab", 0) == 1 ? 1 : 0;
    } else {
        // Reassigning changes the material of an existing record, so its number cannot be edited.
        m_number->setEnabled(false);
    }
    CqlDialog::OnInitDialog();
    if (!m_model->NewMode())
        setWindowTitle(ToQ(TranslatedText(kTextReassignCaption, "Materialzuordnung ändern")));
    m_defined->InitColumns();
    m_railway->InitColumns();
    // Each list has its own key, so the widths of one do not overwrite those of the other.
    m_defined->LoadColumnWidths(kWidthsSection, "materialListctrl2_spalten", kDefaultWidths);
    m_railway->LoadColumnWidths(kWidthsSection, "materialListctrl2DB_spalten", kDefaultWidths);
    // Captions divide the railway list; sorting would tear them from their groups.
    m_railway->SetSortable(false);
    FillLists();
    // Fitting comes after the widths are loaded and the rows are in, so that there is content to
    // fit to.
    m_defined->FitColumnsBeyondDefaults();
    m_railway->FitColumnsBeyondDefaults();

    const PlantIdentity& plant = MainState().Plant;
    SetDlgItemText(this, 1060, plant.PlantName);
    SetDlgItemText(this, 1061, plant.OperatorName);
    SetDlgItemText(this, 1063, m_model->NewMode() ? m_model->Prefix() : std::string());
    m_number->setText(ToQ(m_model->NumberText));
    (m_model->ListChoice == 1 ? m_railwayChoice : m_definedChoice)->setChecked(true);
    ShowList(m_model->ListChoice);
    return true;
}

void CNeuDlg::FillLists()
{
    if (!m_model->FillMaterialLists(m_dataFolder)) {
        // Without this the user would only ever hear that no material is chosen.
        ShowMessage(TranslatedText(kTextCatalogUnread, "Die Materialdefinitionen können nicht gelesen werden:") + "\n\n"
                        + m_model->ErrorText,
                    "qalo", MsgOk | MsgIconWarning);
        // The dialog stays open with both lists empty.
        return;
    }
    // Inserting at RowCount appends, which keeps the model's order. Each row gets a MaterialRecord
    // of its own, made from the entry.
    for (const MaterialListEntry& entry : m_model->DefinedMaterials())
        m_defined->InsertRecord(m_defined->RowCount(), std::make_unique<MaterialRecord>(entry.Material));
    for (const MaterialListEntry& entry : m_model->RailwayMaterials()) {
        // A caption goes in without a material record; it only heads the entries that follow it.
        if (entry.IsCaption)
            m_railway->InsertCaptionRow(m_railway->RowCount(), entry.Caption);
        else
            m_railway->InsertRecord(m_railway->RowCount(), std::make_unique<MaterialRecord>(entry.Material));
    }
}

CMaterialListCtrl* CNeuDlg::CurrentList() const
{
    return m_model->ListChoice == 1 ? m_railway : m_defined;
}

void CNeuDlg::ShowList(int choice)
{
    // As with the stored setting, every value but 1 means the defined materials, so exactly one
    // list is visible afterwards. The button for the material definitions goes with the defined
    // list.
    m_model->ListChoice = choice == 1 ? 1 : 0;
    m_defined->setVisible(m_model->ListChoice == 0);
    m_pordex->setVisible(m_model->ListChoice == 0);
    m_railway->setVisible(m_model->ListChoice == 1);
}

void CNeuDlg::OnOK()
{
    // The model must have the current entries before CheckOk, which gets only the selected
    // material as an argument.
    m_model->NumberText = FromQ(m_number->text());
    m_model->ListChoice = m_railwayChoice->isChecked() ? 1 : 0;
    // The choice is remembered before the check, so it is kept even when OK is refused.
    // Reassigning leaves the remembered choice alone.
    if (m_model->NewMode())
        UiContext::Current().WriteProfileInt("neudlg", "tab", m_model->ListChoice);
    // This is null when no record is selected. CheckOk has to refuse that case, because
    // BuildRecord below gets the dereferenced pointer.
    const MaterialRecord* selected = CurrentList()->GetSelectedRecord();
    const NeuDlgModel::Refusal refusal = m_model->CheckOk(selected);
    // A TextId of 0 means accepted; otherwise the dialog stays open after the message, with the
    // entries kept.
    if (refusal.TextId != 0) {
        ShowMessage(refusal.Text, refusal.Caption, MsgOk | MsgIconError);
        return;
    }
    UiContext& profile = UiContext::Current();
    NewTestDefaults defaults;
    // A setting that was never stored counts as 0.
    defaults.CurveKind = profile.GetProfileInt("Siebungen", "defaultKurvenverlauf", 0);
    defaults.DryWet = profile.GetProfileInt("Siebungen", "defaultTrockenNass", 0);
    defaults.RunningTotals = profile.GetProfileInt("Siebungen", "defaultSummenmodus", 0);
    // The base class closes the dialog only after the record is built; if BuildRecord returns
    // false, it stays open.
    if (m_model->BuildRecord(*selected, defaults))
        CqlDialog::OnOK();
}
