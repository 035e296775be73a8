#pragma once

#include "common/ui/QlDialog.h"
#include "trelmo/shell/ArchiveOffer.h"

#include <string>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

// The common part of the archive and dearchive dialogs: the archive folder, a list of years
// and months with check boxes that follow each other (a year passes its state to its
// months; a year is checked when all its months are), and OK collecting the checked months.
class CArchiveChoiceDlg : public CqlDialog
{
    Q_OBJECT
public:
    static constexpr int kListId = 101;
    static constexpr int kLinkTimerId = 33;

    // Checked months after OK, in list order.
    const std::vector<std::string>& CheckedMonths() const { return m_checkedMonths; }
    QTreeWidget* List() const { return m_list; }
    // Checks the row of the key ("yyyy" or "yyyymm") as a click would; false when none has it.
    bool CheckKey(const std::string& key, bool checked = true);
    // A change waits for its rows to be linked.
    bool LinkPending() const { return m_linkPending; }

protected:
    CArchiveChoiceDlg(int templateId, int folderEditId, const QString& caption, const QString& prompt,
                      const std::string& folder, std::vector<ArchiveOfferRow> rows, QWidget* parent);

    // Column captions and widths; the key is in column keyColumn.
    void SetUpColumns(const QStringList& captions, const std::vector<int>& widths, int keyColumn, bool withCount);
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnItemChanged(QTreeWidgetItem* item);
    void LinkRows();

    std::string m_folder;
    int m_folderEditId;
    std::vector<ArchiveOfferRow> m_rows;
    QTreeWidget* m_list;
    std::vector<std::string> m_checkedMonths;
    int m_changedRow = -1;
    bool m_linking = false;
    bool m_linkPending = false;
};
