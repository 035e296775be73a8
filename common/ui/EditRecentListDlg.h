#pragma once

#include "common/ui/TextInputRule.h"

#include <QDialog>
#include <string>

class QPlainTextEdit;

// Edits a recent-entry list one entry per line (dialog 5001; not translated, no view-only
// mode: the list is the user's own typing aid, not data).
class CEditRecentListDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 5001;
    static constexpr int kEditId = 8001;

    explicit CEditRecentListDlg(QWidget* parent = nullptr);

    void SetList(const std::string& list);
    // Each line takes the rule of the field the list fills; a "|" (which parts the stored
    // list) becomes what the rule makes of it, else it is refused.
    void SetRule(const TextInputRule& fieldRule);
    // The list made from the edited lines (valid after OK).
    std::string List() const { return m_list; }

    // Lines back to a list: line ends become '|', " |" and "||" shrink to '|', and '|' is
    // cut from both ends.
    static std::string NormalizeListText(const std::string& text);

    void accept() override;

private:
    QPlainTextEdit* m_edit;
    std::string m_list;
};
