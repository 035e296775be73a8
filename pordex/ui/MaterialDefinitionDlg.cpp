/*
 * Edits one material definition on a working copy. OnInitDialog loads m_values into m_form and the
 * controls; the tower, grading and row dialogs write their results to m_form at once, while
 * TakeControls fetches name, price, date, boxes and combo choices when they are needed. OnOK
 * checks the form and only then writes it back to m_values, so a cancel leaves m_values as it was.
 * The lists behind the three combos are different: editing them changes the shared specifications
 * directly, and a cancel here does not undo that.
 */
#include "pordex/ui/MaterialDefinitionDlg.h"

#include "common/OwnTextIds.h"
#include "common/StoredText.h"
#include "common/kurve/BuiltInMaterialText.h"
#include "common/Translate.h"
#include "common/platform/MessageBoxHandler.h"
#include "common/ui/ControlIds.h"
#include "common/ui/TextInputGuard.h"
#include "common/ui/TypedNumberField.h"
#include "common/ui/PersListCtrl.h"
#include "common/kurve/IndividuelleSiebeDB.h"
#include "pordex/DefinitionValues.h"
#include "pordex/SieveRequirementRow.h"
#include "common/kurve/SiebTurmTool.h"
#include "pordex/Spezifizierungen.h"
#include "pordex/ui/MatVorschau.h"
#include "pordex/ui/NebenpruefungDialogs.h"
#include "pordex/ui/SiebanforderungDlg.h"
#include "common/kurve/ui/SiebturmEditorDlg.h"
#include "pordex/ui/WTSDlg.h"
#include "pordex/ui/CatalogueTextRule.h"
#include "pordex/ui/WerteBearbeitenDlg.h"
#include "common/ui/DateEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A paramId of 0 marks a test without a parameter button.
struct TestControl
{
    int checkId;
    const char* caption;
    int paramId;
};
// The position in this table is the test's number everywhere: entry 0 belongs to m_checks[0],
// m_params[0], m_form.checked[0] and the first of TestKeys(). Reordering the table alone would
// store a box under another test's key.
const TestControl kTests[MaterialDefinitionForm::TestCount] = {
    {1039, "Kornform", 1044},
    {1040, "Stoffe org. Ursprungs", 0},
    {1041, "Bruchflächigkeit", 1099},
    {1042, "Petrographie", 0},
    {1043, "Stoffl. Zusammensetzung", 1011},
    {1045, "Ungleichförmigkeitsgrad U", 1065},
    {1074, "Wassergehalt", 1017},
    {1092, "Plattigkeit", 1023},
    {1093, "Fließkoeffizient", 1015},
    {1094, "alkaliempf. Bestandteile", 1046},
    {1095, "Wasserbausteine", 0},
    {1096, "Länge > 100mm", 1027},
    {1097, "Rohdichte", 0},
    {1098, "Sandäquivalent", 1025},
};

QLabel* Label(QWidget* parent, int id, const char* text)
{
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    ControlIds::Set(label, id);
    return label;
}

QLineEdit* ReadOnlyEdit(QWidget* parent, int id)
{
    auto* edit = new QLineEdit(parent);
    ControlIds::Set(edit, id);
    edit->setReadOnly(true);
    return edit;
}

} // namespace

CMaterialDefinitionDlg::CMaterialDefinitionDlg(CSpezifizierungen& specifications, std::filesystem::path dataFolder,
                                               QWidget* parent)
    : CqlDialog(kTemplateId, parent), m_specifications(specifications), m_dataFolder(std::move(dataFolder))
{
    setWindowTitle(QStringLiteral("Materialdefinition"));
    setMinimumWidth(640);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QGridLayout;
    m_name = new QLineEdit(this);
    ControlIds::Set(m_name, 1003);
    m_name->setMaxLength(30);
    TextInputGuard::SetRule(m_name, CatalogueTextRule::FreeText());
    // A semicolon becomes a comma once editing ends, so "0/2; washed" turns into "0/2, washed".
    // The text is set again only if something was replaced, because setText also moves the cursor
    // to the end.
    connect(m_name, &QLineEdit::editingFinished, this, [this] {
        QString text = m_name->text();
        text.replace(QLatin1Char(';'), QLatin1Char(','));
        if (text != m_name->text())
            m_name->setText(text);
    });
    top->addWidget(Label(this, 3000, "Bezeichnung:"), 0, 0);
    top->addWidget(m_name, 0, 1, 1, 2);
    m_tower = ReadOnlyEdit(this, 1016);
    top->addWidget(Label(this, 3001, "Siebturm [mm]:"), 1, 0);
    top->addWidget(m_tower, 1, 1);
    QPushButton* towerButton = MakeButton(1007, QStringLiteral("..."));
    top->addWidget(towerButton, 1, 2);
    m_wts = ReadOnlyEdit(this, 1024);
    top->addWidget(Label(this, 3002, "Werkstypische Sieblinie:"), 2, 0);
    top->addWidget(m_wts, 2, 1);
    QPushButton* wtsButton = MakeButton(1047, QStringLiteral("..."));
    top->addWidget(wtsButton, 2, 2);
    layout->addLayout(top);

    auto* rowsBox = new QGroupBox(QStringLiteral("Anforderungen an den Siebdurchgang"), this);
    ControlIds::Set(rowsBox, 3003);
    auto* rowsLayout = new QGridLayout(rowsBox);
    m_rows = new CPersListCtrl(rowsBox);
    ControlIds::Set(m_rows, 101);
    m_rows->setColumnCount(4);
    m_rows->setHeaderLabels({ToQ(TranslatedText(7040, "Sieb(e) [mm]")),
                             ToQ(TranslatedText(7041, "Durchg./Rückst. [%]")), ToQ(TranslatedText(7042, "Bezeichnung")),
                             ToQ(TranslatedText(kTextPordexLineColumn, "Linie"))});
    m_rows->setRootIsDecorated(false);
    m_rows->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_rows->setMinimumHeight(160);
    rowsLayout->addWidget(m_rows, 0, 0, 6, 1);
    auto* rowButtons = new QVBoxLayout;
    QPushButton* newRow = MakeButton(1012, QStringLiteral("&Neu"));
    QPushButton* changeRow = MakeButton(1013, QStringLiteral("Än&dern"));
    QPushButton* deleteRow = MakeButton(1014, QStringLiteral("&Löschen"));
    QPushButton* preview = MakeButton(1028, QStringLiteral("&Vorschau"));
    auto* up = new QToolButton(rowsBox);
    ControlIds::Set(up, 1018);
    up->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    up->setToolTip(ToQ(TranslatedText(7043, "Eintrag noch oben verschieben")));
    auto* down = new QToolButton(rowsBox);
    ControlIds::Set(down, 1019);
    down->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    down->setToolTip(ToQ(TranslatedText(7044, "Eintrag noch unten verschieben")));
    // The casts give the braced list a single element type; with push buttons and tool buttons
    // mixed, the loop would not compile.
    for (QWidget* w :
         {static_cast<QWidget*>(newRow), static_cast<QWidget*>(changeRow), static_cast<QWidget*>(deleteRow),
          static_cast<QWidget*>(preview), static_cast<QWidget*>(up), static_cast<QWidget*>(down)})
        rowButtons->addWidget(w);
    rowButtons->addStretch();
    rowsLayout->addLayout(rowButtons, 0, 1, 6, 1);
    m_note = new QLabel(QStringLiteral("*)   100% minus Durchgang"), rowsBox);
    ControlIds::Set(m_note, 1076);
    rowsLayout->addWidget(m_note, 6, 0);
    // The stretch gives the rows the extra height when the dialog grows.
    layout->addWidget(rowsBox, 1);

    auto* testsBox = new QGroupBox(QStringLiteral("Nebenprüfungen"), this);
    ControlIds::Set(testsBox, 3004);
    auto* testsLayout = new QGridLayout(testsBox);
    for (int i = 0; i < MaterialDefinitionForm::TestCount; ++i) {
        const TestControl& t = kTests[i];
        auto* check = new QCheckBox(QString::fromUtf8(t.caption), testsBox);
        ControlIds::Set(check, t.checkId);
        m_checks[static_cast<std::size_t>(i)] = check;
        // Seven tests stand below each other, and each block takes two grid columns, one for the
        // box and one for its button. Test 9 gets row 2 and column 2, its button column 3.
        const int row = i % 7;
        const int column = (i / 7) * 2;
        testsLayout->addWidget(check, row, column);
        // The clicked signal comes from the user only. With toggled, the setChecked calls in
        // OnInitDialog would also end up here as clicks.
        connect(check, &QCheckBox::clicked, this, [this, i] { OnTestChecked(i, true); });
        // A test without parameters puts nothing into m_params, which is why OnTestChecked asks
        // for a null pointer before it uses the button.
        if (t.paramId) {
            QPushButton* param = MakeButton(t.paramId, QStringLiteral("..."));
            param->setMaximumWidth(36);
            m_params[static_cast<std::size_t>(i)] = param;
            testsLayout->addWidget(param, row, column + 1);
            connect(param, &QPushButton::clicked, this, [this, i] { OnTestParameters(i); });
        }
    }
    layout->addWidget(testsBox);

    auto* spezLayout = new QGridLayout;
    const int spezIds[3] = {1004, 1009, 1005};
    const int editIds[3] = {1020, 1021, 1022};
    const char* spezLabels[3] = {"Materialart:", "Vorschrift:", "Prüfart:"};
    // Three buttons of one word, each with a letter of its own.
    const char* editTexts[3] = {"&bearbeiten", "b&earbeiten", "be&arbeiten"};
    for (int i = 0; i < 3; ++i) {
        m_spez[static_cast<std::size_t>(i)] = new QComboBox(this);
        ControlIds::Set(m_spez[static_cast<std::size_t>(i)], spezIds[i]);
        spezLayout->addWidget(Label(this, 3005 + i, spezLabels[i]), i, 0);
        spezLayout->addWidget(m_spez[static_cast<std::size_t>(i)], i, 1);
        QPushButton* edit = MakeButton(editIds[i], QString::fromUtf8(editTexts[i]));
        spezLayout->addWidget(edit, i, 2);
        connect(edit, &QPushButton::clicked, this, [this, i] { OnEditSpecList(i); });
    }
    m_price = new QLineEdit(this);
    ControlIds::Set(m_price, 1305);
    CTypedNumberField::Attach(m_price);
    // The price is checked when the field is left and again in OnOK, which does not rely on this
    // signal having come first.
    connect(m_price, &QLineEdit::editingFinished, this, [this] { CTypedNumberField::Take(m_price); });
    m_date = new CDateEdit(this);
    ControlIds::Set(m_date, 1304);
    m_date->setCalendarPopup(true);
    spezLayout->addWidget(Label(this, 3008, "Grundpreis / Tonne [€]:"), 3, 0);
    spezLayout->addWidget(m_price, 3, 1);
    spezLayout->addWidget(Label(this, 3009, "Aktualisiert am:"), 4, 0);
    spezLayout->addWidget(m_date, 4, 1);
    layout->addLayout(spezLayout);
    layout->addLayout(MakeOkCancelRow());

    connect(towerButton, &QPushButton::clicked, this, &CMaterialDefinitionDlg::OnTowerEditor);
    connect(wtsButton, &QPushButton::clicked, this, &CMaterialDefinitionDlg::OnWts);
    connect(preview, &QPushButton::clicked, this, &CMaterialDefinitionDlg::OnPreview);
    connect(newRow, &QPushButton::clicked, this, &CMaterialDefinitionDlg::OnNewRow);
    connect(changeRow, &QPushButton::clicked, this, &CMaterialDefinitionDlg::OnChangeRow);
    connect(deleteRow, &QPushButton::clicked, this, &CMaterialDefinitionDlg::OnDeleteRow);
    connect(up, &QToolButton::clicked, this, [this] { OnMoveRow(true); });
    connect(down, &QToolButton::clicked, this, [this] { OnMoveRow(false); });
    // The clicked item is not passed on: the double click has already selected it, and OnChangeRow
    // goes by the selection.
    connect(m_rows, &QTreeWidget::itemDoubleClicked, this, [this] { OnChangeRow(); });
}

// Saving here covers every way of closing the dialog. The list is still alive at this point,
// because child widgets are deleted later, by the base class destructor.
CMaterialDefinitionDlg::~CMaterialDefinitionDlg()
{
    m_rows->SaveColumnWidths();
}

bool CMaterialDefinitionDlg::OnInitDialog()
{
    CqlDialog::OnInitDialog();
    // Set while the controls are being filled, so that OnTestChecked shows no message for a state
    // that was merely loaded.
    m_opening = true;
    m_rows->LoadColumnWidths("sieAnforderungen_spalten", "spaltenbreiten", "50;80;200;50");
    // The default widths come from a narrower font: each caption, and the widest pair of
    // sieves a row usually names, show whole.
    m_rows->FitDefaultWidth(0, {QStringLiteral("0.063 - 0.125")});
    for (int column = 1; column < m_rows->columnCount(); ++column)
        m_rows->FitDefaultWidth(column);
    m_form.Open(m_values);
    // No row is selected at first, so changing, deleting and moving do nothing until the user
    // picks one.
    FillRows(-1);
    // A line name such as "GC85/20" is wider than the default column.
    QStringList lines;
    for (int row = 0; row < m_rows->topLevelItemCount(); ++row)
        lines << m_rows->topLevelItem(row)->text(3);
    m_rows->FitDefaultWidth(3, lines);
    m_rows->RequestWidthOfDefaultColumns();
    // The combos must be filled before the first OnTestChecked below. It calls TakeControls, which
    // copies each combo's current index into its choice list; an empty combo would hand over -1
    // and wipe out the stored selection.
    for (int i = 0; i < 3; ++i) {
        SpezChoiceList& choice = m_choices[static_cast<std::size_t>(i)];
        choice.FillItems(m_specifications.GetList(i));
        choice.SelectValue(m_values.spez[i]);
        ShowChoices(i);
    }
    // Name, price and date also have to be in their controls before OnTestChecked runs, or
    // TakeControls would overwrite the loaded values in m_form with whatever the controls held.
    m_name->setText(ToQ(m_values.designation));
    m_price->setText(ToQ(m_values.price));
    m_date->setDate(QDate(m_values.priceDate.year, m_values.priceDate.month, m_values.priceDate.day));
    // All boxes first: the rule of one box takes over the state of every box.
    for (int i = 0; i < MaterialDefinitionForm::TestCount; ++i)
        m_checks[static_cast<std::size_t>(i)]->setChecked(m_form.checked[static_cast<std::size_t>(i)]);
    // Brings each parameter button in line with its box; the false keeps the notice for user
    // clicks away.
    for (int i = 0; i < MaterialDefinitionForm::TestCount; ++i)
        OnTestChecked(i, false);
    ShowTowerAndWts();
    ShowNote();
    m_opening = false;
    return true;
}

// Copies only what the controls alone know. Tower, grading, rows and line names are left out
// because the subdialogs write them to m_form directly. For the three combos just the position is
// taken; OnOK turns it into text.
void CMaterialDefinitionDlg::TakeControls()
{
    m_form.values.designation = FromQ(m_name->text());
    m_form.values.price = FromQ(m_price->text());
    const QDate d = m_date->date();
    m_form.values.priceDate = {d.year(), d.month(), d.day()};
    for (int i = 0; i < MaterialDefinitionForm::TestCount; ++i)
        m_form.checked[static_cast<std::size_t>(i)] = m_checks[static_cast<std::size_t>(i)]->isChecked();
    for (int i = 0; i < 3; ++i)
        m_choices[static_cast<std::size_t>(i)].SetSelected(m_spez[static_cast<std::size_t>(i)]->currentIndex());
}

void CMaterialDefinitionDlg::ShowTowerAndWts()
{
    m_tower->setText(ToQ(m_form.values.tower));
    m_wts->setText(ToQ(MaterialDefinitionForm::WtsDisplay(m_form.values.wts)));
}

// Rebuilds the list from m_form.rows in the same order, so an item's place is also its index in
// m_form.rows, and SelectedRow depends on that. A select outside the list, such as -1, leaves no
// row selected. All rows are rebuilt even after a change to one, because the fourth column depends
// on the line names they share.
void CMaterialDefinitionDlg::FillRows(int select)
{
    m_rows->clear();
    for (const std::string& text : m_form.rows) {
        const SieveRequirementRow row = SieveRequirementRow::Parse(text);
        auto* item = new QTreeWidgetItem(m_rows);
        item->setText(0, ToQ(row.SievesText()));
        item->setText(1, ToQ(row.LimitText()));
        // A name the programs write (stored in German) shows in the window's language.
        item->setText(2, ToQ(ShownWord(row.name, kRequirementNames)));
        item->setText(3, ToQ(row.LineText(m_form.values.lineNames)));
    }
    if (select >= 0 && select < m_rows->topLevelItemCount())
        m_rows->setCurrentItem(m_rows->topLevelItem(select));
}

void CMaterialDefinitionDlg::ShowNote()
{
    m_note->setVisible(m_form.HasResidueRow());
}

// Gives -1 when nothing is selected; the callers either return on it or pass it on to InsertRow.
int CMaterialDefinitionDlg::SelectedRow() const
{
    const QList<QTreeWidgetItem*> selected = m_rows->selectedItems();
    return selected.isEmpty() ? -1 : m_rows->indexOfTopLevelItem(selected.front());
}

void CMaterialDefinitionDlg::OnTowerEditor()
{
    CSiebturmEditorDlg dlg(m_dataFolder, this);
    // The form separates the sieves with spaces, the editor with semicolons: "2 4 8" goes in as
    // "2;4;8". The result is converted back before it is stored, since the other users of the
    // tower expect spaces.
    std::string tower = m_form.values.tower;
    for (char& c : tower) {
        if (c == ' ')
            c = ';';
    }
    dlg.SetSieves(tower);
    if (dlg.DoModal() != IDOK)
        return;
    m_form.values.tower = ConvertTowerList(dlg.GetSieves(), ";", " ");
    ShowTowerAndWts();
}

void CMaterialDefinitionDlg::OnWts()
{
    CWTSDlg dlg(m_form.values.tower, m_form.values.wts, this);
    if (dlg.DoModal() != IDOK)
        return;
    m_form.values.wts = dlg.Grading();
    ShowTowerAndWts();
}

// TakeControls is not needed first: the chart draws from the rows, line names, tower and grading,
// which are already current in m_form. The modal call keeps the form alive for as long as the
// chart refers to it.
void CMaterialDefinitionDlg::OnPreview()
{
    CMatVorschau dlg(m_form, this);
    dlg.DoModal();
}

void CMaterialDefinitionDlg::OnNewRow()
{
    // The row dialog is given the tower's sieves to work with, so an empty tower ends here with a
    // message.
    if (m_form.values.tower.empty()) {
        ShowMessage(TranslatedText(7049, "Es muss vorher ein Siebturm definiert werden!"), "pordex", MsgOk);
        return;
    }
    CSiebanforderungDlg dlg(m_dataFolder, this);
    dlg.Set(std::string(), m_form.values.tower, m_form.values.lineNames);
    if (dlg.DoModal() != IDOK)
        return;
    // The names come before FillRows, which reads them for the line column. InsertRow gets the
    // selected row, or -1 without one, and its result is the row selected afterwards.
    m_form.values.lineNames = dlg.LineNames();
    FillRows(m_form.InsertRow(SelectedRow(), dlg.Row()));
    ShowNote();
}

void CMaterialDefinitionDlg::OnChangeRow()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    CSiebanforderungDlg dlg(m_dataFolder, this);
    dlg.Set(m_form.rows[static_cast<std::size_t>(row)], m_form.values.tower, m_form.values.lineNames);
    if (dlg.DoModal() != IDOK)
        return;
    // The dialog may also have changed line names that other rows show, so they are taken over
    // together with the row.
    m_form.values.lineNames = dlg.LineNames();
    m_form.ReplaceRow(row, dlg.Row());
    FillRows(row);
    ShowNote();
}

void CMaterialDefinitionDlg::OnDeleteRow()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    // Deleting needs an explicit Yes. The third button is the default, so a hasty Enter keeps the
    // row.
    if (ShowMessage(TranslatedText(7050, "Soll die Siebanforderung wirklich unwiderruflich gelöscht werden?"),
                    TranslatedText(7051, "Siebanforderung löschen"), MsgYesNoCancel | MsgIconQuestion | MsgDefault3)
        != MsgResult::Yes)
        return;
    FillRows(m_form.RemoveRow(row));
    ShowNote();
}

void CMaterialDefinitionDlg::OnMoveRow(bool up)
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    // The note needs no update here, because moving a row does not change whether there is a
    // residue row.
    FillRows(m_form.MoveRow(row, up));
}

void CMaterialDefinitionDlg::OnTestChecked(int test, bool byUser)
{
    // The box that was just clicked is not yet in m_form, so the controls are read before its
    // state is looked up.
    TakeControls();
    const bool on = m_form.checked[static_cast<std::size_t>(test)];
    if (QPushButton* param = m_params[static_cast<std::size_t>(test)])
        param->setEnabled(on);
    if (byUser && on && test == MaterialDefinitionForm::WbsTest && !m_opening)
        ShowMessage(TranslatedText(7052,
                                   "Wird \"Wasserbausteine\" ausgewählt, sind Angaben zum Siebturm,\nzu "
                                   "Anforderungen an den Siebdurchgang und zu anderen\nNebenprüfungen ohne Bedeutung."),
                    TranslatedText(7053, "Wasserbausteine"), MsgOk | MsgIconInformation);
}

void CMaterialDefinitionDlg::OnTestParameters(int test)
{
    const std::string key = MaterialDefinitionForm::TestKeys()[static_cast<std::size_t>(test)];
    // The dialog works on a copy, and a cancelled one leaves the stored item as it was.
    std::string item = m_form.Item(key);
    if (RunSecondaryTestDialog(key, item, this))
        m_form.SetItem(key, item);
}

void CMaterialDefinitionDlg::OnEditSpecList(int list)
{
    QComboBox* combo = m_spez[static_cast<std::size_t>(list)];
    SpezChoiceList& choice = m_choices[static_cast<std::size_t>(list)];
    // The combo may have changed since the last TakeControls. The choice is then remembered as
    // text, because its position may shift when entries are added or removed.
    choice.SetSelected(combo->currentIndex());
    const std::string remembered = choice.SelectedText();
    // The editor shows the entries as the combo does; a program word comes back German.
    std::vector<std::string> shown = m_specifications.GetList(list);
    for (std::string& entry : shown)
        entry = ShownBuiltInMaterialText(entry);
    // Taken after the translation to shown words, so it can be compared with the dialog's text. If
    // both are equal, nothing is written.
    const std::string before = CSpezifizierungen::TextFromList(shown);
    CWerteBearbeitenDlg dlg(before, CatalogueTextRule::FreeText(), this);
    if (dlg.DoModal() != IDOK || dlg.Text() == before)
        return;
    // The way back mirrors the way in: split the text, then turn each shown program word into its
    // stored form, so the window's language does not get into the list.
    std::vector<std::string> edited = CSpezifizierungen::ListFromText(dlg.Text());
    for (std::string& entry : edited)
        entry = KeptBuiltInMaterialWord(entry);
    std::string error;
    if (!m_specifications.SetList(list, edited, error))
        ShowMessage(error, "pordex", MsgOk | MsgIconError);
    // Read back from the specifications even after an error, so the combo shows what they really
    // hold and not what was typed.
    choice.FillItems(m_specifications.GetList(list));
    choice.SelectAfterEdit(remembered);
    ShowChoices(list);
}

void CMaterialDefinitionDlg::ShowChoices(int list)
{
    // The entries stay stored as the file holds them (a program word in German) and are chosen
    // by their place, so only what the window shows is in its language.
    const SpezChoiceList& choice = m_choices[static_cast<std::size_t>(list)];
    QComboBox* combo = m_spez[static_cast<std::size_t>(list)];
    combo->clear();
    for (const std::string& item : choice.Items())
        combo->addItem(ToQ(ShownBuiltInMaterialText(item)));
    // Set last, because clearing the combo and adding the first entry both move its current index.
    combo->setCurrentIndex(choice.Selected());
}

void CMaterialDefinitionDlg::OnOK()
{
    // A price that is no number keeps the dialog open with the price as it was.
    if (!CTypedNumberField::Take(m_price))
        return;
    // The checks below look at m_form, so the controls have to be taken over first. Each return
    // from here on leaves the dialog open and m_values untouched.
    TakeControls();
    // Going on removes entries, so anything but Yes returns to the dialog, and the default button
    // is not Yes.
    if (m_form.NeedsArmourstoneQuestion()
        && ShowMessage(TranslatedText(7045,
                                      "Achtung: Ist \"Wasserbausteine\" ausgewählt worden, werden beim Speichern "
                                      "\ndieser Materialdefinition Angaben zum Siebturm, zu Anforderungen an den "
                                      "\nDurchgang und zu den anderen Nebenprüfungen entfernt, da sie für\n"
                                      "Wasserbausteine nicht relevant sind.\n\nTrotzdem fortfahren?"),
                       TranslatedText(7046, "Wasserbausteine"), MsgYesNoCancel | MsgIconQuestion | MsgDefault3)
            != MsgResult::Yes)
        return;
    if (m_form.MissingKornformItem()) {
        ShowMessage(TranslatedText(7047,
                                   "Sie haben als Nebenprüfung Kornform ausgewählt.\nDeswegen müssen Sie noch im "
                                   "Kornformdialog nähere Angaben machen!"),
                    TranslatedText(7048, "Kornform"), MsgOk | MsgIconWarning);
        return;
    }
    // The chosen texts must be in the form before Result() builds the definition from it; until
    // now only their positions were known.
    for (int i = 0; i < 3; ++i)
        m_form.values.spez[i] = m_choices[static_cast<std::size_t>(i)].SelectedText();
    // Stored before the base class ends the dialog, so the caller finds the new values as soon as
    // DoModal returns.
    m_values = m_form.Result();
    CqlDialog::OnOK();
}
