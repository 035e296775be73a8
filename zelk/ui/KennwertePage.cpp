/*
 * Fills two tables from the session: the evaluation of the sieve rows against the requirement, and
 * the mixture's characteristic values. The constructor builds empty tables, and Refresh fills them
 * anew at each call. Refresh reads what the session's last Recompute left and starts no
 * calculation itself, so a changed mix has to be recomputed first.
 */
#include "zelk/ui/KennwertePage.h"

#include "common/SizeText.h"
#include "common/Translate.h"
#include "zelk/ZelkSession.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QTreeWidget>

namespace {

// A small face: green and smiling when met, red and frowning when not.
QIcon Face(int state)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::black);
    p.setBrush(state == 2 ? QColor(0, 255, 0) : QColor(255, 0, 0));
    p.drawEllipse(1, 1, 14, 14);
    p.drawPoint(5, 6);
    p.drawPoint(10, 6);
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock. 200 to
    // 340 degrees is the lower part of the ellipse, a smile; 20 to 160 is the upper part, a frown.
    if (state == 2)
        p.drawArc(4, 6, 8, 6, 200 * 16, 140 * 16);
    else
        p.drawArc(4, 10, 8, 6, 20 * 16, 140 * 16);
    return QIcon(pixmap);
}

QStringList Fields(const std::string& text)
{
    // Empty fields are kept, so a heading that starts with '@' still has its blank first column.
    return QString::fromStdString(text).split('@');
}

} // namespace

CKennwertePage::CKennwertePage(const CZelkSession& session, QWidget* parent) : QWidget(parent), m_session(session)
{
    auto* layout = new QHBoxLayout(this);
    m_evaluation = new QTreeWidget;
    m_evaluation->setRootIsDecorated(false);
    m_evaluation->setColumnCount(5);
    m_values = new QTreeWidget;
    m_values->setRootIsDecorated(false);
    m_values->setColumnCount(2);
    m_values->setHeaderHidden(true);
    layout->addWidget(m_evaluation, 3);
    layout->addWidget(m_values, 2);
}

void CKennwertePage::Refresh()
{
    const CMixture& mixture = m_session.Mixture();
    const bool withRecord = !m_session.Mix().materialRecord.empty();
    const std::string header = withRecord ? TranslatedText(7167, "1:@Sieb [mm]@Ist [%]@Soll [%]@erfüllt")
                                          : TranslatedText(7166, "1:@@Ist [%]@Soll [%]@erfüllt");
    // The part up to the colon is cut off: "1:@@Ist [%]@Soll [%]@erfüllt" gives five headings, the
    // first two empty. Without a colon, npos + 1 wraps to 0 and the whole text is used.
    QStringList heads = Fields(header.substr(header.find(':') + 1));
    m_evaluation->setHeaderLabels(heads);
    m_evaluation->setHeaderHidden(mixture.Rows().empty());
    m_evaluation->clear();
    std::string previousLabel;
    for (const MixEvaluationRow& row : mixture.Rows()) {
        // Consecutive rows of one label show it once. The comparison uses the raw label, not the
        // shown one.
        const QString label = row.label == previousLabel ? QString() : QString::fromStdString(row.ShownLabel());
        previousLabel = row.label;
        auto* item = new QTreeWidgetItem({label, QString::fromStdString(row.sieve), QString::fromStdString(row.value),
                                          QString::fromStdString(SizeText(row.limit)), QString()});
        for (int c = 0; c < 4; ++c)
            item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        item->setIcon(4, Face(row.state));
        m_evaluation->addTopLevelItem(item);
    }
    m_values->clear();
    for (const std::string& row : mixture.Characteristics(m_session.Mix().passingDecimals)) {
        // value() gives an empty text for a missing part, so a row without '|' fills just the
        // first column.
        const QStringList parts = QString::fromStdString(row).split('|');
        auto* item = new QTreeWidgetItem({parts.value(0), parts.value(1)});
        item->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        m_values->addTopLevelItem(item);
    }
    m_values->resizeColumnToContents(0);
    m_evaluation->resizeColumnToContents(0);
}
