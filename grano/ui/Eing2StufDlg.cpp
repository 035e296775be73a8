/*
 * Builds the dialog for a sieving in two stages and ties its controls to a TwoStageEntry, which
 * does the arithmetic. The control ids are the link: the base class reads and writes each field's
 * value in the entry under the id of its control. A finished field goes into the entry, Recompute
 * runs and all fields are shown again. The chosen split sieve decides which rows of the upper and
 * lower column can be typed in.
 */
#include "grano/ui/Eing2StufDlg.h"

#include "common/Translate.h"
#include "common/ui/ControlIds.h"
#include "grano/GranoUiTextIds.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

// The base class gets m_entry before that member is constructed. This works because it only keeps
// the reference; its constructor must not use the table.
CEing2StufDlg::CEing2StufDlg(const std::string& raw, const std::string& tower, bool dry, QWidget* parent)
    : CEntryGridDlg(kTemplateId, m_entry, parent)
{
    m_dry = dry;
    // Has to come before the split box and the grid are built, since both take their rows from the
    // entry.
    m_entry.Load(raw, tower, dry);
    setWindowTitle(QStringLiteral("Eingabe mit 2-Stufen-Siebung gemäß DIN EN 933-1,Anhang A"));
    auto* layout = new QVBoxLayout(this);

    auto* splitRow = new QHBoxLayout;
    auto* splitLabel = new QLabel(QStringLiteral("Kleinstes Sieb oberer Turn:"), this);
    ControlIds::Set(splitLabel, 3010);
    splitRow->addWidget(splitLabel);
    m_split = new QComboBox(this);
    ControlIds::Set(m_split, 1290);
    for (const std::string& size : m_entry.Sizes())
        m_split->addItem(QString::fromStdString(size));
    m_split->setCurrentIndex(m_entry.SplitRow());
    splitRow->addWidget(m_split);
    // Two labels repeat the split sieve; SelectSplitRow keeps both up to date.
    for (int id : {1291, 1292}) {
        auto* shown = new QLabel(QString::fromStdString(m_entry.SplitSieve()), this);
        ControlIds::Set(shown, id);
        splitRow->addWidget(shown);
    }
    splitRow->addStretch();
    layout->addLayout(splitRow);

    // Row r of a column has the id of its first field plus r. The tower column is computed and so
    // cannot be typed in.
    layout->addLayout(BuildGrid({
        {TwoStageEntry::kUpperId, "Oberer Siebt.\nRückstand\n[g]", false},
        {TwoStageEntry::kLowerId, "Unterer Siebt\nRückstand\nAnt. [g]", false},
        {TwoStageEntry::kTowerId, "Siebturm\nRückstand\n[g]", true},
    }));

    // The masses: total, its upper and lower part, the reduced part and the factor.
    auto* masses = new QGridLayout;
    auto addMass = [&](int row, const QString& label, int id, bool computed, int labelId = ControlIds::Static) {
        auto* l = new QLabel(label, this);
        ControlIds::Set(l, labelId);
        masses->addWidget(l, row, 0);
        masses->addWidget(MakeField(id, computed), row, 1);
    };
    // The label stays empty here because its wording depends on the kind of sieving; OnInitDialog
    // sets it.
    addMass(0, QString(), TwoStageEntry::kTotalId, false, 1641);
    addMass(1, QStringLiteral("davon oberer Anteil [g]"), TwoStageEntry::kUpperSumId, true, 3011);
    addMass(2, QStringLiteral("reduzierter unterer Anteil [g]"), TwoStageEntry::kReducedId, false, 3012);
    addMass(3, QStringLiteral("unterer Anteil [g]"), TwoStageEntry::kLowerPartId, true, 3013);
    addMass(4, QStringLiteral("Faktor"), TwoStageEntry::kFactorId, true, 3014);
    addMass(5, QStringLiteral("Summen oberer / unterer / Siebturm [g]"), 1205, true, 3015);
    // The sums of the lower tower and the whole tower share the row of the upper one, so they are
    // placed without a label of their own.
    masses->addWidget(MakeField(1206, true), 5, 2);
    masses->addWidget(MakeField(1207, true), 5, 3);
    addMass(6, QStringLiteral("M1 [g]"), TwoStageEntry::kM1Id, false, 1643);
    // A dry sieving has no mass before washing. The field is hidden, not left out, so its id
    // exists in both cases.
    if (dry) {
        ShowItem(1643, false);
        ShowItem(TwoStageEntry::kM1Id, false);
    }
    layout->addLayout(masses);

    layout->addLayout(MakeButtonRowWithClear([this] { m_entry.ClearAll(); }));

    // The activated signal comes only from a choice by the user, so setting the index above does
    // not run SelectSplitRow.
    connect(m_split, &QComboBox::activated, this, [this](int index) { SelectSplitRow(index); });
    Refresh();
    EnableRows();
}

bool CEing2StufDlg::OnInitDialog()
{
    CEntryGridDlg::OnInitDialog();
    // The label of the total names the sample of a dry sieving, the dried one of a washed one.
    SetControlText(
        GetDlgItem(1641),
        ToQ(m_dry ? TranslatedText(6130, "Probemenge") : TranslatedText(kTextGranoDriedSample, "Getrocknete Probe")));
    return true;
}

// The index in the box serves as the row of the entry, so the box must keep the order of Sizes().
void CEing2StufDlg::SelectSplitRow(int row)
{
    m_entry.SetSplitRow(row);
    for (int id : {1291, 1292})
        SetControlText(GetDlgItem(id), QString::fromStdString(m_entry.SplitSieve()));
    EnableRows();
}

// Needs the grid fields to exist. Rows locked here are also passed over by the base class when it
// takes over pending input and when it looks for an entry.
void CEing2StufDlg::EnableRows()
{
    for (int r = 0; r < m_entry.RowCount(); ++r) {
        SetDlgItemReadOnly(this, TwoStageEntry::kUpperId + r, !m_entry.IsUpperEditable(r));
        SetDlgItemReadOnly(this, TwoStageEntry::kLowerId + r, !m_entry.IsLowerEditable(r));
    }
}

void CEing2StufDlg::Recompute()
{
    m_entry.Recompute();
}
