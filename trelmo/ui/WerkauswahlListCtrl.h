#pragma once

#include <QTreeWidget>

#include <string>

// The plant list of the plant selection, drawn by itself: whole rows in the selection colour,
// and in the data-folder cell a "..." button that chooses the folder, followed by the folder
// or, in red, the request to choose one.
class CWerkauswahlListCtrl : public QTreeWidget
{
    Q_OBJECT
public:
    static constexpr int kDataFolderColumn = 4;
    static constexpr int kButtonWidth = 20;
    static constexpr int kTextOffset = 25;
    // What the data-folder cell says while a plant has none.
    static std::string NoFolderHint();

    explicit CWerkauswahlListCtrl(QWidget* parent = nullptr);

signals:
    // A click on the "..." button of a row.
    void DataFolderButtonClicked(int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
