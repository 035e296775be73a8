/*
 * Edits one sieve requirement, with m_form holding the state and the rules and the widgets only
 * showing them. Set supplies the row, OnInitDialog opens the form from it, and OnOK lets the form
 * write the result back to m_row and m_lineNames. In between, TakeControls copies widgets to form,
 * ShowControls copies form to widgets, and ApplyRules enables what the form allows. A handler that
 * changes the form calls TakeControls first, since ShowControls would otherwise overwrite text the
 * user has just typed.
 */
#include "pordex/ui/SiebanforderungDlg.h"

#include "common/StringTool.h"
#include "common/Translate.h"
#include "common/UnitText.h"
#include "common/platform/MessageBoxHandler.h"
#include "common/ui/ControlIds.h"
#include "common/ui/DialogTools.h"
#include "common/ui/FocusChain.h"
#include "common/ui/HilfeDlg.h"
#include "common/ui/QaloQtApp.h"
#include "common/ui/TextInputGuard.h"
#include "common/ui/TypedNumberField.h"
#include "pordex/DefinitionValues.h"
#include "pordex/KategorieSelection.h"
#include "pordex/PordexTextIds.h"
#include "pordex/ui/CatalogueTextRule.h"
#include "pordex/ui/KategorieDlg.h"
#include "pordex/ui/SiebDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Returns the widget with its own type, so that creating, tagging and placing it fit into one
// expression.
template <class W>
W* Tagged(W* widget, int id)
{
    ControlIds::Set(widget, id);
    return widget;
}

const char* const kHistorySection = "comboeintraege";
const char* const kHistoryKey = "siebAnfordBezeichnungen";

} // namespace

CSiebanforderungDlg::CSiebanforderungDlg(std::filesystem::path dataFolder, QWidget* parent)
    : CqlDialog(kTemplateId, parent), m_dataFolder(std::move(dataFolder))
{
    setWindowTitle(QStringLiteral("Anforderung an den Siebdurchgang"));
    auto* layout = new QGridLayout(this);
    m_sieve1 = Tagged(new QLineEdit(this), 1082);
    m_sieve2 = Tagged(new QLineEdit(this), 1083);
    QPushButton* pick1 = MakeButton(1080, QStringLiteral("..."));
    QPushButton* pick2 = MakeButton(1084, QStringLiteral("..."));
    layout->addWidget(Tagged(new QLabel(QStringLiteral("Sieb [mm]:"), this), 3000), 0, 0);
    layout->addWidget(m_sieve1, 0, 1);
    layout->addWidget(pick1, 0, 2);
    layout->addWidget(Tagged(new QLabel(QStringLiteral("bis Sieb [mm]:"), this), 3001), 1, 0);
    layout->addWidget(m_sieve2, 1, 1);
    layout->addWidget(pick2, 1, 2);

    layout->addWidget(
        Tagged(new QLabel(QStringLiteral("Der Prozentwert soll sein/die Prozentwerte sollen sein:"), this), 1050), 2, 0,
        1, 3);
    auto* limitRow = new QHBoxLayout;
    m_lower = Tagged(new QLineEdit(this), 1027);
    m_relation = Tagged(new QComboBox(this), 1025);
    // The entries keep the order of Relations(), because SetRelation and Relation() exchange the
    // position in this list.
    for (const std::string& r : SieveRequirementForm::Relations())
        m_relation->addItem(ToQ(r));
    m_value = Tagged(new QLineEdit(this), 1026);
    // The first key goes to a limit: a "-" typed into the comparison would make it a range.
    FocusChain::MarkCaption(m_relation);
    limitRow->addWidget(m_lower);
    limitRow->addWidget(m_relation);
    limitRow->addWidget(m_value);
    limitRow->addWidget(Tagged(new QLabel(ToQ(UnitText("[M.-%]")), this), 1029));
    layout->addLayout(limitRow, 3, 0, 1, 3);
    m_passing = Tagged(new QRadioButton(QStringLiteral("Durchgang"), this), 1075);
    m_residue = Tagged(
        new QRadioButton(QStringLiteral("100 minus Durchgang, also Rückstand auf dem gewählten Sieb und"), this), 1076);
    layout->addWidget(m_passing, 4, 0, 1, 3);
    layout->addWidget(m_residue, 5, 0, 1, 3);
    layout->addWidget(Tagged(new QLabel(QStringLiteral("allen Sieben darüber (z.B. für Überkorn)."), this), 1081), 6, 0,
                      1, 3);

    m_name = Tagged(new QComboBox(this), 1031);
    m_name->setEditable(true);
    // Return in the edit field must not add the typed text to the list; names enter the history
    // through OnOK.
    m_name->setInsertPolicy(QComboBox::NoInsert);
    m_name->lineEdit()->setMaxLength(30);
    // What the stored name keeps: without "|", and safe for the row list.
    TextInputGuard::SetRule(m_name->lineEdit(), CatalogueTextRule::RequirementName());
    layout->addWidget(Tagged(new QLabel(QStringLiteral("Bezeichnung:"), this), 3002), 7, 0);
    layout->addWidget(m_name, 7, 1, 1, 2);
    m_category = Tagged(new QLabel(this), 1078);
    m_category->setFrameShape(QFrame::Panel);
    QPushButton* pickCategory = MakeButton(1079, QStringLiteral("..."));
    layout->addWidget(Tagged(new QLabel(QStringLiteral("Kategorie:"), this), 3003), 8, 0);
    layout->addWidget(m_category, 8, 1);
    layout->addWidget(pickCategory, 8, 2);
    m_draw = Tagged(new QCheckBox(QStringLiteral("im Diagramm zeichnen"), this), 1028);
    m_evaluate = Tagged(new QCheckBox(QStringLiteral("Anforderung auswerten"), this), 1030);
    layout->addWidget(m_draw, 9, 0, 1, 3);
    layout->addWidget(m_evaluate, 10, 0, 1, 3);
    m_line = Tagged(new QComboBox(this), 1099);
    // LineLabel returns an empty text past the last line, which ends the loop. The position in the
    // list is the line number given to SetLine.
    for (int line = 0; !SieveRequirementRow::LineLabel(line).empty(); ++line)
        m_line->addItem(ToQ(SieveRequirementRow::LineLabel(line)));
    m_lineName = Tagged(new QLineEdit(this), 1100);
    TextInputGuard::SetRule(m_lineName, CatalogueTextRule::RequirementName());
    layout->addWidget(Tagged(new QLabel(QStringLiteral("Linie:"), this), 3004), 11, 0);
    layout->addWidget(m_line, 11, 1);
    layout->addWidget(m_lineName, 12, 1, 1, 2);
    QPushButton* help = MakeButton(1077, QString());
    help->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    auto* lastRow = new QHBoxLayout;
    lastRow->addWidget(help);
    lastRow->addLayout(MakeOkCancelRow(), 1);
    layout->addLayout(lastRow, 13, 0, 1, 3);

    // The handlers are connected after the combo boxes are filled. Adding the first entry changes
    // the current index, which would otherwise run them on a form that has not been opened.
    connect(pick1, &QPushButton::clicked, this, [this] { PickSieve(false); });
    connect(pick2, &QPushButton::clicked, this, [this] { PickSieve(true); });
    connect(pickCategory, &QPushButton::clicked, this, &CSiebanforderungDlg::PickCategory);
    connect(help, &QPushButton::clicked, this, [this] {
        CHilfeDlg window(this);
        window.Topic = "siebanford";
        // The window's own title, "Tipps und Tricks", names the main program's tips; this help
        // explains the requirement and is titled so, in a language-file section of its own.
        window.setWindowTitle(QStringLiteral("Anforderung an den Siebdurchgang"));
        window.SetSubId(kTemplateId);
        window.exec();
    });
    connect(m_relation, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int index) {
        // ShowControls also sets this index. Without the guard that would come back here and read
        // widgets that are only half updated.
        if (m_updating)
            return;
        // The new index is passed separately because TakeControls does not read the relation.
        // ShowControls then displays whatever the form changed along with it.
        TakeControls();
        m_form.SetRelation(index);
        ShowControls();
    });
    // One label stands before both values: a refusal names each on its own.
    CTypedNumberField::Attach(m_lower)->SetName(TranslatedText(kTextRequirementLower, "Prozentwert, untere Grenze"));
    CTypedNumberField::Attach(m_value)->SetName(TranslatedText(kTextRequirementValue, "Prozentwert"));
    // textEdited reports typing but not setText, so these handlers need no m_updating guard. They
    // call ApplyRules and not ShowControls, which would rewrite the field and move the cursor
    // while the user types.
    for (QLineEdit* edit : {m_lower, m_value}) {
        connect(edit, &QLineEdit::textEdited, this, [this] {
            TakeControls();
            ApplyRules();
        });
        // The number is put into its stored form before TakeControls copies it. A refusal is not
        // acted on here, as OnOK checks both fields again.
        connect(edit, &QLineEdit::editingFinished, this, [this, edit] {
            TakeNumber(edit);
            TakeControls();
            ApplyRules();
        });
    }
    // Works as the relation handler does: keep what was typed, change the line in the form, show
    // the result.
    connect(m_line, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int index) {
        if (m_updating)
            return;
        TakeControls();
        m_form.SetLine(index);
        ShowControls();
    });
}

// Must be called before the dialog runs, since OnInitDialog opens the form from these three
// values.
void CSiebanforderungDlg::Set(const std::string& row, const std::string& tower, const std::string& lineNames)
{
    m_row = row;
    m_tower = tower;
    m_lineNames = lineNames;
}

bool CSiebanforderungDlg::OnInitDialog()
{
    CqlDialog::OnInitDialog();
    // The sieves are chosen by their buttons; Tab passes their fields by.
    SetDlgItemReadOnly(this, 1082, true);
    SetDlgItemReadOnly(this, 1083, true);
    m_form.Open(m_row, m_lineNames);
    std::string history;
    // Without an application object the history stays empty and OfferedNames works on an empty
    // string.
    if (CQaloQtApp* app = CQaloQtApp::Instance())
        history = app->GetProfileString(kHistorySection, kHistoryKey, "");
    for (const std::string& entry : SieveRequirementForm::OfferedNames(history))
        m_name->addItem(ToQ(entry));
    // Sorted before the first entry is used as a proposal below. Filling an empty combo box also
    // puts its first entry into the edit field; ShowControls replaces that with the form's name.
    m_name->model()->sort(0);
    ShowControls();
    // A name of exactly one space gets the first name of the sorted list as a proposal, while an
    // empty name stays empty. The proposal is only in the edit field until the next TakeControls
    // brings it into the form.
    if (m_name->currentText().trimmed().isEmpty() && m_name->count() > 0 && m_form.name == " ")
        m_name->setEditText(m_name->itemText(0));
    return true;
}

// Leaves out relation, line and category. Those reach the form through SetRelation, SetLine and
// PickCategory, so their values there are already current.
void CSiebanforderungDlg::TakeControls()
{
    m_form.sieve1 = FromQ(m_sieve1->text());
    m_form.sieve2 = FromQ(m_sieve2->text());
    m_form.lower = FromQ(m_lower->text());
    m_form.value = FromQ(m_value->text());
    m_form.residue = m_residue->isChecked();
    m_form.name = FromQ(m_name->currentText());
    m_form.draw = m_draw->isChecked();
    m_form.evaluate = m_evaluate->isChecked();
    m_form.lineName = FromQ(m_lineName->text());
}

// Writes the whole form to the widgets, so any text not yet taken over is lost; call TakeControls
// before changing the form. The rules are applied last, once all values are in place.
void CSiebanforderungDlg::ShowControls()
{
    // Setting the two combo boxes sends their index signals; the flag keeps those handlers from
    // running in the middle of the update.
    m_updating = true;
    m_sieve1->setText(ToQ(m_form.sieve1));
    m_sieve2->setText(ToQ(m_form.sieve2));
    m_lower->setText(ToQ(m_form.lower));
    m_value->setText(ToQ(m_form.value));
    m_relation->setCurrentIndex(m_form.Relation());
    (m_form.residue ? m_residue : m_passing)->setChecked(true);
    m_name->setEditText(ToQ(m_form.name));
    m_category->setText(ToQ(m_form.category));
    m_draw->setChecked(m_form.draw);
    m_evaluate->setChecked(m_form.evaluate);
    m_line->setCurrentIndex(m_form.Line());
    m_lineName->setText(ToQ(m_form.lineName));
    m_updating = false;
    ApplyRules();
}

// Decides from m_form alone and not from the widgets, so after an edit TakeControls has to run
// first for the rules to match what is on screen.
void CSiebanforderungDlg::ApplyRules()
{
    m_lower->setEnabled(m_form.LowerEnabled());
    EnableItem(1029, true);
    // 1026 is the value field. It becomes read-only rather than disabled, so its content stays
    // readable and can still be selected.
    SetDlgItemReadOnly(this, 1026, m_form.ValueReadOnly());
    const bool passing = m_form.PassingChoiceEnabled();
    EnableItem(1050, passing);
    m_passing->setEnabled(passing);
    m_residue->setEnabled(m_form.ResidueChoiceEnabled());
    EnableItem(1081, m_form.ResidueChoiceEnabled());
    // When residue cannot be chosen, the choice falls back to passing. Only the button changes
    // here; m_form.residue follows with the next TakeControls, which OnOK runs before Finish.
    if (!m_form.ResidueChoiceEnabled())
        m_passing->setChecked(true);
    m_lineName->setEnabled(m_form.LineNameEnabled());
    EnableItem(IDOK, m_form.OkEnabled());
}

// The flag selects the field: false is the first sieve, true the upper end of the range. OK on the
// empty row of the sieve dialog returns an empty text and so clears the field.
void CSiebanforderungDlg::PickSieve(bool second)
{
    TakeControls();
    CSiebDlg dlg(m_tower, second ? m_form.sieve2 : m_form.sieve1, this);
    if (dlg.DoModal() != IDOK)
        return;
    (second ? m_form.sieve2 : m_form.sieve1) = dlg.Sieve();
    ShowControls();
}

void CSiebanforderungDlg::PickCategory()
{
    std::vector<std::string> categories;
    UnreadLines unread;
    const std::filesystem::path file = m_dataFolder / "Kategorien.db";
    // When the categories cannot be loaded the button does nothing and the present category stays.
    if (!KategorieSelection::LoadCategories(file, categories, &unread))
        return;
    // A damaged list would offer fewer categories than the standards have, without a word.
    if (!unread.Empty())
        ShowMessage(unread.Message(file, UnreadLines::OnSave::None), "", MsgOk | MsgIconWarning);
    TakeControls();
    CKategorieDlg dlg(categories, m_form.category, this);
    if (dlg.DoModal() != IDOK)
        return;
    // The category is shown in a label that TakeControls does not read, so form and label are both
    // set here.
    m_form.category = dlg.Value();
    m_category->setText(ToQ(m_form.category));
}

// Returns false and leaves the text alone when the field refuses its content. Otherwise the text
// is replaced by its stored form, but only if the two differ, because setText moves the cursor and
// clears the undo history.
bool CSiebanforderungDlg::TakeNumber(QLineEdit* edit)
{
    if (!CTypedNumberField::Take(edit))
        return false;
    // Stored with "." as the mark.
    const std::string number = TypedNumber::Read(FromQ(edit->text())).text;
    if (FromQ(edit->text()) != number)
        edit->setText(ToQ(number));
    return true;
}

void CSiebanforderungDlg::OnOK()
{
    // Both fields are taken before either result is tested, so a refused lower limit does not keep
    // the value from being checked and converted.
    const bool lower = TakeNumber(m_lower);
    const bool value = TakeNumber(m_value);
    TakeControls();
    if (!lower || !value) {
        ApplyRules();
        return;
    }
    // Asked again on the values just taken, as converting the numbers may have changed what the
    // rules allow since the button was last updated.
    if (!m_form.OkEnabled())
        return;
    std::string error;
    // Finish produces the new row and line names or gives the reason why it cannot, in which case
    // the dialog stays open. It runs before the history is written, so the name of a rejected
    // requirement is not remembered.
    if (!m_form.Finish(m_row, m_lineNames, error)) {
        ShowMessage(error, "pordex", MsgOk);
        return;
    }
    // The name history: this name first, then the others, at most a hundred.
    std::vector<std::string> offered;
    for (int i = 0; i < m_name->count(); ++i)
        offered.push_back(FromQ(m_name->itemText(i)));
    // Without an application object the history is not written, but the dialog still closes with
    // its result.
    if (CQaloQtApp* app = CQaloQtApp::Instance())
        app->WriteProfileString(kHistorySection, kHistoryKey, SieveRequirementForm::KeptNames(m_form.name, offered));
    CqlDialog::OnOK();
}
