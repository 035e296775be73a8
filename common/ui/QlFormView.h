#pragma once

#include <QWidget>

// Base of the programs' main views: a form whose controls carry control ids. When it is
// first shown (or its owner starts it explicitly) it translates itself from the language
// file, fills its controls from its members and applies the view-only mode of the edit
// permission. A derived view calls the base first in its own initial update.
class CqlFormView : public QWidget
{
    Q_OBJECT
public:
    explicit CqlFormView(int formId, QWidget* parent = nullptr);
    ~CqlFormView() override;

    int FormId() const { return m_formId; }
    bool IsInitialised() const { return m_initialised; }

    // Runs once; later calls do nothing.
    void InitialUpdate();

protected:
    virtual void OnInitialUpdate();
    // Moves values between the members and the controls; toControls fills the controls.
    virtual void DoDataExchange(bool toControls);

    void showEvent(QShowEvent* event) override;

private:
    int m_formId;
    bool m_initialised = false;
};
