#pragma once

#include "common/ui/QlDialog.h"

#include <functional>
#include <vector>

class EntryTable;
class QBoxLayout;
class QGridLayout;
class QLineEdit;

// Base of the special entry dialogs for retained masses: one row per sieve (labels 1600 +
// row), columns of value fields by control id, fields rewritten with one decimal when they
// lose the focus and the dependent sums recomputed at once.
class CEntryGridDlg : public CqlDialog
{
    Q_OBJECT
public:
    CEntryGridDlg(int templateId, EntryTable& table, QWidget* parent);

    QLineEdit* Field(int id) const;
    // The page the entry goes to holds masses: Übernehmen asks before it replaces them.
    void SetPageHoldsMasses(bool holds) { m_pageHoldsMasses = holds; }

protected:
    struct Column
    {
        int firstId;
        const char* head;
        bool computed;
    };
    // The sieve column and the value columns for every row of the table.
    QGridLayout* BuildGrid(const std::vector<Column>& columns);
    // A single value field outside the grid.
    QLineEdit* MakeField(int id, bool computed);

    // "Übernehmen" and "Abbrechen", before them "Alles Löschen": clearAll empties the entry,
    // then the fields show it.
    QBoxLayout* MakeButtonRowWithClear(std::function<void()> clearAll);
    // Shows every field's value; rows beyond the table stay empty and disabled.
    void Refresh();
    virtual void Recompute() = 0;
    void OnOK() override;

    EntryTable& m_table;

private:
    void OnFieldDone(QLineEdit* edit);
    // A field the user fills holds a value other than zero.
    bool HoldsEntry() const;

    std::vector<QLineEdit*> m_fields;
    bool m_pageHoldsMasses = false;
};
