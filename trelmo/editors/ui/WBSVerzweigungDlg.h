#pragma once

#include "common/ui/QlDialog.h"

// Asks which armourstone test a record gets: the size distribution (1) or the mass
// distribution of single stones (2); Cancel leaves 0.
class CWBSVerzweigungDlg : public CqlDialog
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 559;
    enum ControlId { IdQuestion = 3000, IdSize = 1439, IdMass = 1438 };

    explicit CWBSVerzweigungDlg(QWidget* parent = nullptr);

    int Choice = 0;
};
