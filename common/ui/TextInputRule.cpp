#include "common/ui/TextInputRule.h"

#include "common/platform/Cp1252.h"

#include <QStringList>
#include <algorithm>
#include <vector>

TextInputRule TextInputRule::RecordPart(int maxLength)
{
    TextInputRule rule;
    for (const char c : {'~', '|', '$'})
        rule.Replaced.append({QChar::fromLatin1(c), QStringLiteral("#")});
    rule.MaxLength = maxLength;
    rule.BreakMark = QStringLiteral("#CRLF#");
    return rule;
}

TextInputRule TextInputRule::FromWriter(const std::function<std::string(const std::string&)>& writer, int maxLength)
{
    TextInputRule rule;
    for (unsigned byte = 0x20; byte <= 0xFF; ++byte) {
        const QChar c(static_cast<char16_t>(Cp1252::ToUnicode(static_cast<unsigned char>(byte))));
        const std::string in = QString(c).toStdString();
        const std::string out = writer(in);
        if (out != in)
            rule.Replaced.append({c, QString::fromStdString(out)});
    }
    rule.MaxLength = maxLength;
    return rule;
}

QString TextInputRule::Clean(const QString& inserted, bool multiLine) const
{
    const QString lineBreak = multiLine ? QStringLiteral("\n") : QStringLiteral(" ");
    QString out;
    out.reserve(inserted.size());
    for (qsizetype i = 0; i < inserted.size(); ++i) {
        const QChar c = inserted[i];
        if (c == u'\r') {
            if (i + 1 < inserted.size() && inserted[i + 1] == u'\n')
                ++i;
            out += lineBreak;
            continue;
        }
        if (c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) {
            out += lineBreak;
            continue;
        }
        if (c.isSurrogate()) {
            // A pair is one character: one "?", as the codec writes it.
            if (c.isHighSurrogate() && i + 1 < inserted.size() && inserted[i + 1].isLowSurrogate())
                ++i;
            out += u'?';
            continue;
        }
        unsigned char byte = 0;
        if (!Cp1252::FromUnicode(c.unicode(), byte)) {
            out += u'?';
            continue;
        }
        const auto replaced = std::find_if(Replaced.begin(), Replaced.end(),
                                           [c](const QPair<QChar, QString>& r) { return r.first == c; });
        if (replaced != Replaced.end())
            out += replaced->second;
        else
            out += c;
    }
    return out;
}

QString TextInputRule::Fit(const QString& before, const QString& inserted, const QString& after, bool multiLine) const
{
    QString text = inserted;
    if (multiLine && MaxLines > 0) {
        // A stored text may hold more lines than are stored again: nothing typed goes there.
        if (before.count(u'\n') >= MaxLines)
            return {};
        const qsizetype present = before.count(u'\n') + after.count(u'\n');
        const qsizetype room = std::max<qsizetype>(0, MaxLines - 1 - present);
        qsizetype seen = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == u'\n' && seen++ == room) {
                text.truncate(i);
                break;
            }
        }
    }
    if (MaxLength <= 0)
        return WithoutBreakMark(before, text, after, multiLine);
    // The line the insertion starts in already holds its head; the one it ends in, its tail.
    const qsizetype head = before.size() - (before.lastIndexOf(u'\n') + 1);
    const qsizetype tailEnd = after.indexOf(u'\n');
    const qsizetype tail = tailEnd < 0 ? after.size() : tailEnd;
    QStringList lines = text.split(u'\n');
    for (qsizetype k = 0; k < lines.size(); ++k) {
        const qsizetype used = (k == 0 ? head : 0) + (k == lines.size() - 1 ? tail : 0);
        lines[k].truncate(std::max<qsizetype>(0, MaxLength - used));
    }
    return WithoutBreakMark(before, lines.join(u'\n'), after, multiLine);
}

bool TextInputRule::FalseBreakMark(const QString& text, bool multiLine, qsizetype& first, qsizetype& last) const
{
    if (BreakMark.isEmpty())
        return false;
    // The stored form: each line break is the mark, and every line may be followed by one
    // (a remark writes all its lines). Where each character of the text begins in it:
    QString stored;
    std::vector<qsizetype> begins;
    std::vector<bool> isBreak;
    for (const QChar c : text) {
        begins.push_back(stored.size());
        stored += c == u'\n' ? BreakMark : QString(c);
    }
    begins.push_back(stored.size());
    if (multiLine)
        stored += BreakMark;
    // Read back as the reader reads it, from the left: the first mark that is no line break.
    const qsizetype length = BreakMark.size();
    qsizetype k = 0; // index into the text
    for (qsizetype at = 0; at + length <= stored.size();) {
        while (k < text.size() && begins[static_cast<std::size_t>(k + 1)] <= at)
            ++k;
        if (QStringView(stored).mid(at, length) != BreakMark) {
            ++at;
            continue;
        }
        const bool lineBreak =
            k < text.size() ? (text[k] == u'\n' && begins[static_cast<std::size_t>(k)] == at) : at == begins.back();
        if (!lineBreak) {
            // The characters whose stored form lies in it, a line break included.
            first = k;
            last = k;
            while (last + 1 < text.size() && begins[static_cast<std::size_t>(last + 1)] < at + length)
                ++last;
            return true;
        }
        at += length;
    }
    return false;
}

QString TextInputRule::WithoutBreakMark(const QString& before, QString inserted, const QString& after,
                                        bool multiLine) const
{
    // Each false mark the insertion would make loses its last inserted character in it; that
    // may make another one, so look again until none is left.
    const qsizetype start = before.size();
    for (;;) {
        qsizetype first = 0;
        qsizetype last = 0;
        if (!FalseBreakMark(before + inserted + after, multiLine, first, last))
            return inserted;
        const qsizetype drop = std::min(last, start + inserted.size() - 1);
        if (drop < start || drop < first)
            return inserted; // made by the text around it alone
        inserted.remove(drop - start, 1);
    }
}
