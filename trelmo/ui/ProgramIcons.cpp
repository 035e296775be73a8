/*
 * Paints the program's and the commands' icons in code, without image files. CommandIcon chooses a
 * drawing by command number and ProgramIcon builds the window icon in several sizes; both go
 * through Draw, which provides a transparent pixmap and a painter. Helpers such as Page, Gear and
 * Arrow are combined within one icon, and later shapes cover earlier ones, so the order of calls
 * is part of the picture. Helpers leave their pen and brush set, so code after them must choose
 * its own.
 */
#include "trelmo/ui/ProgramIcons.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>
#include <functional>

namespace {

// Side of the square that all drawing coordinates refer to, whatever the size of the pixmap.
constexpr int kSize = 32;

const QColor kInk(40, 48, 60);
const QColor kPaper(250, 250, 246);
const QColor kBlue(40, 110, 190);
const QColor kGreen(46, 139, 87);
const QColor kOrange(230, 140, 30);
const QColor kRed(200, 50, 40);
const QColor kSand(214, 180, 120);
const QColor kGrey(120, 128, 138);

QIcon Draw(const std::function<void(QPainter&)>& draw, int size = kSize)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The scale maps the 32-unit square onto the pixmap: at size 48 the factor is 1.5, and the
    // point (16, 16) lands on pixel (24, 24).
    painter.scale(size / double(kSize), size / double(kSize));
    draw(painter);
    // Painting has to be finished before the pixmap is passed on to the icon.
    painter.end();
    return QIcon(pixmap);
}

// A sheet with its top right corner folded, 6 units each way, so the rectangle must be larger than
// that. For QRectF(4, 2, 19, 25) the cut runs from (17, 2) to (23, 8).
void Page(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(kPaper);
    QPainterPath path;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right() - 6, r.top());
    path.lineTo(r.right(), r.top() + 6);
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    p.drawPath(path);
    p.drawLine(QPointF(r.right() - 6, r.top()), QPointF(r.right() - 6, r.top() + 6));
    p.drawLine(QPointF(r.right() - 6, r.top() + 6), QPointF(r.right(), r.top() + 6));
}

void Lines(QPainter& p, const QRectF& r, int count)
{
    p.setPen(QPen(kGrey, 1.3));
    // Lines start 4 units below the top and follow every 4 units, each second one 4 units shorter.
    // For the page QRectF(4, 2, 19, 25) and a count of 4 they lie at y 6, 10, 14 and 18 and end at
    // x 20 and 16 in turn. Nothing clips them, so the count must fit the height.
    for (int i = 0; i < count; ++i) {
        const double y = r.top() + 4 + i * 4;
        p.drawLine(QPointF(r.left() + 3, y), QPointF(r.right() - 3 - (i % 2) * 4, y));
    }
}

void Printer(QPainter& p)
{
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(kPaper);
    // The feed sheet reaches down to y 13 and the body starts at 12, so drawing the body
    // afterwards hides the sheet's lower edge. The printed sheet comes after the body and lies
    // over it.
    p.drawRect(QRectF(9, 3, 14, 10));
    QLinearGradient body(0, 12, 0, 24);
    body.setColorAt(0, QColor(150, 160, 175));
    body.setColorAt(1, QColor(95, 105, 120));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(3, 12, 26, 12), 2.5, 2.5);
    p.setBrush(kPaper);
    p.drawRect(QRectF(8, 20, 16, 9));
    p.setPen(QPen(kGrey, 1));
    p.drawLine(QPointF(11, 23.5), QPointF(21, 23.5));
    p.drawLine(QPointF(11, 26), QPointF(18, 26));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 220, 110));
    p.drawEllipse(QPointF(25, 15.5), 1.3, 1.3);
}

void Gear(QPainter& p, const QPointF& centre, double radius, const QColor& colour)
{
    QPainterPath path;
    const int teeth = 8;
    // Sixteen steps of 22.5 degrees alternate between tooth tip and gap. Each step adds two
    // points, 0.18 radians either side of its angle, which gives flat tips and gaps. With radius
    // 13 the gaps lie at 9.36 and the hole has radius 3.9.
    for (int i = 0; i < teeth * 2; ++i) {
        const double angle = i * 3.14159265358979 / teeth;
        const double r = (i % 2 == 0) ? radius : radius * 0.72;
        const double a1 = angle - 0.18;
        const double a2 = angle + 0.18;
        const QPointF p1(centre.x() + r * std::cos(a1), centre.y() + r * std::sin(a1));
        const QPointF p2(centre.x() + r * std::cos(a2), centre.y() + r * std::sin(a2));
        if (i == 0)
            path.moveTo(p1);
        else
            path.lineTo(p1);
        path.lineTo(p2);
    }
    path.closeSubpath();
    path.addEllipse(centre, radius * 0.3, radius * 0.3);
    // Odd-even filling leaves the inner circle unpainted, so whatever lies beneath the gear shows
    // through the hole.
    path.setFillRule(Qt::OddEvenFill);
    p.setPen(QPen(kInk, 1));
    p.setBrush(colour);
    p.drawPath(path);
}

void Bars(QPainter& p, const QRectF& r)
{
    const double heights[] = {0.45, 0.75, 0.55, 0.95};
    const QColor colours[] = {kBlue, kGreen, kOrange, kRed};
    const double w = r.width() / 4.0;
    p.setPen(QPen(kInk, 1));
    for (int i = 0; i < 4; ++i) {
        p.setBrush(colours[i]);
        const double h = r.height() * heights[i];
        // Each bar stands on the bottom edge; y grows downwards, so its top is the bottom minus
        // its height. In QRectF(4, 4, 24, 24) a slot is 6 wide and its bar 4, and the first bar is
        // 10.8 high with its top at 17.2.
        p.drawRect(QRectF(r.left() + i * w + 1, r.bottom() - h, w - 2, h));
    }
    p.drawLine(QPointF(r.left(), r.bottom()), QPointF(r.right(), r.bottom()));
}

void Arrow(QPainter& p, const QPointF& from, const QPointF& to, const QColor& colour)
{
    p.setPen(QPen(colour, 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    const QPointF d = to - from;
    const double len = std::sqrt(d.x() * d.x() + d.y() * d.y());
    // The length divides here, so from and to must be different points.
    const QPointF u(d.x() / len, d.y() / len);
    const QPointF n(-u.y(), u.x());
    QPolygonF head;
    // The tip lies 3 units beyond the end point and the base 4 units before it, 9 wide. From (6,
    // 8) to (26, 8) the tip is (29, 8) and the base corners are (22, 12.5) and (22, 3.5). Callers
    // must leave room for the tip.
    head << to + u * 3 << to - u * 4 + n * 4.5 << to - u * 4 - n * 4.5;
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(head);
}

void Box(QPainter& p)
{
    p.setPen(QPen(kInk, 1.2));
    QLinearGradient g(0, 14, 0, 30);
    g.setColorAt(0, QColor(205, 160, 100));
    g.setColorAt(1, QColor(160, 115, 60));
    p.setBrush(g);
    p.drawRect(QRectF(4, 15, 24, 14));
    p.setBrush(QColor(185, 140, 80));
    // The lid stands out 1 unit on both sides and covers the top of the body. The space above y 12
    // stays free for the arrow of the archive icons.
    p.drawRect(QRectF(3, 12, 26, 4));
    p.setBrush(kPaper);
    p.drawRoundedRect(QRectF(12, 19, 8, 3), 1, 1);
}

// A grading curve over a sieve: the program's own picture.
void Sieve(QPainter& p, bool editGranted)
{
    QLinearGradient back(0, 0, 32, 32);
    // Green marks a granted edit right, blue its absence.
    back.setColorAt(0, editGranted ? QColor(60, 140, 90) : QColor(50, 100, 170));
    back.setColorAt(1, editGranted ? QColor(30, 90, 55) : QColor(25, 60, 120));
    p.setPen(Qt::NoPen);
    p.setBrush(back);
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
    p.setPen(QPen(QColor(255, 255, 255, 90), 0.8));
    // The grid lines lie at 10, 16 and 22 in both directions.
    for (int i = 1; i < 4; ++i) {
        p.drawLine(QPointF(4, 4 + i * 6), QPointF(28, 4 + i * 6));
        p.drawLine(QPointF(4 + i * 6, 4), QPointF(4 + i * 6, 28));
    }
    QPainterPath curve;
    curve.moveTo(4, 27);
    curve.cubicTo(12, 26, 14, 8, 28, 5);
    p.setPen(QPen(QColor(255, 210, 80), 2.6, Qt::SolidLine, Qt::RoundCap));
    // Without this the path would also be filled with the background gradient, between the curve
    // and the straight line joining its ends.
    p.setBrush(Qt::NoBrush);
    p.drawPath(curve);
    p.setPen(Qt::NoPen);
    p.setBrush(kSand);
    for (const QPointF& stone : {QPointF(8, 24), QPointF(12, 25.5), QPointF(10, 21.5)})
        p.drawEllipse(stone, 1.8, 1.5);
}

} // namespace

QIcon ProgramIcons::ProgramIcon(bool editGranted)
{
    QIcon icon;
    for (int size : {16, 32, 48, 64}) {
        // The picture is painted anew for each size instead of stretching one pixmap, so the small
        // and large versions both keep smooth edges.
        const QIcon one = Draw([&](QPainter& p) { Sieve(p, editGranted); }, size);
        icon.addPixmap(one.pixmap(size, size));
    }
    return icon;
}

// Each call paints a new icon; nothing is kept between calls. An unknown number gives a null icon,
// so a new command needs its own case here to have a picture.
QIcon ProgramIcons::CommandIcon(int commandId)
{
    switch (commandId) {
    case 57607: // print
        return Draw(Printer);
    case 57609: // print preview
        return Draw([](QPainter& p) {
            Page(p, QRectF(4, 2, 19, 25));
            Lines(p, QRectF(4, 2, 19, 25), 4);
            p.setPen(QPen(kInk, 2.2));
            // The lens is partly transparent, so the text lines of the page remain visible under
            // it.
            p.setBrush(QColor(200, 225, 255, 200));
            p.drawEllipse(QPointF(20, 19), 6, 6);
            p.setPen(QPen(kInk, 3.5, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(24.5, 23.5), QPointF(29, 28));
        });
    case 57606: // printer set-up
        return Draw([](QPainter& p) {
            Printer(p);
            Gear(p, QPointF(24, 24), 7, QColor(230, 230, 235));
        });
    case 9001: // material definitions
        return Draw([](QPainter& p) {
            p.setPen(QPen(kInk, 1.2));
            const QColor covers[] = {kBlue, kGreen, kOrange};
            for (int i = 0; i < 3; ++i) {
                p.setBrush(covers[i]);
                // Each book lies 7 units higher and 2 further right than the one before: tops at
                // 24, 17 and 10. With a height of 6 that leaves a gap of 1.
                p.drawRect(QRectF(5 + i * 2, 24 - i * 7, 22, 6));
            }
            p.setPen(Qt::NoPen);
            p.setBrush(kSand);
            p.drawEllipse(QPointF(24, 6), 4, 3);
            p.drawEllipse(QPointF(18, 7), 3, 2.4);
        });
    case 9005: // material definition from a test
        return Draw([](QPainter& p) {
            Page(p, QRectF(2, 3, 15, 21));
            Lines(p, QRectF(2, 3, 15, 21), 4);
            p.setPen(QPen(kInk, 1.2));
            p.setBrush(kBlue);
            p.drawRect(QRectF(19, 16, 11, 13));
            Arrow(p, QPointF(12, 20), QPointF(21, 12), kOrange);
        });
    case 9002: // customers
        return Draw([](QPainter& p) {
            p.setPen(QPen(kInk, 1.2));
            p.setBrush(QColor(120, 160, 210));
            p.drawEllipse(QPointF(21, 10), 4.5, 4.5);
            p.drawRoundedRect(QRectF(13, 16, 16, 12), 6, 6);
            // The front figure is drawn second, so that it overlaps the one behind.
            p.setBrush(QColor(60, 110, 180));
            p.drawEllipse(QPointF(12, 11), 5, 5);
            p.drawRoundedRect(QRectF(3, 18, 18, 12), 6, 6);
        });
    case 9003: // statistics files
        return Draw([](QPainter& p) { Bars(p, QRectF(4, 4, 24, 24)); });
    case 9004: // mix files
        return Draw([](QPainter& p) {
            p.setPen(QPen(kInk, 1));
            const QColor piles[] = {kSand, QColor(160, 160, 165), QColor(190, 120, 80)};
            for (int i = 0; i < 3; ++i) {
                QPainterPath pile;
                const double x = 2 + i * 9.5;
                pile.moveTo(x, 29);
                // The curve rises only halfway to its control point: with control heights 12, 16
                // and 12 the tops lie at 20.5, 22.5 and 20.5. The piles are 11 wide but 9.5 apart,
                // so neighbours overlap by 1.5.
                pile.quadTo(x + 5.5, 12 + (i % 2) * 4, x + 11, 29);
                pile.closeSubpath();
                p.setBrush(piles[i]);
                p.drawPath(pile);
            }
            Arrow(p, QPointF(6, 8), QPointF(26, 8), kBlue);
        });
    case 9011: // general settings
        return Draw([](QPainter& p) { Gear(p, QPointF(16, 16), 13, QColor(200, 205, 215)); });
    case 9012: // settings for new tests
        return Draw([](QPainter& p) {
            Page(p, QRectF(3, 2, 17, 23));
            Lines(p, QRectF(3, 2, 17, 23), 4);
            Gear(p, QPointF(22, 22), 8.5, QColor(200, 205, 215));
        });
    case 9013: // statistics settings
        return Draw([](QPainter& p) {
            Bars(p, QRectF(2, 3, 20, 20));
            Gear(p, QPointF(23, 23), 8, QColor(200, 205, 215));
        });
    case 9101: // archive
        return Draw([](QPainter& p) {
            Box(p);
            // Drawn after the box, so the arrowhead pointing down shows on top of the lid.
            // Dearchiving uses the same two points swapped.
            Arrow(p, QPointF(16, 1), QPointF(16, 10), kGreen);
        });
    case 9104: // dearchive
        return Draw([](QPainter& p) {
            Box(p);
            Arrow(p, QPointF(16, 10), QPointF(16, 1), kBlue);
        });
    case 9102: // import
        return Draw([](QPainter& p) {
            Page(p, QRectF(12, 3, 17, 25));
            Lines(p, QRectF(12, 3, 17, 25), 4);
            // The arrow ends inside the page for the import; for the export it starts inside and
            // leads out.
            Arrow(p, QPointF(1, 17), QPointF(14, 17), kGreen);
        });
    case 9103: // export of the marked records
        return Draw([](QPainter& p) {
            Page(p, QRectF(2, 3, 17, 25));
            Lines(p, QRectF(2, 3, 17, 25), 4);
            Arrow(p, QPointF(14, 17), QPointF(28, 17), kOrange);
        });
    case 9014: // tips
        return Draw([](QPainter& p) {
            QRadialGradient glow(QPointF(16, 12), 11);
            glow.setColorAt(0, QColor(255, 250, 200));
            glow.setColorAt(1, QColor(250, 205, 60));
            p.setPen(QPen(kInk, 1.2));
            p.setBrush(glow);
            QPainterPath bulb;
            bulb.addEllipse(QPointF(16, 12), 9, 9);
            p.drawPath(bulb);
            p.setBrush(QColor(150, 155, 165));
            p.drawRect(QRectF(12, 21, 8, 7));
            p.drawLine(QPointF(12, 24), QPointF(20, 24));
        });
    case 10005: // help on a toolbar button
        return Draw([](QPainter& p) {
            p.setPen(QPen(kInk, 1.2));
            p.setBrush(QColor(220, 235, 255));
            p.drawEllipse(QPointF(16, 16), 13, 13);
            QFont font;
            // A size in pixels does not depend on the screen's resolution setting, so the sign
            // keeps its proportion to the circle.
            font.setPixelSize(20);
            font.setBold(true);
            p.setFont(font);
            p.setPen(kBlue);
            p.drawText(QRectF(0, 0, 32, 32), Qt::AlignCenter, QStringLiteral("?"));
        });
    default:
        return QIcon();
    }
}
