#include "common/ui/CommandStart.h"

#include "common/ui/DateEdit.h"
#include "common/ui/RefusalNotice.h"

bool CCommandStart::Take(QWidget* window, const std::function<bool()>& takeFields)
{
    if (window && CRefusalNotice::TellWaitingIn(window))
        return false;
    // A date is taken as it is left or by Return; one still being typed is taken here, once.
    if (window && !CDateEdit::TakeAll(window))
        return false;
    return !takeFields || takeFields();
}
