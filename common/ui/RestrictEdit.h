#pragma once

#include "common/ui/FilteredEdit.h"

// The edit of test numbers: letters are upper-cased, and only digits, capital letters, '-'
// and '_' are taken; anything else is refused with a beep.
class CRestrictEdit : public FilteredEdit
{
    Q_OBJECT
public:
    explicit CRestrictEdit(QWidget* parent = nullptr) : FilteredEdit(parent) { }

    QString FilterInsertion(const QString& inserted, int lengthWithout) const override;
    static bool IsAllowed(QChar upperCased);

protected:
    bool BeepOnRefusal() const override { return true; }
};
