/*
 * Paints a label whose text carries small tags for face and height. The parser cuts the text into
 * runs, and both the width measurement and the painting go through these same runs with the same
 * metrics, so that aligned text ends where it was calculated to end. QLabel's own painting is not
 * called, which keeps the tags from showing as text.
 */
#include "common/ui/MultiStatic.h"

#include "common/platform/SymbolEncoding.h"
#include "common/ui/DialogTools.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

QString SymbolText(const QString& text)
{
    return ToQ(SymbolEncoding::ToUnicode(FromQ(text)));
}

} // namespace

// Face and raise are separate states that last until another tag changes them; raises do not add
// up. "a<h>2<n>b" gives "a" at 0, "2" at 3 and "b" at 0. Empty text, or tags alone, give no runs.
std::vector<MarkupRun> ParseMarkupRuns(const QString& text)
{
    std::vector<MarkupRun> runs;
    bool symbol = false;
    int raise = 0;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        if (text[i] == QLatin1Char('<')) {
            const qsizetype close = text.indexOf(QLatin1Char('>'), i + 1);
            if (close >= 0) {
                const QString tag = text.mid(i + 1, close - i - 1);
                if (tag.startsWith(QLatin1String("fn")))
                    symbol = false;
                else if (tag.startsWith(QLatin1String("fs")))
                    symbol = true;
                else if (tag.startsWith(QLatin1Char('h')))
                    raise = 3;
                else if (tag.startsWith(QLatin1Char('t')))
                    raise = -3;
                else if (tag.startsWith(QLatin1Char('n')))
                    raise = 0;
                i = close + 1;
                continue;
            }
            // No closing '>': the rest is text.
            runs.push_back(MarkupRun{symbol ? SymbolText(text.mid(i)) : text.mid(i), symbol, raise});
            break;
        }
        // The character at i is no '<' here, so each run holds at least one character and the loop
        // moves on.
        qsizetype next = text.indexOf(QLatin1Char('<'), i + 1);
        if (next < 0)
            next = n;
        const QString part = text.mid(i, next - i);
        runs.push_back(MarkupRun{symbol ? SymbolText(part) : part, symbol, raise});
        i = next;
    }
    return runs;
}

CMultiStatic::CMultiStatic(QWidget* parent, int align) : QLabel(parent), m_align(align) { }

int CMultiStatic::MarkupTextWidth(const QFontMetrics& normal, const QFontMetrics& symbol, const QString& text)
{
    int width = 0;
    for (const MarkupRun& run : ParseMarkupRuns(text))
        width += (run.symbol ? symbol : normal).horizontalAdvance(run.text);
    return width;
}

void CMultiStatic::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect client = rect();
    p.fillRect(client.adjusted(1, 1, -1, -1), palette().color(QPalette::Window));

    QFont normal = font();
    normal.setWeight(QFont::Normal);
    // Symbol-face letters are mapped to Unicode, so the normal face draws them.
    const QFont& symbol = normal;
    const QFontMetrics fmNormal(normal);
    const QFontMetrics fmSymbol(symbol);
    const int width = MarkupTextWidth(fmNormal, fmSymbol, text());

    // In a client 100 wide, a text of 40 starts at 60 when right-aligned and at 30 when centred. A
    // right-aligned text wider than the client gets a negative start and loses its beginning, not
    // its end.
    int x = client.left();
    if (m_align == AlignRight)
        x = client.left() + client.width() - width;
    else if (m_align == AlignCentre)
        x = (client.width() - width) / 2;

    p.setPen(Qt::black);
    for (const MarkupRun& run : ParseMarkupRuns(text())) {
        const QFont& f = run.symbol ? symbol : normal;
        const QFontMetrics& fm = run.symbol ? fmSymbol : fmNormal;
        p.setFont(f);
        // A positive raise makes y smaller and so moves the run up; drawText takes the base line,
        // hence the added ascent.
        const int top = client.top() + 2 - run.raise;
        p.drawText(x, top + fm.ascent(), run.text);
        x += fm.horizontalAdvance(run.text);
    }
}
