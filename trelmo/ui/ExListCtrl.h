#pragma once

#include "common/ui/JListCtrl.h"

#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QStyledItemDelegate>

class CAnzeigeBermerkungDlg;
class CRecordTableModel;
class CVersuch;

// Draws one cell of the record list: the row's background by its selection, the highlight
// mark, the column separators, the texts (a railway-ballast material in blue), and in the
// status column the strip of test-part states with the statistics, colour and remark marks.
class CRecordRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit CRecordRowDelegate(const CRecordTableModel& model, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The status column's drawing, for a cell rectangle.
    static void PaintStatusStrip(QPainter& painter, const QRect& cell, const CVersuch& record);

    // Offsets of the marks in the status column where the list's font leaves room for them.
    static constexpr int kStatX = 110;
    static constexpr int kColourMarkX = 135;
    static constexpr int kRemarkX = 150;
    static constexpr int kRemarkZoneWidth = 12;
    static constexpr int kColourMarkWidth = 10;

    // Rectangles of the marks in a status cell (x from the cell's left, y from its top): at
    // their offsets where the font allows, else each right after the one before, so that a
    // wide font never draws one mark over another. The same for every row.
    struct MarkPlaces
    {
        QRect stat;
        QRect colour;
        QRect remark;
    };
    static MarkPlaces PlaceMarks(const QFontMetrics& metrics, int cellHeight);
    // The font of the remark mark in a status cell: the list's font, or a smaller one where
    // that lets the mark (longer in some languages) end inside the cell. A cell too narrow
    // even for the smallest keeps the list's font and cuts the mark at its edge.
    static QFont RemarkFont(const QFont& listFont, int cellWidth, int cellHeight);
    static constexpr int kSmallestRemarkPixels = 9;

private:
    static void PaintFocusFrame(QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index);

    const CRecordTableModel& m_model;
};

// The record list of the main view (control 101): a report list over the record model with
// rows drawn by CRecordRowDelegate. Resting the mouse on a record's remark mark shows the
// remark beside it.
class CExListCtrl : public JListCtrl
{
    Q_OBJECT
public:
    static constexpr int kControlId = 101;

    explicit CExListCtrl(QWidget* parent = nullptr);
    ~CExListCtrl() override;

    // The header follows the list's scaled font.
    void SetScale(int fontPercent, int rowPercent);
    void SetRecordModel(CRecordTableModel* model);
    CRecordTableModel* RecordModel() const { return m_model; }
    void SetRemarkWindow(CAnzeigeBermerkungDlg* remark) { m_remark = remark; }

    // The remark window's reaction to the mouse at a point of the list's viewport.
    void TrackRemark(const QPoint& viewportPoint, const QPoint& screenPoint);
    int HoverRow() const { return s_hoverRow; }

protected:
    bool viewportEvent(QEvent* event) override;
    // A jump by the keyboard selects the row it reaches, with Ctrl too; Ctrl with an arrow
    // moves the current row only.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;
    // Getting the focus makes no row current.
    void focusInEvent(QFocusEvent* event) override;

private:
    void HideRemark();

    CRecordTableModel* m_model = nullptr;
    CAnzeigeBermerkungDlg* m_remark = nullptr;
    // The row whose remark is shown; one for the whole program.
    static int s_hoverRow;
};
