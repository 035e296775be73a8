#pragma once

#include "common/ui/QlDialog.h"

#include <string>

class CLabel;
class QPoint;

// The remark pop-up beside the mouse (window 102): a bold title line and the remark on light
// yellow. It shows itself without taking the focus and hides itself when there is no text.
class CAnzeigeBermerkungDlg : public CqlDialog
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 102;
    static constexpr int kTitleId = 1199;
    static constexpr int kTextId = 1200;

    explicit CAnzeigeBermerkungDlg(QWidget* parent = nullptr);
    ~CAnzeigeBermerkungDlg() override;

    // An empty text hides the window; otherwise it shows both texts.
    void SetTexts(const std::string& title, const std::string& text);
    // Places the window at the point + (20, -10), screen coordinates.
    void ShowNear(const QPoint& screenPoint);

    std::string Title() const;
    std::string Text() const;

private:
    CLabel* m_title;
    CLabel* m_text;
};
