#pragma once

#include <QAbstractScrollArea>

#include <string>
#include <vector>

class StatZeichner;

// The statistics listing on screen: one owner-drawn row per listing line, scrolled both ways.
class StatListWidget : public QAbstractScrollArea
{
    Q_OBJECT
public:
    StatListWidget(const std::vector<std::string>& lines, StatZeichner& zeichner, QWidget* parent = nullptr);

    int RowHeight() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdateScrollBars();

    const std::vector<std::string>& m_lines;
    StatZeichner& m_zeichner;
    int m_extent = 0;
};
