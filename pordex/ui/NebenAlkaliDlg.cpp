/*
 * Shows a stored alkali item as two exclusive radio groups and writes the choices back as text.
 * The constructor builds both groups through Group, OnInitDialog parses m_item and checks one
 * button in each, and OnOK formats the checked ids into m_item before the base class's OnOK runs.
 */
#include "pordex/ui/NebenAlkaliDlg.h"

#include "common/ui/ControlIds.h"
#include "pordex/AlkaliItem.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QButtonGroup* Group(QWidget* parent, QHBoxLayout* row, int captionId, const char* caption, const int ids[4],
                    const char* const texts[4])
{
    auto* box = new QGroupBox(QString::fromUtf8(caption), parent);
    ControlIds::Set(box, captionId);
    auto* layout = new QVBoxLayout(box);
    auto* group = new QButtonGroup(parent);
    // The group id is the position 0 to 3, not the control id: "E II-O" has control id 1046 but
    // group id 2, and 2 is the number AlkaliItem holds for it.
    for (int i = 0; i < 4; ++i) {
        auto* button = new QRadioButton(QString::fromUtf8(texts[i]), box);
        ControlIds::Set(button, ids[i]);
        group->addButton(button, i);
        layout->addWidget(button);
    }
    row->addWidget(box);
    return group;
}

} // namespace

CNebenAlkaliDlg::CNebenAlkaliDlg(const std::string& key, const std::string& item, QWidget* parent)
    : CNebenpruefungDlg(kTemplateId, key, item, parent)
{
    setWindowTitle(QStringLiteral("Nebenprüfung alkaliempf. Bestandteile"));
    auto* layout = new QVBoxLayout(this);
    auto* outer = new QGroupBox(QStringLiteral("Werktypische Einstufung"), this);
    ControlIds::Set(outer, 3000);
    auto* row = new QHBoxLayout(outer);
    const int opalIds[4] = {1077, 1047, 1046, 1075};
    const char* const opalTexts[4] = {"Keine", "E III-O", "E II-O", "E I-O"};
    const int flintIds[4] = {1076, 1050, 1049, 1078};
    const char* const flintTexts[4] = {"Keine", "E III-OF", "E II-OF", "E I-OF"};
    m_opal = Group(this, row, 3001, "Opalsandstein:", opalIds, opalTexts);
    m_flint = Group(this, row, 3002, "Opalsandstein u. Flint:", flintIds, flintTexts);
    layout->addWidget(outer);
    layout->addLayout(MakeOkCancelRow());
}

bool CNebenAlkaliDlg::OnInitDialog()
{
    CNebenpruefungDlg::OnInitDialog();
    const AlkaliItem a = AlkaliItem::Parse(m_item);
    // button() returns null for an id outside the group, so both parsed numbers must lie in 0 to
    // 3.
    m_opal->button(a.opal)->setChecked(true);
    m_flint->button(a.opalFlint)->setChecked(true);
    return true;
}

void CNebenAlkaliDlg::OnOK()
{
    // checkedId() is -1 while no button is checked; max turns that into 0, the "Keine" button.
    AlkaliItem a{std::max(0, m_opal->checkedId()), std::max(0, m_flint->checkedId())};
    m_item = a.Format(m_key);
    CNebenpruefungDlg::OnOK();
}
