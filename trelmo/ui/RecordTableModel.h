#pragma once

#include "trelmo/shell/RecordList.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <string>
#include <vector>

class CVersuch;

// Shows the record list in the seventeen columns: the cell texts are read from the records'
// cached list texts when a cell is drawn, and every change of the list reaches the view
// with its selection and focus kept on their records.
class CRecordTableModel : public QAbstractTableModel, public CRecordListObserver
{
    Q_OBJECT
public:
    explicit CRecordTableModel(CRecordList& list, QObject* parent = nullptr);
    ~CRecordTableModel() override;

    CRecordList& List() const { return m_list; }
    CVersuch* Record(int row) const { return m_list.Record(row); }

    // Headers and the sieving texts in the current language.
    void Retranslate();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void ListAboutToBeReset() override;
    void ListReset() override;
    void RowsAboutToBeInserted(int first, int last) override;
    void RowsInserted() override;
    void RowsAboutToBeRemoved(int first, int last) override;
    void RowsRemoved() override;
    void OrderAboutToChange() override;
    void OrderChanged(const std::vector<int>& newRowOfOld) override;
    void RowsChanged(const std::vector<int>& rows) override;

private:
    CRecordList& m_list;
    QStringList m_headers;
    std::string m_wetText;
    std::string m_dryText;
};
