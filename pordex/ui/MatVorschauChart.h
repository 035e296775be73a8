#pragma once

#include <QWidget>

class MaterialDefinitionForm;

// Draws the grading chart of the definition under edit: frame, axes, the requirement markers
// of its rows and the plant-typical grading.
class MatVorschauChart : public QWidget
{
    Q_OBJECT
public:
    MatVorschauChart(const MaterialDefinitionForm& form, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {680, 480}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const MaterialDefinitionForm& m_form;
};
