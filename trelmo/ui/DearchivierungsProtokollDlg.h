#pragma once

#include "trelmo/ui/ArchiveProtocolDlg.h"

// "Protokoll der Dearchivierung" (dialog 509): per month the records read and skipped.
class CDearchivierungsProtokollDlg : public CArchiveProtocolDlg
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 509;

    explicit CDearchivierungsProtokollDlg(const std::string& text, QWidget* parent = nullptr);
};
