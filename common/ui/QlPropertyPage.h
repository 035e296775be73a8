#pragma once

#include <QWidget>

class CqlPropertySheet;

// Base of every property page: translates itself and applies the view-only mode when it is
// first shown (a page never shown is never initialised and writes nothing). A page marks
// itself modified only while editing is allowed, so Apply stays disabled in view-only mode.
class CqlPropertyPage : public QWidget
{
    Q_OBJECT
public:
    explicit CqlPropertyPage(int templateId, QWidget* parent = nullptr);
    ~CqlPropertyPage() override;

    int TemplateId() const { return m_templateId; }
    int SubId() const { return m_subId; }
    void SetSubId(int subId) { m_subId = subId; }
    bool IsInitialised() const { return m_initialised; }
    bool IsModified() const { return m_modified; }

    // Passed on only when both flags of the edit permission are set.
    void SetModified(bool modified = true);

    QWidget* GetDlgItem(int id) const;
    void EnableItem(int id, bool enable);
    void ShowItem(int id, bool show);
    void SetItemReadOnly(int id, bool readOnly);
    void SetFixedFont(int id);

    // Called by the sheet.
    virtual bool OnSetActive();
    // False keeps the page active (invalid input).
    virtual bool OnKillActive();
    // OK or Apply: false keeps the sheet open on this page.
    virtual bool OnApply();
    virtual void OnOK();
    virtual void OnCancel();

signals:
    void modifiedChanged(bool modified);

protected:
    // Runs once, before the page first shows. Derived pages call the base first.
    virtual bool OnInitDialog();
    void showEvent(QShowEvent* event) override;

private:
    friend class CqlPropertySheet; // clears the modified state once the pages are applied

    int m_templateId;
    int m_subId = 0;
    bool m_initialised = false;
    bool m_modified = false;
};
