/*
 * Builds the dialog for up to three sievings of one sample, with their sum and mean beside them.
 * ThreeSievingsEntry holds the values and computes; the base class moves texts between it and the
 * fields by control id. The radio buttons only record in the entry whether sums or means are
 * handed over.
 */
#include "grano/ui/Eing3SiebDlg.h"

#include "common/ui/ControlIds.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

CEing3SiebDlg::CEing3SiebDlg(const std::string& raw, const std::string& tower, bool dry, QWidget* parent)
    : CEntryGridDlg(kTemplateId, m_entry, parent)
{
    // Loaded first, because BuildGrid asks the entry for its rows and labels.
    m_entry.Load(raw, tower, dry);
    setWindowTitle(QStringLiteral("Eingabe mit 3 Siebungen"));
    auto* layout = new QVBoxLayout(this);
    // The first ids of the three entry columns lie 20 apart, so their fields keep distinct ids for
    // up to 20 rows.
    layout->addLayout(BuildGrid({
        {1100, "Siebung 1\nRückstand\n[g]", false},
        {1120, "Siebung 2\nRückstand\n[g]", false},
        {1140, "Siebung  3\nRückstand\n[g]", false},
        {ThreeSievingsEntry::kSumId, "Summe\nRückstand\n[g]", true},
        {ThreeSievingsEntry::kMeanId, "Mittelwert\nRückstand\n[g]", true},
    }));

    // Sample masses of the three sievings with their sum and mean; M2 only when washed.
    auto* masses = new QGridLayout;
    auto addRow = [&](int row, int labelId, const QString& label, int firstId) {
        auto* l = new QLabel(label, this);
        ControlIds::Set(l, labelId);
        masses->addWidget(l, row, 0);
        // Each line has three entry fields followed by the computed sum and mean: 1200 to 1202 are
        // typed in, 1203 and 1204 are read-only.
        for (int k = 0; k < 5; ++k)
            masses->addWidget(MakeField(firstId + k, k >= 3), row, k + 1);
    };
    addRow(0, 1642, dry ? QStringLiteral("Probemenge  [g]") : QStringLiteral("M1 [g]"), 1200);
    addRow(1, 1643, dry ? QString() : QStringLiteral("M2 [g]"), 1205);
    // A dry sieving has no M2. Disabled fields also do not count in HoldsEntry.
    if (dry) {
        for (int field = 1205; field <= 1207; ++field)
            EnableItem(field, false);
    }
    layout->addLayout(masses);

    auto* handOver = new QGroupBox(QStringLiteral("Übergabe an den Siebliniendialog"), this);
    ControlIds::Set(handOver, 3010);
    auto* sums = new QRadioButton(QStringLiteral("Summen"), handOver);
    auto* means = new QRadioButton(QStringLiteral("Mittelwerte"), handOver);
    ControlIds::Set(sums, 1311);
    ControlIds::Set(means, 1312);
    (m_entry.UseMeans() ? means : sums)->setChecked(true);
    auto* handOverLayout = new QHBoxLayout(handOver);
    handOverLayout->addWidget(sums);
    handOverLayout->addWidget(means);
    layout->addWidget(handOver);
    // One connection is enough: the two buttons exclude each other, so choosing the sums switches
    // the means off and passes false. It is made after the stored choice is set, which therefore
    // does not write back.
    connect(means, &QRadioButton::toggled, this, [this](bool on) { m_entry.SetUseMeans(on); });

    layout->addLayout(MakeButtonRowWithClear([this] { m_entry.ClearAll(); }));
    Refresh();
}

void CEing3SiebDlg::Recompute()
{
    m_entry.Recompute();
}
