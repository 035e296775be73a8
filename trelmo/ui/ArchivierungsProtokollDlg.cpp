/*
 * Supplies caption and footnote to the shared protocol dialog and decides whether the footnote
 * shows.
 */
#include "trelmo/ui/ArchivierungsProtokollDlg.h"

#include <QLabel>

CArchivierungsProtokollDlg::CArchivierungsProtokollDlg(const std::string& text, bool footnote, QWidget* parent)
    : CArchiveProtocolDlg(kTemplateId, QStringLiteral("Protokoll der Archivierung"), text, kFootnoteId,
                          QStringLiteral("1)   Es existiert für den Monat bereits eine Archivdatei.\n"
                                         "      Um die Prüfnummern dennoch archivieren zu können,\n"
                                         "      müssen Sie vorher den betreffenden Monat dearchivieren."),
                          parent)
{
    // The label exists in either case; when hidden, it takes no room in the layout.
    Note()->setVisible(footnote);
}
