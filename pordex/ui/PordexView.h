#pragma once

#include "common/ui/JAutoResize.h"
#include "common/ui/QlFormView.h"

#include <vector>

class CMaterialListCtrl;
class MaterialRecord;
class PordexSession;

// The catalogue list with its commands: new, change, duplicate, delete and move definitions,
// the data sheet and the overview. Every confirmed change is written at once; moves reach the
// file with the next save, at the latest when the program ends.
class CPordexView : public CqlFormView
{
    Q_OBJECT
public:
    static constexpr int kFormId = 601;

    explicit CPordexView(PordexSession& session, QWidget* parent = nullptr);
    ~CPordexView() override;

    CMaterialListCtrl* List() const { return m_list; }

    void OnNewDefinition();
    void OnEditDefinition();
    void OnDuplicateDefinition();
    void OnDeleteDefinition();
    void OnMoveUp();
    void OnMoveDown();
    void OnShowDatasheet();
    void OnExportOverview();

    // Writes the catalogue when the list differs from the file; false after the message.
    bool SaveMaterialDefinitions();
    // Closing: saves, offering another try on failure; false keeps the window open.
    bool SaveOnClose();
    // Column widths and placement.
    void StoreLayout();

    std::vector<const MaterialRecord*> Records() const;

signals:
    void CloseRequested();

protected:
    void OnInitialUpdate() override;
    // Return on a definition of the list opens it for change, as a double-click does.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillList();

    PordexSession& m_session;
    CMaterialListCtrl* m_list;
    JAutoResize m_resize;
};
