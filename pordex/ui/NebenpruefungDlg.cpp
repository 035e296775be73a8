/*
 * Stores copies of key and item for the derived parameter dialogs.
 */
#include "pordex/ui/NebenpruefungDlg.h"

CNebenpruefungDlg::CNebenpruefungDlg(int templateId, const std::string& key, const std::string& item, QWidget* parent)
    : CqlDialog(templateId, parent), m_key(key), m_item(item)
{
}
