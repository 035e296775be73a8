/*
 * Supplies the control ids and captions with which CBallastShareDlg becomes the particle shape
 * dialog, and sets the window title. The base class does the rest.
 */
#include "trelmo/editors/ui/KornformGleisschotterDlg.h"

// The values are matched to the members of Layout by position: eight ids, three captions and a
// flag. A change to the order of those members has to be repeated here. Static storage keeps the
// table alive longer than any dialog using it.
const CBallastShareDlg::Layout CKornformGleisschotterDlg::kLayout = {1007,
                                                                     1008,
                                                                     1009,
                                                                     1010,
                                                                     1011,
                                                                     1012,
                                                                     1013,
                                                                     1126,
                                                                     "Gesamtgewicht\n[g]",
                                                                     "Gewicht der\nKörner mit l:d > 3:1\n[g]",
                                                                     "Anteil der Körner mit l:d > 3:1 [%]:",
                                                                     false};

CKornformGleisschotterDlg::CKornformGleisschotterDlg(BallastShareModel& model, const CVersuch* record, QWidget* parent)
    : CBallastShareDlg(kTemplateId, kLayout, model, record, parent)
{
    setWindowTitle(QString::fromUtf8("Kornformkennzahl Gleisschotter"));
}
