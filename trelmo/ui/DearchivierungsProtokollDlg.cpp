/*
 * Fills the shared protocol dialog with the given text and a note that test numbers already in the
 * current overview are not read back.
 */
#include "trelmo/ui/DearchivierungsProtokollDlg.h"

CDearchivierungsProtokollDlg::CDearchivierungsProtokollDlg(const std::string& text, QWidget* parent)
    : CArchiveProtocolDlg(kTemplateId, QStringLiteral("Protokoll der Dearchivierung"), text, 3000,
                          QStringLiteral("Prüfnummern werden dann nicht dearchiviert, wenn sie sich bereits in der "
                                         "aktuellen Übersicht befinden."),
                          parent)
{
}
