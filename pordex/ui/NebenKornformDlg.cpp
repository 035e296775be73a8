/*
 * Edits a particle-shape item that is either a single value or a list of size fractions, plus an
 * optional requirement. OnInitDialog parses m_item into m_kornform, which then holds the fraction
 * list while the dialog is open. The add and remove buttons change m_kornform first and then call
 * Fill to rebuild the list widget from it. ApplyMode follows the radio buttons, and OnOK formats
 * m_kornform into m_item.
 */
#include "pordex/ui/NebenKornformDlg.h"

#include "common/UnitText.h"
#include "common/ui/ControlIds.h"
#include "common/ui/TypedNumberField.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

CNebenKornformDlg::CNebenKornformDlg(const std::string& item, QWidget* parent)
    : CNebenpruefungDlg(kTemplateId, "VA_KORNF", item, parent),
      m_single(new QRadioButton(QStringLiteral("Angabe nur eines Ist-Wertes"), this)),
      m_perFraction(new QRadioButton(QStringLiteral("Angabe von Ist-Werten für die folgende Kornfraktion:"), this)),
      m_list(new QListWidget(this)), m_lower(new QLineEdit(this)), m_upper(new QLineEdit(this)),
      m_requirement(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("Kornform"));
    ControlIds::Set(m_single, 1046);
    ControlIds::Set(m_perFraction, 1047);
    ControlIds::Set(m_list, 101);
    ControlIds::Set(m_lower, 1048);
    ControlIds::Set(m_upper, 1053);
    ControlIds::Set(m_requirement, 1057);
    auto* layout = new QGridLayout(this);
    layout->addWidget(m_single, 0, 0, 1, 4);
    layout->addWidget(m_perFraction, 1, 0, 1, 4);
    layout->addWidget(m_list, 2, 0, 1, 4);
    layout->addWidget(m_lower, 3, 0);
    layout->addWidget(new QLabel(QStringLiteral("-"), this), 3, 1);
    layout->addWidget(m_upper, 3, 2);
    QPushButton* add = MakeButton(1049, QStringLiteral("&Hinzufügen"));
    QPushButton* remove = MakeButton(1058, QStringLiteral("&Löschen"));
    layout->addWidget(add, 3, 3);
    layout->addWidget(remove, 4, 3);
    auto* label = new QLabel(QStringLiteral("Ggf. Sollwert für den Anteil an schlecht geformtem Korn:   max."), this);
    ControlIds::Set(label, 3000);
    layout->addWidget(label, 5, 0, 1, 2);
    layout->addWidget(m_requirement, 5, 2);
    layout->addWidget(new QLabel(ToQ(UnitText("M.-%")), this), 5, 3);
    layout->addLayout(MakeOkCancelRow(), 6, 0, 1, 4);
    // One connection serves both directions: the two buttons share a parent and exclude each
    // other, so choosing either one toggles m_single.
    connect(m_single, &QRadioButton::toggled, this, &CNebenKornformDlg::ApplyMode);
    // The fraction's sizes are named by the choice they belong to.
    for (QLineEdit* edit : {m_lower, m_upper})
        CTypedNumberField::Attach(edit)->SetNameFrom(m_perFraction);
    CTypedNumberField::Attach(m_requirement);
    connect(add, &QPushButton::clicked, this, [this] {
        // The upper size is tried only once the lower one has been accepted.
        const bool lower = CTypedNumberField::Take(m_lower);
        if (!lower || !CTypedNumberField::Take(m_upper))
            return;
        // A negative index means the fraction was not added; the fields then keep their text so
        // that it can be corrected. Otherwise the index is the row to select.
        const int at = m_kornform.AddFraction(FromQ(m_lower->text()), FromQ(m_upper->text()));
        if (at < 0)
            return;
        m_lower->clear();
        m_upper->clear();
        Fill(at);
    });
    // Without a selection currentRow() is -1, and RemoveFraction receives that as it is. Its
    // result is the row to select next.
    connect(remove, &QPushButton::clicked, this, [this] { Fill(m_kornform.RemoveFraction(m_list->currentRow())); });
    connect(m_requirement, &QLineEdit::editingFinished, this, [this] {
        if (CTypedNumberField::Take(m_requirement))
            m_requirement->setText(ToQ(KornformItem::CleanText(FromQ(m_requirement->text()))));
    });
}

bool CNebenKornformDlg::OnInitDialog()
{
    CNebenpruefungDlg::OnInitDialog();
    m_kornform = KornformItem::Parse(m_item);
    m_requirement->setText(ToQ(m_kornform.requirement));
    (m_kornform.mode == 1 ? m_perFraction : m_single)->setChecked(true);
    // Must come before ApplyMode, which hides or shows the items that exist at that moment; items
    // added later start visible.
    Fill(-1);
    // Called directly because checking m_perFraction while m_single was never checked does not
    // toggle m_single, so the signal would not arrive.
    ApplyMode();
    return true;
}

void CNebenKornformDlg::Fill(int select)
{
    m_list->clear();
    for (const std::string& f : m_kornform.fractions)
        m_list->addItem(ToQ(f));
    // Any other value, such as the -1 from OnInitDialog or 3 with three items, leaves the list
    // without a selection.
    if (select >= 0 && select < m_list->count())
        m_list->setCurrentRow(select);
}

void CNebenKornformDlg::ApplyMode()
{
    // The mode is read from the button and written to m_kornform, so the stored mode must already
    // have been put into the buttons. The fractions themselves are left alone, and switching back
    // shows them again.
    const bool perFraction = m_perFraction->isChecked();
    m_kornform.mode = perFraction ? 1 : 0;
    for (int id : {1048, 1053, 1049, 1058})
        EnableItem(id, perFraction);
    // In single-value mode the list gives way to an empty field.
    m_list->setEnabled(perFraction);
    for (int i = 0; i < m_list->count(); ++i)
        m_list->item(i)->setHidden(!perFraction);
}

void CNebenKornformDlg::OnOK()
{
    // Only the requirement has to be taken here, since the fractions are already in m_kornform.
    if (!CTypedNumberField::Take(m_requirement))
        return;
    // Cleaned again, so the stored text does not depend on the editingFinished handler having run.
    m_kornform.requirement = KornformItem::CleanText(FromQ(m_requirement->text()));
    m_kornform.mode = m_perFraction->isChecked() ? 1 : 0;
    m_item = m_kornform.Format();
    CNebenpruefungDlg::OnOK();
}
