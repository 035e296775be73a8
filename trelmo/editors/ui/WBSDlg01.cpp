/*
 * Builds a sheet of three pages, each handed the same model, so data, shape and chart work on one
 * field text. The sheet keeps only a reference, so the model must outlive it.
 */
#include "trelmo/editors/ui/WBSDlg01.h"
#include "common/Translate.h"
#include "common/MendTextIds.h"

#include "common/ui/DialogTools.h"
#include "trelmo/editors/WbsSizeModel.h"
#include "trelmo/editors/ui/WBS1PropPage1.h"
#include "trelmo/editors/ui/WBS1PropPage2.h"
#include "trelmo/editors/ui/WBS1PropPageSt.h"

CWBSDlg01::CWBSDlg01(WbsSizeModel& model, QWidget* parent)
    : CqlPropertySheet(QString(), parent), m_model(model), m_data(new CWBS1PropPage1(model)),
      m_shape(new CWBS1PropPageSt(model)), m_chart(new CWBS1PropPage2(model))
{
    AddPage(m_data, ToQ(TranslatedText(kTextSheetData, "Daten")));
    AddPage(m_shape, ToQ(TranslatedText(kTextSheetShape, "Steinform")));
    AddPage(m_chart, ToQ(TranslatedText(7211, "Grafik")));
    resize(980, 560);
}

bool CWBSDlg01::OnInitDialog()
{
    CqlPropertySheet::OnInitDialog();
    // The constructor passes an empty title; the caption is taken from the model when the dialog
    // opens.
    setWindowTitle(ToQ(m_model.Caption()));
    return true;
}
