/*
 * Edits five limit rows and a list of fractions that are held together in one item text.
 * OnInitDialog parses m_item into m_bruch and fills the widgets from it. Row edits stay in the
 * widgets until OnOK copies them back, while a changed fraction list goes into m_bruch as soon as
 * its own dialog ends with OK. OnOK formats m_bruch into m_item, so Cancel leaves m_item as it
 * was.
 */
#include "pordex/ui/NebenBruchDlg.h"

#include "common/NumberText.h"
#include "common/ui/ControlIds.h"
#include "common/ui/TypedNumberField.h"
#include "pordex/ui/CatalogueTextRule.h"
#include "pordex/ui/WerteBearbeitenDlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

struct RowIds
{
    const char* caption;
    int lower;
    int relation;
    int value;
};
// The position here is also the row's index in the widget arrays and in BruchItem::rows, so
// reordering the table would put captions against the wrong limits.
const RowIds kRows[5] = {{"Anteil gebr. Oberfl. > 50%", 1087, 1086, 1088},
                         {"Anteil gebr. Oberfl. >= 90%", 1028, 1030, 1031},
                         {"Anteil gebr. Oberfl. >= 50% .. < 90%", 1032, 1033, 1034},
                         {"Anteil gebr. Oberfl. >= 10% .. < 50%", 1035, 1036, 1037},
                         {"Anteil gebr. Oberfl. < 10%", 1038, 1039, 1040}};

} // namespace

CNebenBruchDlg::CNebenBruchDlg(const std::string& item, QWidget* parent)
    : CNebenpruefungDlg(kTemplateId, "VA_BRUCH", item, parent), m_fractions(new QPlainTextEdit(this))
{
    setWindowTitle(QStringLiteral("Bruchflächigkeit"));
    auto* layout = new QGridLayout(this);
    for (int r = 0; r < 5; ++r) {
        auto* caption = new QLabel(QString::fromUtf8(kRows[r].caption), this);
        ControlIds::Set(caption, 3000 + r);
        auto* lower = new QLineEdit(this);
        auto* relation = new QComboBox(this);
        auto* value = new QLineEdit(this);
        ControlIds::Set(lower, kRows[r].lower);
        ControlIds::Set(relation, kRows[r].relation);
        ControlIds::Set(value, kRows[r].value);
        // These texts are also the stored form: OnInitDialog looks a relation up by its text and
        // OnOK reads the text back, so their order is free but their spelling is not.
        for (const char* t : {"<", "<=", ">", ">=", "-", "="})
            relation->addItem(QString::fromLatin1(t));
        m_lower[static_cast<std::size_t>(r)] = lower;
        m_relation[static_cast<std::size_t>(r)] = relation;
        m_value[static_cast<std::size_t>(r)] = value;
        layout->addWidget(caption, r, 0);
        layout->addWidget(lower, r, 1);
        layout->addWidget(relation, r, 2);
        layout->addWidget(value, r, 3);
        // Connected only after the items are in: the first addItem moves the index from -1 to 0,
        // and UpdateLowerEdits would then walk into rows whose pointers are still null.
        connect(relation, qOverload<int>(&QComboBox::currentIndexChanged), this, &CNebenBruchDlg::UpdateLowerEdits);
        CTypedNumberField::Attach(lower);
        CTypedNumberField::Attach(value);
        connect(lower, &QLineEdit::editingFinished, this, &CNebenBruchDlg::RoundAll);
        connect(value, &QLineEdit::editingFinished, this, &CNebenBruchDlg::RoundAll);
    }
    auto* label = new QLabel(QStringLiteral("Fraktionen (max. 10)"), this);
    ControlIds::Set(label, 3005);
    ControlIds::Set(m_fractions, 1090);
    m_fractions->setReadOnly(true);
    QPushButton* change = MakeButton(1175, QStringLiteral("Än&dern"));
    layout->addWidget(label, 0, 4);
    layout->addWidget(m_fractions, 1, 4, 4, 1);
    layout->addWidget(change, 5, 4);
    layout->addLayout(MakeOkCancelRow(), 6, 0, 1, 5);
    connect(change, &QPushButton::clicked, this, [this] {
        CWerteBearbeitenDlg dlg(BruchItem::ShownFractions(m_bruch.fractions), CatalogueTextRule::SecondaryTestText(),
                                this);
        if (dlg.DoModal() == IDOK) {
            // The sub-dialog works on the shown form of the list, so its text is converted back
            // first and compared as stored text.
            const std::string fractions = BruchItem::StoredFractions(dlg.Text());
            if (fractions != m_bruch.fractions) {
                m_bruch.fractions = fractions;
                ShowFractions();
            }
        }
    });
}

bool CNebenBruchDlg::OnInitDialog()
{
    CNebenpruefungDlg::OnInitDialog();
    m_bruch = BruchItem::Parse(m_item);
    for (std::size_t r = 0; r < 5; ++r) {
        m_relation[r]->setFont(MakeFixedFont(font()));
        m_lower[r]->setText(ToQ(m_bruch.rows[r].lower));
        // A relation that is not in the list gives -1, which leaves the box without a selection;
        // OnOK then reads an empty relation.
        m_relation[r]->setCurrentIndex(m_relation[r]->findText(ToQ(m_bruch.rows[r].relation)));
        m_value[r]->setText(ToQ(m_bruch.rows[r].value));
    }
    ShowFractions();
    // Needed although the boxes are connected: a row whose stored relation is "<" is already at
    // index 0, so setting it emits no change signal.
    UpdateLowerEdits();
    return true;
}

void CNebenBruchDlg::ShowFractions()
{
    // Only this display copy gets plain line feeds; m_bruch.fractions keeps its own line ends.
    QString text = ToQ(BruchItem::ShownFractions(m_bruch.fractions));
    m_fractions->setPlainText(text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void CNebenBruchDlg::UpdateLowerEdits()
{
    // Only the relation "-" has two ends, lower and value, as in 50 - 90; with the other relations
    // value alone is the limit. Disabling a lower field does not clear its text.
    for (std::size_t r = 0; r < 5; ++r)
        m_lower[r]->setEnabled(m_relation[r]->currentText() == QStringLiteral("-"));
}

void CNebenBruchDlg::RoundAll()
{
    // Leaving one field goes through all ten. A field that Take does not accept keeps its text,
    // and setText does not emit editingFinished, so this does not call itself again.
    for (std::size_t r = 0; r < 5; ++r) {
        for (QLineEdit* edit : {m_lower[r], m_value[r]}) {
            if (CTypedNumberField::Take(edit))
                edit->setText(ToQ(RoundedNumberText(FromQ(edit->text()), 0)));
        }
    }
}

void CNebenBruchDlg::OnOK()
{
    // Nothing is copied into m_bruch until the typed fields have been accepted; otherwise the
    // dialog stays open.
    if (!CTypedNumberField::TakeAll(this))
        return;
    for (std::size_t r = 0; r < 5; ++r) {
        m_bruch.rows[r].lower = FromQ(m_lower[r]->text());
        m_bruch.rows[r].relation = FromQ(m_relation[r]->currentText());
        m_bruch.rows[r].value = FromQ(m_value[r]->text());
    }
    m_item = m_bruch.Format();
    CNebenpruefungDlg::OnOK();
}
