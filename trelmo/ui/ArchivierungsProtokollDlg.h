#pragma once

#include "trelmo/ui/ArchiveProtocolDlg.h"

// "Protokoll der Archivierung" (dialog 506): one line per month; the footnote about existing
// archive files shows only when a month was refused for that reason.
class CArchivierungsProtokollDlg : public CArchiveProtocolDlg
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 506;
    static constexpr int kFootnoteId = 1237;

    CArchivierungsProtokollDlg(const std::string& text, bool footnote, QWidget* parent = nullptr);
};
