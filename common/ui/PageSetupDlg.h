#pragma once

#include "common/ui/QlDialog.h"

class QButtonGroup;
class QComboBox;
class QDoubleSpinBox;
class QPrinter;

// The page set-up where the system's own dialog cannot serve, which it can only for a printer
// of the system (output to PDF, no printer installed): paper size, orientation and margins of
// the printer's page layout, taken over on OK.
class CPageSetupDlg : public CqlDialog
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 990;
    enum {
        IdPaperLabel = 3101,
        IdPaper,
        IdOrientation,
        IdPortrait,
        IdLandscape,
        IdMargins,
        IdLeftLabel,
        IdLeft,
        IdRightLabel,
        IdRight,
        IdTopLabel,
        IdTop,
        IdBottomLabel,
        IdBottom,
    };

    explicit CPageSetupDlg(QPrinter& printer, QWidget* parent = nullptr);
    ~CPageSetupDlg() override;

    // The page set-up for the printer: the system's dialog for a printer of the system, else
    // this one. True when the user confirmed.
    static bool Run(QPrinter& printer, QWidget* parent);

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    QPrinter& m_printer;
    QComboBox* m_paper;
    QButtonGroup* m_orientation;
    QDoubleSpinBox* m_margins[4]; // left, top, right, bottom
};
