/*
 * Reduces inserted text to the permitted characters, dropping the others one by one instead of
 * refusing the whole insertion.
 */
#include "common/ui/RestrictEdit.h"

bool CRestrictEdit::IsAllowed(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || u == '-' || u == '_' || u == '\b';
}

QString CRestrictEdit::FilterInsertion(const QString& inserted, int) const
{
    QString kept;
    for (QChar c : inserted) {
        // Upper-cased before the test, which rejects small letters: "ab 1" becomes "AB1".
        const QChar upper = c.toUpper();
        if (IsAllowed(upper))
            kept.append(upper);
    }
    return kept;
}
