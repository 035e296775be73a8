#pragma once

#include "grano/TwoStageEntry.h"
#include "grano/ui/EntryGridDlg.h"

class QComboBox;

// Two-stage sieving: the upper tower with the whole sample, the lower tower with a reduced
// part, the tower column scaled up from both.
class CEing2StufDlg : public CEntryGridDlg
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 616;

    // raw: field 27, part 6.
    CEing2StufDlg(const std::string& raw, const std::string& tower, bool dry, QWidget* parent = nullptr);

    const TwoStageEntry& Entry() const { return m_entry; }
    TwoStageEntry& Entry() { return m_entry; }
    void SelectSplitRow(int row);

protected:
    bool OnInitDialog() override;
    void Recompute() override;

private:
    void EnableRows();

    TwoStageEntry m_entry;
    QComboBox* m_split = nullptr;
    bool m_dry = true;
};
