#pragma once

#include "grano/ui/ValuesListCtrl.h"

// The evaluated requirements of the values page, drawn by the program itself: one row per
// requirement with name, sieves, measured value, limit, marker, state (drawn as the met or
// not-met mark) and the category text with raised and lowered parts. Rows that fail are
// written in dark red.
class CSmileyListCtrl : public CValuesListCtrl
{
    Q_OBJECT
public:
    static constexpr int kStateColumn = 5;
    static constexpr int kTextColumn = 6;

    explicit CSmileyListCtrl(QWidget* parent = nullptr);

    void AddRow(const QStringList& cells);
    void Clear() { setRowCount(0); }
};
