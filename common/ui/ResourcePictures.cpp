/*
 * Draws the bitmaps with QPainter, so no image files are loaded. Bitmap picks a drawing function
 * by id and converts its QImage to a QPixmap, while BitmapSize answers from a table of its own
 * without drawing. The sizes in that table and in the drawing functions must be changed together,
 * as nothing compares them. A new id needs a case in both switches.
 */
#include "common/ui/ResourcePictures.h"
#include "common/ProgramWordTextIds.h"
#include "common/Translate.h"

#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace {

// Draws a shaded disc: the highlight lies up and left of the centre and fades into the plain
// colour, with a darker rim around it.
QImage Light(const QColor& colour)
{
    QImage image(15, 15, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, so the corners outside the disc must be cleared.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient shine(QPointF(5.5, 5.0), 8.0);
    shine.setColorAt(0.0, colour.lighter(170));
    shine.setColorAt(1.0, colour);
    p.setPen(QPen(colour.darker(180), 1.0));
    p.setBrush(shine);
    // With the pen 1 wide, the rim reaches from 0.5 to 14.5 and stays inside the 15 pixels.
    p.drawEllipse(QRectF(1.0, 1.0, 13.0, 13.0));
    return image;
}

QImage Splash()
{
    QImage image(321, 210, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient sky(0, 0, 0, 210);
    sky.setColorAt(0.0, QColor(24, 56, 104));
    sky.setColorAt(1.0, QColor(8, 20, 40));
    // The gradient covers every pixel, so no separate fill is needed.
    p.fillRect(image.rect(), sky);
    // A heap of aggregate: grains of several sizes.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Centre x, centre y and half width of each grain. They are painted in this order, so a later
    // grain covers an earlier one where they overlap.
    const int grains[][3] = {{40, 170, 26},  {82, 176, 18},  {118, 166, 30}, {160, 178, 14},
                             {192, 168, 24}, {232, 176, 16}, {268, 166, 28}, {300, 178, 12},
                             {62, 150, 12},  {140, 146, 16}, {214, 148, 12}, {250, 142, 10}};
    for (const auto& g : grains) {
        // Larger grains are lighter: half width 10 gives (170, 140, 100), 30 gives (210, 160,
        // 100).
        p.setBrush(QColor(150 + g[2] * 2, 130 + g[2], 100));
        p.drawEllipse(QPointF(g[0], g[1]), g[2], g[2] * 0.7);
    }
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(34);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(255, 255, 255));
    p.drawText(QRect(0, 28, 321, 50), Qt::AlignCenter, QStringLiteral("trelmo"));
    font.setPixelSize(13);
    font.setBold(false);
    // The painter holds its own copy of the font, so the smaller size needs a second setFont.
    p.setFont(font);
    p.setPen(QColor(200, 210, 230));
    p.drawText(QRect(0, 78, 321, 24), Qt::AlignCenter,
               QString::fromStdString(TranslatedText(kTextSplashSubtitle, "Gesteinsprüfung")));
    return image;
}

// Sort buttons: the kind of mark each sort looks at.
QImage SortButton(int id)
{
    QImage image(81, 13, QImage::Format_RGB32);
    image.fill(QColor(240, 240, 240));
    QPainter p(&image);
    switch (id) {
    case 181: // test-part states: a row of coloured boxes
        // The eight boxes stand 10 pixels apart and run through the four colours twice; the last
        // outline ends at x = 80, the final column.
        for (int i = 0; i < 8; ++i) {
            static const QColor colours[] = {Qt::green, Qt::red, Qt::yellow, Qt::gray};
            p.fillRect(QRect(3 + i * 10, 3, 7, 7), colours[i % 4]);
            p.setPen(Qt::black);
            p.drawRect(QRect(3 + i * 10, 3, 7, 7));
        }
        break;
    case 182: // statistics flag: a small bar chart
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 80, 160));
        for (int i = 0; i < 6; ++i) {
            // Gives the heights 3, 8, 4, 9, 5, 10; starting each bar at 12 - h puts them all on
            // one base line.
            const int h = 3 + (i * 5) % 9;
            p.drawRect(QRect(20 + i * 7, 12 - h, 5, h));
        }
        break;
    case 183: // colour mark: colour bands
        for (int i = 0; i < 4; ++i) {
            static const QColor colours[] = {QColor(255, 128, 128), QColor(128, 255, 128), QColor(128, 128, 255),
                                             QColor(255, 255, 128)};
            p.fillRect(QRect(4 + i * 19, 2, 16, 9), colours[i]);
        }
        break;
    case 184: // remark: lines of text on a note
        p.fillRect(QRect(26, 1, 29, 11), QColor(255, 255, 200));
        p.setPen(QColor(120, 120, 120));
        // An outline is drawn one pixel wider and higher than its rectangle, so 28 x 10 fits the
        // 29 x 11 fill.
        p.drawRect(QRect(26, 1, 28, 10));
        for (int y = 4; y <= 8; y += 2)
            p.drawLine(29, y, 51, y);
        break;
    default:
        break;
    }
    return image;
}

} // namespace

QSize ResourcePictures::BitmapSize(int id)
{
    switch (id) {
    case 139:
    case 140:
    case 141:
    case 142:
        return QSize(15, 15);
    case 168:
        return QSize(321, 210);
    case 181:
    case 182:
    case 183:
    case 184:
        return QSize(81, 13);
    default:
        // An invalid size (-1 x -1), which callers can test with isValid().
        return QSize();
    }
}

QPixmap ResourcePictures::Bitmap(int id)
{
    switch (id) {
    case 139:
        return QPixmap::fromImage(Light(QColor(0, 200, 0)));
    case 140:
        return QPixmap::fromImage(Light(QColor(220, 0, 0)));
    case 141:
        return QPixmap::fromImage(Light(QColor(160, 160, 160)));
    case 142:
        return QPixmap::fromImage(Light(QColor(0, 110, 0)));
    case 168:
        return QPixmap::fromImage(Splash());
    case 181:
    case 182:
    case 183:
    case 184:
        return QPixmap::fromImage(SortButton(id));
    default:
        return QPixmap();
    }
}
