#pragma once

#include "common/ui/QlDialog.h"

#include <string>

// Base of the parameter dialogs of a secondary test: the test's key and the item the dialog
// edits. On OK the dialog leaves the new item in Item().
class CNebenpruefungDlg : public CqlDialog
{
    Q_OBJECT
public:
    const std::string& Item() const { return m_item; }

protected:
    CNebenpruefungDlg(int templateId, const std::string& key, const std::string& item, QWidget* parent);

    std::string m_key;
    std::string m_item;
};
