#pragma once

#include "common/ui/FilteredEdit.h"

// An edit that takes no more than a set number of characters from the user (default 10);
// deleting always works.
class CMaxCharsEdit : public FilteredEdit
{
    Q_OBJECT
public:
    explicit CMaxCharsEdit(QWidget* parent = nullptr) : FilteredEdit(parent) { }

    void SetMaxChars(int maxChars) { m_maxChars = maxChars; }
    int MaxChars() const { return m_maxChars; }

    QString FilterInsertion(const QString& inserted, int lengthWithout) const override
    {
        const int room = m_maxChars - lengthWithout;
        return room <= 0 ? QString() : inserted.left(room);
    }

private:
    int m_maxChars = 10;
};
