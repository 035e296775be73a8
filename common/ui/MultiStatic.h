#pragma once

#include <QLabel>
#include <vector>

class QFontMetrics;

// One run of a marked-up label text: its characters, whether they are in the Symbol face
// (already mapped to the Unicode letters they stand for) and how far they are raised.
struct MarkupRun
{
    QString text;
    bool symbol = false;
    int raise = 0; // pixels up; negative for subscripts
    friend bool operator==(const MarkupRun& a, const MarkupRun& b)
    {
        return a.text == b.text && a.symbol == b.symbol && a.raise == b.raise;
    }
};

// Splits a label text with the tags "<fn>" (normal face), "<fs>" (Symbol face), "<h>"
// (raise 3 px), "<t>" (lower 3 px) and "<n>" (base line). Unknown tags are dropped; a '<'
// without a closing '>' starts plain text.
std::vector<MarkupRun> ParseMarkupRuns(const QString& text);

// A static that paints its text with sub- and superscripts and Greek letters.
class CMultiStatic : public QLabel
{
    Q_OBJECT
public:
    enum Align { AlignLeft = 0, AlignRight = 2, AlignCentre = 6 };

    explicit CMultiStatic(QWidget* parent = nullptr, int align = AlignLeft);

    void SetAlign(int align)
    {
        m_align = align;
        update();
    }
    int Align() const { return m_align; }

    // Width of the text's runs with the fonts switched as the tags say.
    static int MarkupTextWidth(const QFontMetrics& normal, const QFontMetrics& symbol, const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_align;
};
