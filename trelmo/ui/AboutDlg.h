#pragma once

#include "common/ui/QlDialog.h"

#include <string>

// "Info über qalo" (dialog 503): the program icon, product, version and build date.
class CAboutDlg : public CqlDialog
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 503;
    static constexpr int kProductLineId = 1538;

    explicit CAboutDlg(QWidget* parent = nullptr);
    ~CAboutDlg() override;

    // "qalo <version>  ( dd.mm.yyyy )" for a build date text.
    static std::string ProductLine(const std::string& buildDate);

protected:
    bool OnInitDialog() override;
};
