#pragma once

#include "grano/ThreeSievingsEntry.h"
#include "grano/ui/EntryGridDlg.h"

class QRadioButton;

// Entry of up to three sievings of one sample, handed over as sums or as means.
class CEing3SiebDlg : public CEntryGridDlg
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 615;

    // raw: field 27, part 5.
    CEing3SiebDlg(const std::string& raw, const std::string& tower, bool dry, QWidget* parent = nullptr);

    const ThreeSievingsEntry& Entry() const { return m_entry; }

protected:
    void Recompute() override;

private:
    ThreeSievingsEntry m_entry;
};
