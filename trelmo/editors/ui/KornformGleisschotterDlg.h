/*
 * Configures the shared ballast share dialog for particle shape through a static layout table and
 * its own template id.
 */
#pragma once

#include "trelmo/editors/ui/BallastShareDlg.h"

// Particle shape of railway ballast (dialog 531).
class CKornformGleisschotterDlg : public CBallastShareDlg
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 531;
    static const Layout kLayout;
    CKornformGleisschotterDlg(BallastShareModel& model, const CVersuch* record, QWidget* parent = nullptr);
};
