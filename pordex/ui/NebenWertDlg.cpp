/*
 * Serves several secondary tests that consist of just a relation and a number, with the key
 * deciding which one. KindOf looks the key up in kKinds for the template id and caption, and the
 * key also goes into rounding and formatting. OnInitDialog parses m_item into the two widgets and
 * OnOK writes them back.
 */
#include "pordex/ui/NebenWertDlg.h"

#include "common/ui/ControlIds.h"
#include "common/ui/TypedNumberField.h"
#include "pordex/ValueRelationItem.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

struct Kind
{
    const char* key;
    int templateId;
    const char* caption;
};
// A further test of this shape needs a row here; Handles, the template id and the caption all
// follow from it.
const Kind kKinds[] = {{"VA_UWERT", 602, "U-Wert"},
                       {"VA_WASSERG", 603, "Wassergehalt"},
                       {"VA_PLATT", 604, "Plattigkeit"},
                       {"VA_FLIESSK", 605, "Fließkoefizient"},
                       {"VA_100MM", 539, "Länge > 100mm"}};

// The result points into the static table, so it stays valid; an unknown key gives null.
const Kind* KindOf(const std::string& key)
{
    for (const Kind& k : kKinds) {
        if (key == k.key)
            return &k;
    }
    return nullptr;
}

} // namespace

bool CNebenWertDlg::Handles(const std::string& key)
{
    return KindOf(key) != nullptr;
}

CNebenWertDlg::CNebenWertDlg(const std::string& key, const std::string& item, QWidget* parent)
    : CNebenpruefungDlg(KindOf(key) ? KindOf(key)->templateId : 602, key, item, parent), m_value(new QLineEdit(this)),
      m_relation(new QComboBox(this))
{
    // An unknown key gets an empty title and template id 602, so Handles is the check to make
    // before constructing.
    setWindowTitle(QString::fromUtf8(KindOf(key) ? KindOf(key)->caption : ""));
    ControlIds::Set(m_value, 8001);
    ControlIds::Set(m_relation, 1025);
    for (const char* r : {"<", "<=", ">", ">="})
        m_relation->addItem(QString::fromLatin1(r));
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(m_relation);
    row->addWidget(m_value);
    layout->addLayout(row);
    layout->addLayout(MakeOkCancelRow());
    CTypedNumberField::Attach(m_value);
    connect(m_value, &QLineEdit::editingFinished, this, [this] {
        if (CTypedNumberField::Take(m_value))
            m_value->setText(ToQ(ValueRelationItem::Rounded(m_key, FromQ(m_value->text()))));
    });
}

bool CNebenWertDlg::OnInitDialog()
{
    CNebenpruefungDlg::OnInitDialog();
    const ValueRelationItem v = ValueRelationItem::Parse(m_item);
    m_value->setText(ToQ(v.value));
    // There is no empty entry: a relation that is not found gives -1 and leaves the box
    // unselected, and OnOK then passes an empty relation to Format.
    m_relation->setCurrentIndex(m_relation->findText(ToQ(v.relation)));
    return true;
}

void CNebenWertDlg::OnOK()
{
    if (!CTypedNumberField::Take(m_value))
        return;
    // Rounded again, so the result does not depend on the editingFinished handler having run.
    const ValueRelationItem v{ValueRelationItem::Rounded(m_key, FromQ(m_value->text())),
                              FromQ(m_relation->currentText())};
    // Without a value or a relation the dialog stays open.
    if (!v.Format(m_key, m_item))
        return;
    CNebenpruefungDlg::OnOK();
}
