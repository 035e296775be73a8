/*
 * Paints the rows of the record list and shows a record's remark when the mouse is over its mark.
 * The delegate fetches the record behind a row from the model and draws either its text or, in the
 * status column, the bars and marks. PlaceMarks serves both the painting and the mouse tracking,
 * so the sensitive zone follows the drawn mark. Mouse moves pass from viewportEvent to
 * TrackRemark, which fills the remark window and notes the row in a static shared by the whole
 * program. Nothing is tracked until both the record model and the remark window have been set.
 */
#include "trelmo/ui/ExListCtrl.h"

#include "common/LanguageGlobals.h"
#include "common/Translate.h"
#include "common/kurve/BuiltInMaterialText.h"
#include "common/ui/ControlColorList.h"
#include "common/ui/ControlIds.h"
#include "common/Numbers.h"
#include "common/StringTool.h"
#include "trelmo/records/Versuch.h"
#include "trelmo/shell/RecordListLayout.h"
#include "trelmo/shell/TestPartStates.h"
#include "trelmo/ui/AnzeigeBermerkungDlg.h"
#include "trelmo/ui/RecordTableModel.h"

#include <QFontInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableView>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

#include <algorithm>

// -1 while no remark is shown.
int CExListCtrl::s_hoverRow = -1;

namespace {

// A COLORREF holds blue in its high byte and red in its low one: 0x7FFFFF is a light yellow,
// 0xFF0000 is blue and 0xFFFF00 is cyan.
constexpr COLORREF kCurrentRow = 0x50C0C0;
constexpr COLORREF kSelectedRow = 0x7FFFFF;
constexpr COLORREF kHighlightMark = 0xFFFF00;
constexpr COLORREF kSeparator = 0xBFBFBF;
constexpr COLORREF kRailwayText = 0xFF0000;

void DrawCellText(QPainter& painter, const QRect& rect, const QString& text)
{
    // A text wider than its cell ends in an ellipsis.
    const QString shown = painter.fontMetrics().elidedText(text, Qt::ElideRight, rect.width());
    painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
}

// The marks of the status column are cut at the column's edge, not shortened.
void DrawMarkText(QPainter& painter, int x, const QRect& cell, const QString& text)
{
    // The rectangle is as wide as the text, not the cell, so the cut comes from the clip that
    // PaintStatusStrip sets.
    painter.drawText(QRect(x, cell.top(), painter.fontMetrics().horizontalAdvance(text) + 2, cell.height()),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
}

// The remark mark in the current language; looked up again only when the language changes.
QString RemarkMarkText()
{
    // The start value matches no language code in use, so the first call looks the text up.
    static std::string language = "?";
    static QString text;
    if (language != Language().LanguageCode) {
        language = Language().LanguageCode;
        text = QString::fromStdString(TranslatedText(5100, "i.B."));
    }
    return text;
}

// Bar j starts at 3 + 7 * j and is 5 wide, which leaves 2 pixels between bars. PaintStatusStrip
// has the same 3, 7 and 5 as plain numbers, so both places must change together.
constexpr int kStripLeft = 3;
constexpr int kStripPitch = 7;
constexpr int kStripBarWidth = 5;
constexpr int kMarkGap = 3;

// The right end of the longest strip of test-part bars.
int StripEnd()
{
    // The longer of the two key lists counts, so the marks stand at the same x for railway and
    // other materials. With 12 keys the strip ends at 3 + 7 * 11 + 5 = 85.
    const int parts =
        static_cast<int>(std::max(CTestPartStates::Keys(false).size(), CTestPartStates::Keys(true).size()));
    return kStripLeft + kStripPitch * (parts - 1) + kStripBarWidth;
}

} // namespace

CRecordRowDelegate::MarkPlaces CRecordRowDelegate::PlaceMarks(const QFontMetrics& metrics, int cellHeight)
{
    MarkPlaces places;
    // A strip ending at 85 leaves "Stat" at 110; one ending at 120 pushes it to 123.
    const int statLeft = std::max(kStatX, StripEnd() + kMarkGap);
    places.stat = QRect(statLeft, 0, metrics.horizontalAdvance(QStringLiteral("Stat")), cellHeight);
    // QRect::right() is the last pixel inside, hence the + 1. If "Stat" is 30 wide at 110, its
    // right is 139 and the colour mark moves from 135 to 143; that mark ends at 152, so the remark
    // moves from 150 to 156.
    const int colourLeft = std::max(kColourMarkX, places.stat.right() + 1 + kMarkGap);
    places.colour = QRect(colourLeft, 0, kColourMarkWidth, cellHeight);
    const int remarkLeft = std::max(kRemarkX, places.colour.right() + 1 + kMarkGap);
    places.remark = QRect(remarkLeft, 0, metrics.horizontalAdvance(RemarkMarkText()), cellHeight);
    return places;
}

QFont CRecordRowDelegate::RemarkFont(const QFont& listFont, int cellWidth, int cellHeight)
{
    const QString text = RemarkMarkText();
    // The room is measured from the place the list's font gives, and it can be negative in a
    // narrow column; then no size fits and the list's font is returned.
    const int room = cellWidth - PlaceMarks(QFontMetrics(listFont), cellHeight).remark.left();
    if (QFontMetrics(listFont).horizontalAdvance(text) <= room)
        return listFont;
    // Smaller, but not so small that it cannot be read; below that the edge cuts it.
    const int pixels = QFontInfo(listFont).pixelSize();
    // Two thirds of the list's size, but at least 9 pixels: 18 allows down to 12, while 12 would
    // give 8 and is held at 9. QFontInfo supplies the pixels because QFont::pixelSize() is -1 for
    // a font set in points.
    const int smallest = std::max(kSmallestRemarkPixels, pixels * 2 / 3);
    QFont font = listFont;
    for (int size = pixels - 1; size >= smallest; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font).horizontalAdvance(text) <= room)
            return font;
    }
    return listFont;
}

CRecordRowDelegate::CRecordRowDelegate(const CRecordTableModel& model, QObject* parent)
    : QStyledItemDelegate(parent), m_model(model)
{
}

void CRecordRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // A row without a record is left unpainted.
    const CVersuch* record = m_model.Record(index.row());
    if (!record)
        return;
    // The view uses one painter for many cells, so the pen, brush and font set here must not reach
    // the next one.
    painter->save();
    painter->setFont(option.font);
    const bool selected = option.state & QStyle::State_Selected;
    const QRect cell = option.rect;
    // m_currentRow changes the colour only of a selected row; an unselected row is white either
    // way.
    const COLORREF background = selected ? (record->m_currentRow ? kCurrentRow : kSelectedRow) : 0xFFFFFF;
    painter->fillRect(cell, ToQColor(background));

    const int column = index.column();
    // The mark is inset by one pixel, so the row's background stays visible as a frame around it.
    // It has to follow the background fill, which would cover it.
    if (column == 0 && record->GetFieldPart(Fld::MaterialTexts, Marks::Highlight) == "1")
        painter->fillRect(cell.adjusted(1, 1, -1, -1), ToQColor(kHighlightMark));
    // The column number is the logical one, so column 0 goes without a line even after the user
    // has moved it.
    if (column > 0)
        painter->fillRect(QRect(cell.left(), cell.top(), 1, cell.height()), ToQColor(kSeparator));

    if (column == CRecordListLayout::kStatusColumn) {
        PaintStatusStrip(*painter, cell, *record);
    } else {
        const bool blue = column == CRecordListLayout::kMaterialColumn && record->IsRailwayMaterial();
        painter->setPen(ToQColor(blue ? kRailwayText : 0x000000));
        DrawCellText(*painter, cell.adjusted(3, 0, 0, 0), index.data(Qt::DisplayRole).toString());
    }
    PaintFocusFrame(*painter, option, index);
    painter->restore();
}

void CRecordRowDelegate::PaintFocusFrame(QPainter& painter, const QStyleOptionViewItem& option,
                                         const QModelIndex& index)
{
    // The focused row is the record that the test parts and the editors work on, so it is
    // marked even where it is not selected.
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    // Only the rows are compared, so each cell of the current row draws its part and together they
    // form one frame.
    if (!view || view->currentIndex().row() != index.row())
        return;
    const QRect cell = option.rect;
    const QHeaderView* header = static_cast<const QTableView*>(view)->horizontalHeader();
    const int visual = header->visualIndex(index.column());
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(cell.topLeft(), cell.topRight());
    painter.drawLine(cell.bottomLeft(), cell.bottomRight());
    // The ends of the frame go by visual position, because the user can move the columns:
    // whichever column stands first closes the left side.
    if (visual == 0)
        painter.drawLine(cell.topLeft(), cell.bottomLeft());
    if (visual == header->count() - 1 - header->hiddenSectionCount())
        painter.drawLine(cell.topRight(), cell.bottomRight());
}

void CRecordRowDelegate::PaintStatusStrip(QPainter& painter, const QRect& cell, const CVersuch& record)
{
    painter.save();
    // Intersecting keeps the clip the view has already set, and marks that run past the column are
    // cut at its edge.
    painter.setClipRect(cell, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const int top = cell.top();
    const int bottom = cell.bottom() + 1; // exclusive, as the list's item rectangles are
    const int left = cell.left();
    const std::string list = record.GetTestList();
    const std::vector<std::string>& keys = CTestPartStates::KeysOf(record);
    for (size_t j = 0; j < keys.size(); ++j) {
        // The third bar (j = 2) starts 17 pixels from the cell's left.
        const int x = left + 3 + 7 * static_cast<int>(j);
        // Three pixels stay free above and below: a cell 20 high gets a bar 14 high.
        const QRect bar(x, top + 3, 5, bottom - 3 - (top + 3));
        const int state = CTestPartStates::StateOf(list, keys[j]);
        // State 0 is drawn hollow: the white fill leaves a one-pixel black frame.
        if (state == 0) {
            painter.fillRect(bar, Qt::black);
            painter.fillRect(bar.adjusted(1, 1, -1, -1), Qt::white);
        } else {
            painter.fillRect(bar, ToQColor(CTestPartStates::StripColour(state)));
        }
    }

    const int middle = (top + bottom) / 2;
    const MarkPlaces places = PlaceMarks(painter.fontMetrics(), cell.height());
    painter.setPen(Qt::black);
    // The word appears, struck through in red, only when the field is "0"; with another value or
    // an empty field the place stays blank.
    if (record.GetFieldPart(Fld::Basic, Basic::StatMark) == "0") {
        const int x = left + places.stat.left();
        DrawMarkText(painter, x, cell, QStringLiteral("Stat"));
        painter.setPen(ToQColor(0x0000FF));
        // Struck through from end to end, however wide the font draws the word.
        painter.drawLine(x, middle, left + places.stat.right(), middle);
    }

    // 1 draws a green tick, another number except 0 a red exclamation mark made of two polygons,
    // and 0 nothing.
    const int mark = qnum::ToInt(record.GetFieldPart(Fld::MaterialTexts, Marks::ColourMark));
    const int x = left + places.colour.left();
    const int m = middle;
    painter.setPen(Qt::NoPen);
    if (mark == 1) {
        painter.setBrush(ToQColor(0x007F00));
        painter.drawPolygon(QPolygon({QPoint(x, m + 3), QPoint(x, m), QPoint(x + 3, m + 3), QPoint(x + 9, m - 6),
                                      QPoint(x + 9, m - 3), QPoint(x + 3, m + 6), QPoint(x, m + 3)}));
    } else if (mark != 0) {
        painter.setBrush(ToQColor(0x0000BF));
        painter.drawPolygon(
            QPolygon({QPoint(x + 3, m - 6), QPoint(x + 4, m + 1), QPoint(x + 6, m + 1), QPoint(x + 7, m - 6)}));
        painter.drawPolygon(
            QPolygon({QPoint(x + 4, m + 3), QPoint(x + 4, m + 6), QPoint(x + 6, m + 6), QPoint(x + 6, m + 3)}));
    }

    if (!record.GetFieldPart(Fld::Basic, Basic::Remark).empty()) {
        const int rx = left + places.remark.left();
        painter.setPen(ToQColor(0xFF3F3F));
        // The smaller font is set only after PlaceMarks has measured with the list's font.
        // TrackRemark measures with that font too, so measuring after this line would part the
        // mark from its mouse zone.
        painter.setFont(RemarkFont(painter.font(), cell.width(), cell.height()));
        DrawMarkText(painter, rx, cell, RemarkMarkText());
    }
    painter.restore();
}

CExListCtrl::CExListCtrl(QWidget* parent) : JListCtrl(parent)
{
    ControlIds::Set(this, kControlId);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The rows are chosen whole, so Tab leaves the list (for the test parts) instead of
    // walking its columns.
    setTabKeyNavigation(false);
    // Without tracking, Qt reports moves only while a button is held, and hovering would show no
    // remark.
    setMouseTracking(true);
    setSortingEnabled(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    horizontalHeader()->setSectionsMovable(true);
    // Clickable sections send the sectionClicked signal by which CForm1View sorts; Qt's own
    // sorting is off.
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setStretchLastSection(false);
    setAlternatingRowColors(false);
}

CExListCtrl::~CExListCtrl()
{
    // The static outlives the list, and a row left in it would make a later list believe that
    // row's remark is already up. The window is not touched here, as CForm1View has deleted it by
    // then.
    if (s_hoverRow >= 0)
        s_hoverRow = -1;
}

void CExListCtrl::SetScale(int fontPercent, int rowPercent)
{
    JListCtrl::SetScale(fontPercent, rowPercent);
    horizontalHeader()->setFont(ListFont());
}

void CExListCtrl::SetRecordModel(CRecordTableModel* model)
{
    m_model = model;
    // setModel gives the list a new selection model, so connections to selectionModel() have to be
    // made after this call.
    setModel(model);
    // The delegate keeps a reference to the model, so model must not be null and must exist as
    // long as rows are painted. The list owns the delegate as its parent.
    setItemDelegate(new CRecordRowDelegate(*model, this));
}

void CExListCtrl::HideRemark()
{
    s_hoverRow = -1;
    if (m_remark)
        m_remark->hide();
}

void CExListCtrl::TrackRemark(const QPoint& viewportPoint, const QPoint& screenPoint)
{
    if (!m_model || !m_remark)
        return;
    const int row = rowAt(viewportPoint.y());
    if (row < 0) {
        // Below the last row: nothing to show there.
        HideRemark();
        return;
    }
    // visualRect allows for scrolling and moved columns, so the zone follows the status column.
    const QRect status = visualRect(m_model->index(row, CRecordListLayout::kStatusColumn));
    const QRect mark = CRecordRowDelegate::PlaceMarks(QFontMetrics(font()), status.height()).remark;
    // With the mark at 150 the zone runs from 150 to 162 within the cell and ends earlier if the
    // column does. A translated mark wider than that reacts only in its first 12 pixels.
    const int zoneLeft = status.left() + mark.left();
    if (viewportPoint.x() < zoneLeft || viewportPoint.x() > zoneLeft + CRecordRowDelegate::kRemarkZoneWidth
        || viewportPoint.x() > status.right()) {
        HideRemark();
        return;
    }
    // The window keeps its place and text while the mouse stays on one row's mark.
    if (row == s_hoverRow)
        return;
    const CVersuch* record = m_model->Record(row);
    if (!record)
        return;
    std::string text = record->GetFieldPart(Fld::Basic, Basic::Remark);
    // The stored remark carries its line breaks as "#CRLF#". They are turned back before the
    // trimming, so that breaks at the end are removed too.
    CStringTool::FindReplace(text, "#CRLF#", "\n", true);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\n' || text.back() == '\r' || text.back() == '\t'))
        text.pop_back();
    const std::string title = std::string(record->KnownTestNumber()) + "  "
        + ShownBuiltInMaterialText(record->GetFieldPart(Fld::MaterialTexts, Marks::Designation));
    m_remark->SetTexts(title, text);
    m_remark->ShowNear(screenPoint);
    s_hoverRow = row;
}

bool CExListCtrl::viewportEvent(QEvent* event)
{
    // The base sees the event first and its answer is returned, so tracking never swallows an
    // event.
    const bool handled = JListCtrl::viewportEvent(event);
    if (event->type() == QEvent::MouseMove) {
        const auto* move = static_cast<QMouseEvent*>(event);
        TrackRemark(move->position().toPoint(), move->globalPosition().toPoint());
    } else if (event->type() == QEvent::Leave) {
        // Leaving the list hides the pop-up, so that it never stays behind.
        HideRemark();
    }
    return handled;
}

QItemSelectionModel::SelectionFlags CExListCtrl::selectionCommand(const QModelIndex& index, const QEvent* event) const
{
    // Ctrl with a jump (Home, End, a page) selects the row it reaches, so that the highlight,
    // the status bar and the commands name one record. Ctrl with an arrow moves the current
    // row only, over a selection the keyboard is building; Ctrl+Space then marks it.
    if (event && event->type() == QEvent::KeyPress && selectionMode() == ExtendedSelection) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            // With Shift as well, SelectCurrent stretches the running selection to the row
            // reached; with Ctrl alone the old selection is replaced. Without Ctrl the base
            // decides.
            if (key->modifiers() & Qt::ControlModifier)
                return (key->modifiers() & Qt::ShiftModifier ? QItemSelectionModel::SelectCurrent
                                                             : QItemSelectionModel::ClearAndSelect)
                    | QItemSelectionModel::Rows;
            break;
        default:
            break;
        }
    }
    return JListCtrl::selectionCommand(index, event);
}

void CExListCtrl::focusInEvent(QFocusEvent* event)
{
    // The base makes the first row current when the list gets the focus without one; a
    // current row that nobody marked would look like the record the commands use.
    const bool hadCurrent = currentIndex().isValid();
    JListCtrl::focusInEvent(event);
    // Only a current row that the base has just set and that is not selected is taken back; one
    // that existed before stays.
    if (!hadCurrent && currentIndex().isValid() && !selectionModel()->isSelected(currentIndex()))
        selectionModel()->clearCurrentIndex();
}
