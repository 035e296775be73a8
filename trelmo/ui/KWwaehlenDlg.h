#pragma once

#include "common/IsoWeek.h"
#include "common/ui/QlDialog.h"

class QComboBox;
class QListWidget;

// "Kalenderwoche wählen" (dialog 534): a year and one of its calendar weeks; the result is
// the week's Monday. A pure picker, so it works where records may not be edited.
class CKWwaehlenDlg : public CqlDialog
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 534;
    enum Ids { IdYear = 1486, IdWeeks = 101 };

    CKWwaehlenDlg(const CivilDate& preset, const CivilDate& today, QWidget* parent = nullptr);
    ~CKWwaehlenDlg() override;

    // The chosen week's Monday, after OK.
    const CivilDate& Monday() const { return m_monday; }
    QListWidget* Weeks() const { return m_weeks; }
    QComboBox* Years() const { return m_years; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void FillWeeks();

    CivilDate m_preset;
    CivilDate m_today;
    CivilDate m_monday;
    QComboBox* m_years;
    QListWidget* m_weeks;
};
