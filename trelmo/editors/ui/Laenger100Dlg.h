#pragma once

#include "trelmo/editors/ui/FieldColumnsDlg.h"

class CVerdictFaces;
class Laenger100Model;

// Editor of the grains longer than 100 mm: dialog 501 for VA_100MM, 535 for railway ballast
// (VA_GS_LAENGER100); the two differ only in the template and in the model's key.
class CLaenger100Dlg : public CFieldColumnsDlg
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 501;
    static constexpr int kBallastTemplateId = 535;
    enum ControlId { IdFaceNotMet = 1359, IdFaceMet = 1360, IdMass = 1007, IdShare = 1008 };

    CLaenger100Dlg(Laenger100Model& model, QWidget* parent = nullptr);

    CVerdictFaces* Faces() const { return m_faces; }

protected:
    void ShowEvaluation() override;

private:
    CVerdictFaces* m_faces;
};

// The railway-ballast variant under its own name.
class CLaenger100GSDlg : public CLaenger100Dlg
{
    Q_OBJECT
public:
    using CLaenger100Dlg::CLaenger100Dlg;
};
