#pragma once

#include "common/ui/JAutoResize.h"
#include "common/ui/QlDialog.h"

class MatVorschauChart;
class MaterialDefinitionForm;

// The definition under edit as a grading chart: its requirement markers and the plant-typical
// grading, drawn afresh from the editor's current values.
class CMatVorschau : public CqlDialog
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 588;
    CMatVorschau(const MaterialDefinitionForm& form, QWidget* parent = nullptr);
    ~CMatVorschau() override;
    MatVorschauChart* Chart() const { return m_chart; }

protected:
    bool OnInitDialog() override;
    void done(int result) override;

private:
    MatVorschauChart* m_chart;
    JAutoResize m_resize;
};
