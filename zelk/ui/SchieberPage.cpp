/*
 * Shows ten slots of the mix, starting at the page's first slot, as rows of slider, price, colour
 * and line controls, with the total price and the view options below. User input goes into the
 * session, which holds the data, and Changed then tells the listeners in most cases. Refresh
 * carries the data the other way, from the session into the widgets. While it runs, m_refreshing
 * keeps the widgets' change signals from being taken for user input. Prices are taken when editing
 * finishes, and Commit collects those still pending.
 */
#include "zelk/ui/SchieberPage.h"

#include "common/Translate.h"
#include "common/kurve/BuiltInMaterialText.h"
#include "common/ui/ControlIds.h"
#include "common/ui/DialogTools.h"
#include "common/ui/TypedNumberField.h"
#include "zelk/ZelkPageTextIds.h"
#include "zelk/ZelkSession.h"
#include "zelk/ZelkTextIds.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include <cstdio>

namespace {

QString Text(int id, const char* german)
{
    return QString::fromStdString(TranslatedText(id, german));
}

// The row's name without the crushed-grain note, which only widens the column.
QString RowName(const std::string& name)
{
    std::string text = name;
    const std::string note = "(Brechkorn)";
    // Searches from the start again after each removal, so repeated notes go too; each pass
    // shortens the text, which ends the loop. The blanks around the note stay: "Sand (Brechkorn)
    // 0/2" becomes "Sand  0/2" with two blanks.
    for (std::size_t pos; (pos = text.find(note)) != std::string::npos;)
        text.erase(pos, note.size());
    return QString::fromStdString(ShownMaterialEntryText(text));
}

// The width and style combos of a row have ids of their own, in pairs.
const int kWidthIds[10] = {1052, 1054, 1056, 1058, 1060, 1062, 1064, 1076, 1078, 1080};

void ShowSwatch(QLabel* swatch, const MixLineLayout& layout)
{
    swatch->setStyleSheet(QStringLiteral("background-color: rgb(%1,%2,%3); border: 1px solid gray;")
                              .arg(layout.red)
                              .arg(layout.green)
                              .arg(layout.blue));
}

} // namespace

CSchieberPage::CSchieberPage(CZelkSession& session, int firstSlot, QWidget* parent)
    : QWidget(parent), m_session(session), m_first(firstSlot)
{
    // The system's colour dialog keeps its custom colours for the whole run.
    ChooseColour = [this](const QColor& initial) { return QColorDialog::getColor(initial, this); };

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(Text(kTextShare, "Anteil [%]")), 0, 1);
    grid->addWidget(new QLabel(Text(kTextMaterial, "Material")), 0, 2);
    grid->addWidget(new QLabel(Text(kTextFixed, "fix")), 0, 3);
    grid->addWidget(new QLabel(Text(kTextPrice, "Grundpreis")), 0, 4);
    grid->addWidget(new QLabel(Text(kTextPriceShare, "Anteil [€]")), 0, 5);
    // The headings for colour and style span two columns each: swatch and button in 6 and 7, width
    // and style combos in 8 and 9.
    grid->addWidget(new QLabel(Text(kTextColourColumn, "Farbe")), 0, 6, 1, 2);
    grid->addWidget(new QLabel(Text(kTextStyleColumn, "Stil")), 0, 8, 1, 2);
    // Grid row 0 holds the headings, so the slots take rows 1 to 10, and the total and the options
    // follow in 11 and 12. The rows must exist before Refresh at the end of the constructor, which
    // touches their widgets.
    for (int r = 0; r < 10; ++r)
        BuildRow(r, grid);

    m_total = new QLineEdit;
    m_total->setReadOnly(true);
    m_total->setMaximumWidth(80);
    m_total->setAlignment(Qt::AlignRight);
    ControlIds::Set(m_total, 1111);
    auto* total = new QHBoxLayout;
    total->addStretch();
    total->addWidget(new QLabel(Text(kTextTotalPrice, "Grundpreis gesamt [€ / Tonne]")));
    total->addWidget(m_total);
    grid->addLayout(total, 11, 0, 1, 6);

    m_wideAxis = new QCheckBox(Text(kTextWideAxis, "Grafik 0 - 360 mm"));
    ControlIds::Set(m_wideAxis, 1050);
    m_withoutMixture = new QCheckBox(Text(kTextWithoutMixture, "Ansicht ohne Zelkung"));
    ControlIds::Set(m_withoutMixture, 1051);
    m_decimals = new QComboBox;
    m_decimals->addItems({"0", "1"});
    ControlIds::Set(m_decimals, 1093);
    auto* options = new QHBoxLayout;
    options->addWidget(m_wideAxis);
    options->addWidget(m_withoutMixture);
    options->addWidget(
        new QLabel(Text(kTextPassingDecimals, "Anz. Nachkommastellen für die Siebdurchgangsberechnung")));
    options->addWidget(m_decimals);
    options->addStretch();
    grid->addLayout(options, 12, 0, 1, 10);
    grid->setColumnStretch(2, 1);
    // The empty row 13 takes the spare height, so the rows above stay together at the top.
    grid->setRowStretch(13, 1);

    // One handler serves the three options and writes them together, whichever changed. The
    // combo's index doubles as the number of decimals, because its entries are "0" and "1" in that
    // order.
    auto option = [this]() {
        if (m_refreshing)
            return;
        CMixFile& mix = m_session.Mix();
        mix.wideAxis = m_wideAxis->isChecked() ? 1 : 0;
        mix.withoutMixture = m_withoutMixture->isChecked() ? 1 : 0;
        mix.passingDecimals = m_decimals->currentIndex();
        m_session.SetModified();
        emit Changed();
    };
    connect(m_wideAxis, &QCheckBox::toggled, this, option);
    connect(m_withoutMixture, &QCheckBox::toggled, this, option);
    connect(m_decimals, qOverload<int>(&QComboBox::currentIndexChanged), this, option);
    Refresh();
}

void CSchieberPage::BuildRow(int r, QGridLayout* grid)
{
    Row& row = m_rows[r];
    const int slot = m_first + r;
    row.slider = new QSlider(Qt::Horizontal);
    // The slider works in per mille, the unit MoveShare and GetPermille use.
    row.slider->setRange(0, 1000);
    row.slider->setMinimumWidth(200);
    ControlIds::Set(row.slider, 999 + r);
    row.share = new QLabel;
    row.share->setMinimumWidth(45);
    row.share->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ControlIds::Set(row.share, 1040 + r);
    row.name = new QLabel;
    row.name->setMinimumWidth(220);
    ControlIds::Set(row.name, 1020 + r);
    row.fixed = new QCheckBox;
    ControlIds::Set(row.fixed, 1030 + r);
    row.price = new QLineEdit;
    row.price->setMaximumWidth(70);
    ControlIds::Set(row.price, 1100 + r);
    // A slip is refused and the price kept; an emptied field clears the price.
    CTypedNumberField::Attach(row.price);
    row.priceShare = new QLabel;
    row.priceShare->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ControlIds::Set(row.priceShare, 1120 + r);
    row.swatch = new QLabel;
    row.swatch->setFixedSize(22, 16);
    ControlIds::Set(row.swatch, 1537 + r);
    row.colour = new QPushButton(QStringLiteral(".."));
    row.colour->setFixedWidth(26);
    ControlIds::Set(row.colour, 1066 + r);
    row.width = new QComboBox;
    // Both combos are filled before their signals are connected below, so filling them does not
    // reach OnLineCombo.
    FillLineWidthCombo(row.width, 0);
    // The style combo's id is the width combo's plus one: row 6 has 1064 and 1065, row 7 has 1076
    // and 1077. The gap between them, 1066 to 1075, belongs to the ten colour buttons.
    ControlIds::Set(row.width, kWidthIds[r]);
    row.style = new QComboBox;
    FillPenStyleCombo(row.style, 0);
    ControlIds::Set(row.style, kWidthIds[r] + 1);

    // The order here is the grid's column order and has to match the headings.
    QWidget* cells[] = {row.slider,     row.share,  row.name,   row.fixed, row.price,
                        row.priceShare, row.swatch, row.colour, row.width, row.style};
    for (int c = 0; c < 10; ++c)
        grid->addWidget(cells[c], r + 1, c);

    connect(row.slider, &QSlider::valueChanged, this, [this, slot](int value) {
        if (m_refreshing)
            return;
        // The session balances the other shares; their sliders show the new values at the next
        // Refresh.
        m_session.MoveShare(slot, value);
        emit Changed();
    });
    // Passes the mark to the session without emitting Changed, unlike a moved slider.
    connect(row.fixed, &QCheckBox::toggled, this, [this, slot](bool on) {
        if (!m_refreshing)
            m_session.SetFixed(slot, on);
    });
    connect(row.price, &QLineEdit::editingFinished, this, [this, r]() { OnPriceEdited(r); });
    connect(row.colour, &QPushButton::clicked, this, [this, r]() { OnColour(r); });
    connect(row.width, qOverload<int>(&QComboBox::currentIndexChanged), this, [this, r]() { OnLineCombo(r); });
    connect(row.style, qOverload<int>(&QComboBox::currentIndexChanged), this, [this, r]() { OnLineCombo(r); });
}

// Takes the typed price of row r into the session and returns false, with the session untouched,
// when the field refuses the text. Changed is emitted just for a price that differs from the
// stored one, while Refresh follows in either case.
bool CSchieberPage::OnPriceEdited(int r)
{
    const int slot = m_first + r;
    QLineEdit* edit = m_rows[r].price;
    if (!CTypedNumberField::Take(edit))
        return false;
    // The edit shows the price as stored at once, also while it keeps the focus (Enter).
    const std::string price = CZelkSession::NormalisePrice(edit->text().toStdString());
    // Needed because Refresh leaves a focused price field alone. "12,5" turns into "12.50" here
    // even when Enter kept the focus in the field.
    edit->setText(QString::fromStdString(price));
    if (m_session.SetPrice(slot, price))
        emit Changed();
    Refresh();
    return true;
}

// Takes over prices whose editing has not finished, for instance when a command runs while the
// cursor is still in the field. A refused field makes the result false but does not stop the loop,
// so valid prices in later rows are still stored.
bool CSchieberPage::Commit()
{
    const std::vector<CMaterial>& materials = m_session.Mix().materials;
    bool taken = true;
    for (int r = 0; r < 10; ++r) {
        const auto slot = static_cast<std::size_t>(m_first + r);
        if (slot >= materials.size())
            continue;
        // Compares in normalised form, so a field reading "12,5" over a stored "12.50" counts as
        // unchanged and causes no Changed signal.
        if (!CTypedNumberField::Take(m_rows[r].price))
            taken = false;
        else if (CZelkSession::NormalisePrice(m_rows[r].price->text().toStdString()) != materials[slot].price)
            OnPriceEdited(r);
    }
    return taken;
}

void CSchieberPage::OnColour(int r)
{
    const int slot = m_first + r;
    // The slot indexes the layouts directly, so it has to stay below the number of slots.
    if (slot >= CMixFile::kMaxMaterials)
        return;
    MixLineLayout layout = m_session.Mix().layouts[slot];
    const QColor chosen = ChooseColour(QColor(layout.red, layout.green, layout.blue));
    // A cancelled colour dialog returns an invalid colour; the mix is then left as it is, without
    // being marked modified.
    if (!chosen.isValid())
        return;
    layout.red = chosen.red();
    layout.green = chosen.green();
    layout.blue = chosen.blue();
    if (m_session.SetLineLayout(slot, layout))
        ShowSwatch(m_rows[r].swatch, layout);
    // A colour confirmed unchanged still counts as a change of the mix.
    m_session.SetModified();
    emit Changed();
}

// Handles both the width and the style combo of row r: starts from a copy of the stored layout,
// replaces what the combos hold and hands it back to the session.
void CSchieberPage::OnLineCombo(int r)
{
    if (m_refreshing)
        return;
    const int slot = m_first + r;
    MixLineLayout layout = m_session.Mix().layouts[slot];
    const QVariant width = m_rows[r].width->currentData();
    const QVariant style = m_rows[r].style->currentData();
    // A combo without a selected entry has no valid data, and the stored value is kept. So
    // changing the style does not overwrite a width that the list does not offer.
    if (width.isValid())
        layout.width = width.toInt();
    if (style.isValid())
        layout.style = style.toInt();
    m_session.SetLineLayout(slot, layout);
    m_session.SetModified();
    emit Changed();
}

void CSchieberPage::Refresh()
{
    // Set before the first widget is touched. Otherwise setting a slider would call MoveShare and
    // rebalance the shares while the rows are still being filled.
    m_refreshing = true;
    const CMixFile& mix = m_session.Mix();
    const CSliderVerwaltung& shares = m_session.Shares();
    for (int r = 0; r < 10; ++r) {
        Row& row = m_rows[r];
        const int slot = m_first + r;
        const bool used = slot < static_cast<int>(mix.materials.size());
        for (QWidget* w :
             {static_cast<QWidget*>(row.slider), static_cast<QWidget*>(row.share), static_cast<QWidget*>(row.name),
              static_cast<QWidget*>(row.fixed), static_cast<QWidget*>(row.priceShare),
              static_cast<QWidget*>(row.swatch), static_cast<QWidget*>(row.colour), static_cast<QWidget*>(row.width),
              static_cast<QWidget*>(row.style)})
            w->setVisible(used);
        // The price field is missing from the list above: in an unused row it stays in view,
        // emptied and disabled, while the other widgets are hidden.
        row.price->setEnabled(used);
        if (!used) {
            row.price->clear();
            continue;
        }
        const CMaterial& material = mix.materials[static_cast<std::size_t>(slot)];
        const int permille = shares.GetPermille(slot);
        row.slider->setValue(permille);
        char share[32];
        // One decimal shows per mille exactly as percent: 333 becomes "33.3".
        std::snprintf(share, sizeof share, "%.1f", permille / 10.0);
        row.share->setText(share);
        row.name->setText(RowName(material.name));
        row.fixed->setChecked(shares.IsFixed(slot));
        // A field with the focus keeps its text, so a refresh caused elsewhere does not overwrite
        // a price being typed.
        if (!row.price->hasFocus())
            row.price->setText(QString::fromStdString(material.price));
        row.priceShare->setText(QString::fromStdString(m_session.PriceShare(slot)));

        const MixLineLayout& layout = mix.layouts[slot];
        ShowSwatch(row.swatch, layout);
        // A width or style outside the lists shows no entry and stays as read.
        if (!SelectComboItemByData(row.width, layout.width))
            row.width->setCurrentIndex(-1);
        if (!SelectComboItemByData(row.style, layout.style))
            row.style->setCurrentIndex(-1);
    }
    m_total->setText(QString::fromStdString(m_session.TotalPrice()));
    m_wideAxis->setChecked(mix.wideAxis != 0);
    m_withoutMixture->setChecked(mix.withoutMixture != 0);
    // A value other than 1 shows as "0" but stays in the mix until the user changes one of the
    // three options, which stores the shown index.
    m_decimals->setCurrentIndex(mix.passingDecimals == 1 ? 1 : 0);
    // Cleared last, because the check boxes and the decimals combo just above signal their changes
    // too.
    m_refreshing = false;
}
