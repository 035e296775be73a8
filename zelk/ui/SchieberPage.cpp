#include "zelk/ui/SchieberPage.h"

#include "common/Translate.h"
#include "zelk/ZelkSession.h"
#include "zelk/ZelkTextIds.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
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
    for (std::size_t pos; (pos = text.find(note)) != std::string::npos;)
        text.erase(pos, note.size());
    return QString::fromStdString(text);
}

} // namespace

CSchieberPage::CSchieberPage(CZelkSession& session, int firstSlot, QWidget* parent)
    : QWidget(parent), m_session(session), m_first(firstSlot)
{
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(Text(kTextShare, "Anteil [%]")), 0, 1);
    grid->addWidget(new QLabel(Text(kTextMaterial, "Material")), 0, 2);
    grid->addWidget(new QLabel(Text(kTextFixed, "fix")), 0, 3);
    grid->addWidget(new QLabel(Text(kTextPrice, "Preis [€/t]")), 0, 4);
    grid->addWidget(new QLabel(Text(kTextPriceShare, "Preisanteil")), 0, 5);
    for (int r = 0; r < 10; ++r) {
        Row& row = m_rows[r];
        const int slot = m_first + r;
        row.slider = new QSlider(Qt::Horizontal);
        row.slider->setRange(0, 1000);
        row.slider->setMinimumWidth(220);
        row.share = new QLabel;
        row.share->setMinimumWidth(45);
        row.share->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row.name = new QLabel;
        row.name->setMinimumWidth(260);
        row.fixed = new QCheckBox;
        row.price = new QLineEdit;
        row.price->setMaximumWidth(70);
        row.priceShare = new QLabel;
        row.priceShare->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(row.slider, r + 1, 0);
        grid->addWidget(row.share, r + 1, 1);
        grid->addWidget(row.name, r + 1, 2);
        grid->addWidget(row.fixed, r + 1, 3);
        grid->addWidget(row.price, r + 1, 4);
        grid->addWidget(row.priceShare, r + 1, 5);

        connect(row.slider, &QSlider::valueChanged, this, [this, slot](int value) {
            if (m_refreshing)
                return;
            m_session.MoveShare(slot, value);
            emit Changed();
        });
        connect(row.fixed, &QCheckBox::toggled, this, [this, slot](bool on) {
            if (!m_refreshing)
                m_session.SetFixed(slot, on);
        });
        connect(row.price, &QLineEdit::editingFinished, this, [this, slot, &row]() {
            if (m_session.SetPrice(slot, row.price->text().toStdString()))
                emit Changed();
            Refresh();
        });
    }
    m_total = new QLabel;
    m_total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(m_total, 11, 5);

    m_wideAxis = new QCheckBox(Text(kTextWideAxis, "Grafik 0 - 360 mm"));
    m_withoutMixture = new QCheckBox(Text(kTextWithoutMixture, "Ansicht ohne Zelkung"));
    m_decimals = new QComboBox;
    m_decimals->addItems({"0", "1"});
    auto* options = new QHBoxLayout;
    options->addWidget(m_wideAxis);
    options->addWidget(m_withoutMixture);
    options->addWidget(new QLabel(Text(kTextPassingDecimals, "Nachkommastellen Durchgang:")));
    options->addWidget(m_decimals);
    options->addStretch();
    grid->addLayout(options, 11, 0, 1, 5);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(12, 1);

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

void CSchieberPage::Refresh()
{
    m_refreshing = true;
    const CMixFile& mix = m_session.Mix();
    const CSliderVerwaltung& shares = m_session.Shares();
    for (int r = 0; r < 10; ++r) {
        Row& row = m_rows[r];
        const int slot = m_first + r;
        const bool used = slot < static_cast<int>(mix.materials.size());
        row.slider->setVisible(used);
        row.share->setVisible(used);
        row.name->setVisible(used);
        row.fixed->setVisible(used);
        row.priceShare->setVisible(used);
        row.price->setEnabled(used);
        if (!used) {
            row.price->clear();
            continue;
        }
        const CMaterial& material = mix.materials[static_cast<std::size_t>(slot)];
        const int permille = shares.GetPermille(slot);
        row.slider->setValue(permille);
        char share[32];
        std::snprintf(share, sizeof share, "%.1f", permille / 10.0);
        row.share->setText(share);
        row.name->setText(RowName(material.name));
        row.fixed->setChecked(shares.IsFixed(slot));
        if (!row.price->hasFocus())
            row.price->setText(QString::fromStdString(material.price));
        row.priceShare->setText(QString::fromStdString(m_session.PriceShare(slot)));
    }
    m_total->setText(QString::fromStdString(m_session.TotalPrice()));
    m_wideAxis->setChecked(mix.wideAxis != 0);
    m_withoutMixture->setChecked(mix.withoutMixture != 0);
    m_decimals->setCurrentIndex(mix.passingDecimals == 1 ? 1 : 0);
    m_refreshing = false;
}
