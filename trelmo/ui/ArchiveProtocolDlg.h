#pragma once

#include "common/ui/QlDialog.h"

#include <string>

class QLabel;
class QPlainTextEdit;

// The common part of the two protocol dialogs: the protocol text in a read-only fixed-pitch
// edit (1007) with a note below it, and OK.
class CArchiveProtocolDlg : public CqlDialog
{
    Q_OBJECT
public:
    static constexpr int kTextId = 1007;

    QPlainTextEdit* TextEdit() const { return m_text; }
    QLabel* Note() const { return m_note; }

protected:
    CArchiveProtocolDlg(int templateId, const QString& caption, const std::string& text, int noteId,
                        const QString& note, QWidget* parent);
    bool OnInitDialog() override;

private:
    std::string m_protocol;
    QPlainTextEdit* m_text;
    QLabel* m_note;
};
