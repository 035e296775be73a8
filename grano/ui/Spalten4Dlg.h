#pragma once

#include "grano/FourColumnEntry.h"
#include "grano/ui/EntryGridDlg.h"

// Four-column entry of railway ballast: four measurements per sieve, handed over as sums.
class C4SpaltenDlg : public CEntryGridDlg
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 502;

    // raw: field 27, part 3; tower: the page's sieve sizes, coarsest first.
    C4SpaltenDlg(const std::string& raw, const std::string& tower, bool dry, QWidget* parent = nullptr);

    const FourColumnEntry& Entry() const { return m_entry; }

protected:
    void Recompute() override;

private:
    FourColumnEntry m_entry;
};
