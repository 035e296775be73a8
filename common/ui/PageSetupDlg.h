#pragma once

#include "common/ui/QlDialog.h"

#include <QMarginsF>

#include <functional>

class QButtonGroup;
class QComboBox;
class QLineEdit;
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

    // The margins (mm, from the paper's edges) a program's pages print with for the printer as it
    // is set up, whatever margins its page layout holds.
    using FixedMargins = std::function<QMarginsF(const QPrinter& printer)>;

    // With fixed margins the margin fields show them, read-only, and OK leaves the layout's own.
    explicit CPageSetupDlg(QPrinter& printer, QWidget* parent = nullptr, FixedMargins fixed = {});
    ~CPageSetupDlg() override;

    // The page set-up for the printer: the system's dialog for a printer of the system, else
    // this one. True when the user confirmed.
    static bool Run(QPrinter& printer, QWidget* parent, FixedMargins fixed = {});

    // The widest margin a side takes, in mm.
    static constexpr double kMaxMargin = 100.0;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    // Return in a margin holding a slip ends with its refusal, as in any number field.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Takes what a margin field holds: a number up to the widest margin, shown with one
    // decimal; otherwise the refusal is told, the field gets its previous value back, and false.
    bool TakeMargin(QLineEdit* edit);
    void ShowMargin(QLineEdit* edit, double millimetres);

    QPrinter& m_printer;
    QComboBox* m_paper;
    QButtonGroup* m_orientation;
    QLineEdit* m_margins[4]; // left, top, right, bottom
    FixedMargins m_fixed;
};
