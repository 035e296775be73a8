/*
 * Puts a data page and a chart page on one model, which must outlive the sheet. The chart page
 * takes it as const, so changes to the field text come from the data page.
 */
#include "trelmo/editors/ui/WBSDlg02.h"
#include "common/Translate.h"
#include "common/MendTextIds.h"

#include "common/ui/DialogTools.h"
#include "trelmo/editors/WbsMassModel.h"
#include "trelmo/editors/ui/WBS2PropPage1.h"
#include "trelmo/editors/ui/WBS2PropPage2.h"

CWBSDlg02::CWBSDlg02(WbsMassModel& model, QWidget* parent)
    : CqlPropertySheet(QString(), parent), m_model(model), m_data(new CWBS2PropPage1(model)),
      m_chart(new CWBS2PropPage2(model))
{
    AddPage(m_data, ToQ(TranslatedText(kTextSheetData, "Daten")));
    AddPage(m_chart, ToQ(TranslatedText(7211, "Grafik")));
    resize(1120, 760);
}

bool CWBSDlg02::OnInitDialog()
{
    CqlPropertySheet::OnInitDialog();
    setWindowTitle(ToQ(m_model.Caption()));
    return true;
}
