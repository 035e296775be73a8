/*
 * Sets up the shared ballast-share dialog for flakiness with its control ids, captions and window
 * title; all behaviour comes from CBallastShareDlg.
 */
#include "trelmo/editors/ui/PlattigkeitGleisschotterDlg.h"

// The values are matched by position, so their order must follow the members of Layout.
const CBallastShareDlg::Layout CPlattigkeitGleisschotterDlg::kLayout = {
    1245,
    1246,
    1247,
    1248,
    1018,
    1249,
    1020,
    1127,
    "Gesamtgewicht\nder Körner\n[g]",
    "Gewicht der Körner\nSiebung mit\nStabsieben\n[g]",
    "Plattigkeitskennzahl Fli [%]:",
    true};

CPlattigkeitGleisschotterDlg::CPlattigkeitGleisschotterDlg(BallastShareModel& model, const CVersuch* record,
                                                           QWidget* parent)
    : CBallastShareDlg(kTemplateId, kLayout, model, record, parent)
{
    setWindowTitle(QString::fromUtf8("Plattigkeitskennzahl für Gleisschotter"));
}
