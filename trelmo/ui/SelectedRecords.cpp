/*
 * Turns the view's selected row numbers into record pointers through its model, leaving out rows
 * without a record.
 */
#include "trelmo/ui/SelectedRecords.h"

#include "trelmo/ui/Form1View.h"
#include "trelmo/ui/RecordTableModel.h"

std::vector<CVersuch*> SelectedRecordsOf(const CForm1View& view)
{
    std::vector<CVersuch*> records;
    for (int row : view.SelectedRows()) {
        if (CVersuch* record = view.Model()->Record(row))
            records.push_back(record);
    }
    return records;
}
