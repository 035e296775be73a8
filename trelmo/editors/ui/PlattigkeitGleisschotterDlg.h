/*
 * Declares a ballast-share editor that differs from its base in template id, layout table and
 * window title.
 */
#pragma once

#include "trelmo/editors/ui/BallastShareDlg.h"

// Flakiness of railway ballast (dialog 548).
class CPlattigkeitGleisschotterDlg : public CBallastShareDlg
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 548;
    static const Layout kLayout;
    CPlattigkeitGleisschotterDlg(BallastShareModel& model, const CVersuch* record, QWidget* parent = nullptr);
};
