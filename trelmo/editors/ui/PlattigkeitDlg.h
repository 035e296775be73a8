#pragma once

#include "trelmo/editors/ui/EditorDlg.h"

class CLabel;
class PlattigkeitModel;

// Flakiness editor (dialog 547): the 13 size fractions with their bar sieves, Ri and mi typed
// per fraction, FLi, M1, M2, the flakiness index with its status light, and the mass balance
// of the test portion.
class CPlattigkeitDlg : public CEditorDlg
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 547;
    enum ControlId {
        IdSampleMass = 1326,
        IdM1 = 1322,
        IdM2 = 1323,
        IdIndex = 1325,
        IdLoss = 1327,
        IdOver80 = 1328,
        IdUnder4 = 1329,
        IdDiscarded = 1330,
        IdRequirement = 1228,
        IdStatus = 1324,
    };
    // Row 1..13.
    static int FractionId(int row) { return 1257 + 5 * (row - 1); }
    static int MassId(int row) { return 1258 + 5 * (row - 1); }
    static int SlotId(int row) { return 1259 + 5 * (row - 1); }
    static int PassingId(int row) { return 1260 + 5 * (row - 1); }
    static int IndexId(int row) { return 1261 + 5 * (row - 1); }

    CPlattigkeitDlg(PlattigkeitModel& model, QWidget* parent = nullptr);
    CLabel* Light() const { return m_light; }

protected:
    void ToControls() override;
    void ShowEvaluation() override;

private:
    PlattigkeitModel& m_flakiness;
    CLabel* m_light;
    std::string m_display;
    std::string m_fractions[13];
    std::string m_slots[13];
};
