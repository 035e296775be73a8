#include "zelk/ui/MixChart.h"

#include "common/NumberText.h"
#include "common/Translate.h"
#include "zelk/Mixture.h"
#include "zelk/ZelkSession.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

// The points of one target curve, "{size;passing;x}{...}".
QVector<QPointF> CurvePoints(const std::string& text)
{
    QVector<QPointF> points;
    std::size_t pos = 0;
    while ((pos = text.find('{', pos)) != std::string::npos) {
        const std::size_t end = text.find('}', pos);
        if (end == std::string::npos)
            break;
        const std::string point = text.substr(pos + 1, end - pos - 1);
        const std::size_t semi = point.find(';');
        if (semi != std::string::npos)
            points.push_back(QPointF(ParseDouble(point.substr(0, semi)), ParseDouble(point.substr(semi + 1))));
        pos = end + 1;
    }
    return points;
}

// QPainterPath counts a lone move as empty, so the first point is told by the element count.
void Extend(QPainterPath& path, const QPointF& p)
{
    if (path.elementCount() == 0)
        path.moveTo(p);
    else
        path.lineTo(p);
}

Qt::PenStyle Style(int style)
{
    switch (style) {
    case 1: return Qt::DashLine;
    case 2: return Qt::DotLine;
    case 3: return Qt::DashDotLine;
    case 4: return Qt::DashDotDotLine;
    default: return Qt::SolidLine;
    }
}

} // namespace

CMixChart::CMixChart(const CZelkSession& session, QWidget* parent) : QWidget(parent), m_session(session)
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setMinimumSize(500, 300);
}

void CMixChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const CMixFile& mix = m_session.Mix();
    const CMixture& mixture = m_session.Mixture();

    const int boxWidth = 230;
    const QRectF area(60, 15, std::max(100, width() - 60 - boxWidth - 30), height() - 55);
    const double xMin = std::log10(0.02);
    const double xMax = std::log10(mix.wideAxis ? 400.0 : 100.0);
    auto px = [&](double size) { return area.left() + (std::log10(size) - xMin) / (xMax - xMin) * area.width(); };
    auto py = [&](double passing) { return area.bottom() - passing / 100.0 * area.height(); };

    // Grid and labels.
    painter.setPen(QPen(QColor(200, 200, 200), 1));
    for (int p = 0; p <= 100; p += 10)
        painter.drawLine(QPointF(area.left(), py(p)), QPointF(area.right(), py(p)));
    std::vector<std::pair<double, const char*>> labels = {{0.063, "0.06"}, {0.1, "0.1"}, {0.2, "0.2"}, {0.6, "0.6"},
                                                          {1, "1"},        {2, "2"},     {6, "6"},     {10, "10"},
                                                          {20, "20"},      {60, "60"},   {90, "90"}};
    if (mix.wideAxis) {
        labels.push_back({180, "180"});
        labels.push_back({360, "360"});
    }
    for (const auto& [size, text] : labels) {
        painter.setPen(QPen(QColor(200, 200, 200), 1));
        painter.drawLine(QPointF(px(size), area.top()), QPointF(px(size), area.bottom()));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(px(size) - 20, area.bottom() + 2, 40, 16), Qt::AlignCenter, text);
    }
    painter.setPen(Qt::black);
    for (int p = 0; p <= 100; p += 20)
        painter.drawText(QRectF(area.left() - 40, py(p) - 8, 34, 16), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(p));
    painter.drawRect(area);
    painter.drawText(QRectF(area.left(), area.bottom() + 18, area.width(), 18), Qt::AlignCenter,
                     QString::fromStdString(TranslatedText(7125, "Korndurchmesser [mm]")));
    painter.save();
    painter.translate(14, area.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-area.height() / 2, -8, area.height(), 16), Qt::AlignCenter,
                     QString::fromStdString(TranslatedText(7124, "Siebdurchgang in M.-%")));
    painter.restore();
    painter.setClipRect(area.adjusted(-6, -6, 6, 6));

    // Target curves: "points|kind|O|points|kind|U".
    const std::string& curves = mix.targetCurves;
    std::size_t start = 0;
    int field = 0;
    while (start <= curves.size()) {
        const std::size_t end = curves.find('|', start);
        const std::string part = curves.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (field % 3 == 0 && !part.empty()) {
            const QVector<QPointF> points = CurvePoints(part);
            QPainterPath path;
            for (int i = 0; i < points.size(); ++i) {
                if (points[i].x() <= 0)
                    continue;
                const QPointF p(px(points[i].x()), py(points[i].y()));
                Extend(path, p);
            }
            painter.setPen(QPen(QColor(0, 0, 191), 2, Qt::DashLine));
            painter.drawPath(path);
        }
        ++field;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }

    // Materials in their own pens.
    for (std::size_t m = 0; m < mix.materials.size(); ++m) {
        const CMaterial& material = mix.materials[m];
        const MixLineLayout& layout = mix.layouts[m < 20 ? m : 19];
        QPainterPath path;
        for (std::size_t i = 0; i < material.sizes.size() && i < material.passings.size(); ++i) {
            const double size = ParseDouble(material.sizes[i]);
            if (size <= 0)
                continue;
            const QPointF p(px(size), py(ParseDouble(material.passings[i])));
            Extend(path, p);
        }
        const int width = std::clamp(layout.width, 1, 5);
        painter.setPen(QPen(QColor(layout.red, layout.green, layout.blue), width, width == 1 ? Style(layout.style) : Qt::SolidLine));
        painter.drawPath(path);
    }

    // The mixture, unless the view leaves it out.
    if (!mix.withoutMixture && !mixture.Points().empty()) {
        QPainterPath path;
        for (const CSiebPunkt& point : mixture.Points()) {
            const QPointF p(px(point.size), py(RoundToDecimals(point.passing, 1)));
            Extend(path, p);
        }
        painter.setPen(QPen(QColor(127, 0, 127), 3));
        painter.drawPath(path);
        painter.setPen(QPen(QColor(191, 0, 191), 1));
        painter.setBrush(QColor(255, 255, 0));
        for (const CSiebPunkt& point : mixture.Points())
            painter.drawEllipse(QPointF(px(point.size), py(point.passing)), 4, 4);
        for (const CSiebPunkt& point : mixture.ReadPoints())
            painter.drawEllipse(QPointF(px(point.size), py(point.passing)), 4, 4);
        painter.setBrush(Qt::NoBrush);
    }
    painter.setClipping(false);

    // Box with the characteristic values and the notice.
    const std::vector<std::string> rows = mixture.Characteristics(mix.passingDecimals);
    const int notMet = mixture.NotMetCount();
    const QRectF box(area.right() + 15, area.top(), boxWidth, 22 + 17 * rows.size() + (notMet ? 34 : 0));
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawRect(box);
    QFont font = painter.font();
    font.setFamily("Times New Roman");
    painter.setFont(font);
    double y = box.top() + 6;
    for (const std::string& row : rows) {
        const std::size_t bar = row.find('|');
        const std::string label = row.substr(0, bar);
        std::string value = bar == std::string::npos ? std::string() : row.substr(bar + 1);
        value = value.substr(0, value.find('|'));
        painter.drawText(QRectF(box.left() + 4, y, 130, 17), Qt::AlignRight | Qt::AlignVCenter, QString::fromStdString(label));
        painter.drawText(QRectF(box.left() + 138, y, boxWidth - 146, 17), Qt::AlignRight | Qt::AlignVCenter,
                         QString::fromStdString(value));
        y += 17;
    }
    if (notMet > 0) {
        painter.setPen(Qt::red);
        painter.drawText(QRectF(box.left() + 4, y + 8, boxWidth - 8, 17), Qt::AlignLeft | Qt::AlignVCenter,
                         QString::fromStdString(TranslatedText(7126, "Anz. nicht erfüllter Anforder.:") + " "
                                                + std::to_string(notMet)));
    }
}
