/*
 * Lets the user choose the kind of sieving, the curve's shape and the decimals. The constructor
 * sets the controls from plain numbers and the getters turn the controls back into the same
 * numbers. The dialog stores nothing itself, so the caller reads the getters and applies them.
 */
#include "grano/ui/OptionenDlg.h"

#include "common/ui/ControlIds.h"

#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The layout is attached here because Radio adds to box->layout(), which would be null without it.
QGroupBox* Group(QWidget* parent, int id, const QString& title)
{
    auto* box = new QGroupBox(title, parent);
    ControlIds::Set(box, id);
    new QVBoxLayout(box);
    return box;
}

// Radio buttons exclude each other within one parent. With the box as parent, choosing a curve
// leaves the sieving as it is.
QRadioButton* Radio(QGroupBox* box, int id, const QString& text)
{
    auto* radio = new QRadioButton(text, box);
    ControlIds::Set(radio, id);
    box->layout()->addWidget(radio);
    return radio;
}

} // namespace

COptionenDlg::COptionenDlg(int curve, int sieving, int decimals, bool ballast, QWidget* parent)
    : CqlDialog(kTemplateId, parent)
{
    setWindowTitle(QStringLiteral("Einstellungen"));
    auto* layout = new QVBoxLayout(this);
    QGroupBox* kind = Group(this, 3000, QStringLiteral("Art der Siebung"));
    m_dry = Radio(kind, IdDry, QStringLiteral("Trockensiebung\nggf. mit Ausweisung eines Siebverlustes"));
    m_washed = Radio(kind, IdWashed, QStringLiteral("Nasssiebung\nmit Berechung der abschlämmbaren Bestandteile"));
    QGroupBox* shape = Group(this, 3001, QStringLiteral("Kurvenverlauf"));
    m_smooth = Radio(shape, IdSmooth, QStringLiteral("stetig"));
    m_polygon = Radio(shape, IdPolygon, QStringLiteral("als Polygonzug"));
    QGroupBox* digits = Group(this, 3002, QStringLiteral("Anzahl Nachkommastellen Durchgang"));
    m_decimals = new QComboBox(digits);
    ControlIds::Set(m_decimals, IdDecimals);
    m_decimals->addItems({QStringLiteral("0"), QStringLiteral("1")});
    digits->layout()->addWidget(m_decimals);
    layout->addWidget(kind);
    layout->addWidget(shape);
    layout->addWidget(digits);
    layout->addLayout(MakeOkCancelRow());

    (sieving == 0 ? m_dry : m_washed)->setChecked(true);
    (curve == 0 ? m_smooth : m_polygon)->setChecked(true);
    // Index and number of decimals coincide, as the entries are "0" and "1" in this order. A value
    // other than 1, such as 2, selects 0.
    m_decimals->setCurrentIndex(decimals == 1 ? 1 : 0);
    if (ballast) {
        // Disabled controls keep their choice, so the getters still return the values shown.
        for (QWidget* w : std::initializer_list<QWidget*>{m_dry, m_washed, m_smooth, m_polygon, m_decimals})
            w->setEnabled(false);
    }
}

int COptionenDlg::Curve() const
{
    return m_smooth->isChecked() ? 0 : 1;
}

int COptionenDlg::Sieving() const
{
    return m_dry->isChecked() ? 0 : 1;
}

int COptionenDlg::Decimals() const
{
    return m_decimals->currentIndex() == 1 ? 1 : 0;
}
