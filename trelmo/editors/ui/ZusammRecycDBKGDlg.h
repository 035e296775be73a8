#pragma once

#include "trelmo/editors/ui/ConstituentTableDlg.h"

class ZusammRecycDBKGModel;

// Recycled composition of railway grain classes (dialog 609): ten freely named constituents
// with masses and shares.
class CZusammRecycDBKGDlg : public CConstituentTableDlg
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 609;
    enum ControlId { IdTotalMass = 1030, IdTotalShare = 1031 };

    CZusammRecycDBKGDlg(ZusammRecycDBKGModel& model, QWidget* parent = nullptr);

    // Control ids of row r (1..10).
    static int NameId(int r) { return 1037 + r; }
    static int MassId(int r) { return r == 1 ? 1009 : 1009 + r; }
    static int ShareId(int r) { return 1019 + r; }
};
