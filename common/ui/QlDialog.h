#pragma once

#include "common/platform/DrawTypes.h"
#include "common/ui/ControlColorList.h"
#include "common/ui/DialogTools.h"

#include <QDialog>
#include <string>

class QBoxLayout;
class QPushButton;

// Base of every dialog: translates itself when it opens (before a derived dialog loads its
// data), applies the view-only mode of the edit permission, and offers helpers by control id.
// A derived dialog builds its controls in its constructor, tagging them with their control
// ids, and loads its data in OnInitDialog after calling the base.
class CqlDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CqlDialog(int templateId, QWidget* parent = nullptr);
    ~CqlDialog() override;

    int TemplateId() const { return m_templateId; }
    int SubId() const { return m_subId; }
    // Tells several uses of one dialog apart in the language file; set before it opens.
    void SetSubId(int subId) { m_subId = subId; }
    bool AlwaysEditable() const { return m_alwaysEditable; }
    // Exempts the dialog from the view-only mode; set before it opens.
    void SetAlwaysEditable(bool on) { m_alwaysEditable = on; }
    int IconId() const { return m_iconId; }
    // Command whose icon becomes the window icon; set before it opens.
    void SetIconId(int iconId) { m_iconId = iconId; }

    // Runs the dialog modally; IDOK, IDCANCEL or the code given to EndDialog.
    virtual int DoModal();
    void EndDialog(int result);

    QWidget* GetDlgItem(int id) const;
    void EnableItem(int id, bool enable);
    void ShowItem(int id, bool show);
    void SetItemDisabled(int id, bool disabled);
    void SetFixedFont(int id);

    void SetControlColor(int id, COLORREF colour);
    void ClearControlColor(int id);
    void EnableControlColor(int id, COLORREF colour, bool enable);
    // Colours the control while its check box is checked.
    void ColorWhenChecked(int id, COLORREF colour);
    // kNoColor clears, any other value sets.
    void SetOrClearControlColor(int id, COLORREF colour);
    static constexpr COLORREF kNoColor = 0xFFFFFFFFu;
    const ControlColorList& ControlColors() const { return m_colors; }

    bool CopyToClipboard(const std::string& text);
    std::string PasteFromClipboard();

    // A push button with a control id. OK (1) and Cancel (2) run OnOK and OnCancel; OK is
    // the default button, so Enter does nothing while it is disabled.
    QPushButton* MakeButton(int id, const QString& text);
    // Stretch, OK and Cancel, for the bottom of a dialog.
    QBoxLayout* MakeOkCancelRow(const QString& okText = QStringLiteral("OK"), const QString& cancelText = QString());

    void setVisible(bool visible) override;
    // Escape and the close box end the dialog as Cancel does.
    void reject() override;

protected:
    // Runs once, before the dialog first shows. Derived dialogs call the base first.
    virtual bool OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

private:
    int m_templateId;
    int m_subId = 0;
    bool m_alwaysEditable = false;
    int m_iconId = 0;
    bool m_initialised = false;
    ControlColorList m_colors;
};
