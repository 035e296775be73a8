#pragma once

#include <QListWidget>
#include <QStyledItemDelegate>

#include <map>
#include <set>
#include <string>
#include <vector>

// The test parts of the selected record beside the record list (control 1268): one flat
// button per test kind with its status square, the parts the record does not have greyed
// out, the row under the mouse highlighted. Items are "key|name"; one list for ordinary
// aggregates and one for railway ballast, the latter with the recycled composition added for
// recycled railway grain classes. Tab reaches it, the arrows move its current row and Return
// or Space choose that row as a click does.
class CButtonListbox : public QListWidget
{
    Q_OBJECT
public:
    static constexpr int kControlId = 1268;
    static constexpr int kItemHeight = 28;
    // The name starts right of the status square.
    static constexpr int kTextIndent = 18;

    explicit CButtonListbox(QWidget* parent = nullptr);
    ~CButtonListbox() override;

    // Both key lists with the names of the current language.
    void BuildKeyLists();
    void InitList();
    // The rows of the current list; the height fits them exactly.
    void Refill();
    void SetRailwayMode(bool on, bool recycled = false);
    bool RailwayMode() const { return m_railway; }
    void SetAvailable(const std::string& key, bool on);
    void ClearStatuses();
    // An entry "KEY:S" of a record's test-part list.
    void SetStatusEntry(const std::string& entry);
    bool IsAvailable(int row) const;
    std::string GetKey(int row) const;
    void SetShowAll(bool on);
    bool ShowAll() const { return m_showAll; }
    int HoverIndex() const { return m_hover; }
    // The status shown for a key: -1 when the key has no entry.
    int StatusOf(const std::string& key) const;
    // How often the rows were rebuilt (a change of mode rebuilds them, the same mode not).
    int RefillCount() const { return m_refills; }

signals:
    // A click on a row, or Return or Space on the current one (the view opens that test part).
    void TestPartClicked(int row);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    std::set<std::string> m_available;
    std::map<std::string, std::string> m_statuses;
    bool m_showAll = false;
    std::vector<std::string> m_normal;
    std::vector<std::string> m_railwayList;
    std::vector<std::string> m_railwayRecycled;
    bool m_railway = false;
    bool m_recycled = false;
    int m_hover = -1;
    int m_refills = 0;
};

// Draws one row of the test-part list.
class CButtonListboxDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit CButtonListboxDelegate(const CButtonListbox& list);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const CButtonListbox& m_list;
};
