#pragma once

#include <QDialog>
#include <vector>

class CqlPropertyPage;
class QPushButton;
class QTabWidget;

// Base of every property sheet: tabs of pages with OK (1), Cancel (2) and Apply. Without the
// test-part permission OK is disabled; without the edit permission the view-only mode holds.
// OK and Apply go to every page that has been shown; a page may refuse to be left.
class CqlPropertySheet : public QDialog
{
    Q_OBJECT
public:
    static constexpr int ID_APPLY_NOW = 0x3021;

    explicit CqlPropertySheet(const QString& caption, QWidget* parent = nullptr);
    ~CqlPropertySheet() override;

    // The sheet takes ownership of the page.
    void AddPage(CqlPropertyPage* page, const QString& tabText);
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CqlPropertyPage* GetPage(int index) const;
    CqlPropertyPage* GetActivePage() const;
    int GetActiveIndex() const;
    // False when the active page refuses to be left.
    bool SetActivePage(int index);

    // Runs the sheet modally; IDOK or IDCANCEL.
    virtual int DoModal();
    void EndDialog(int result);

    void setVisible(bool visible) override;
    void reject() override;

protected:
    virtual bool OnInitDialog();
    // Applies every shown page and closes; stays open on a page that refuses.
    virtual void OnOK();
    virtual void OnCancel();
    // Applies every shown page; false when one refused.
    bool ApplyPages();

private:
    void OnPageShown(int index);
    void UpdateApplyButton();

    QTabWidget* m_tabs;
    QPushButton* m_apply;
    std::vector<CqlPropertyPage*> m_pages;
    int m_activeIndex = -1;
    bool m_initialised = false;
    bool m_firstPageActivated = false;
};
