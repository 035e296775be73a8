#pragma once

#include "common/ui/QlDialog.h"
#include "trelmo/records/CustomerListModel.h"

#include <filesystem>
#include <string>

class QTreeWidget;

// Dialog 592 "Kundenverwaltung": the plant's customers, sorted by name, to add, rename,
// delete and save to "kunden.dat".
class CKundenVerwaltungDlg : public CqlDialog
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 592;
    enum ControlId { IdList = 101, IdNew = 1174, IdRename = 1175, IdDelete = 1068, IdSave = 1179 };

    // New customer IDs end in the installation's operator and plant numbers.
    CKundenVerwaltungDlg(const std::filesystem::path& dataFolder, const std::string& operatorNumber,
                         const std::string& plantNumber, QWidget* parent = nullptr);

    const CCustomerListModel& Model() const { return m_model; }
    QTreeWidget* List() const { return m_list; }

    void OnNewCustomer();
    void OnRenameCustomer();
    void OnDeleteCustomer();
    // False (reported) when the file could not be written.
    bool OnSaveCustomers();

    // The management command: the dialog, then the program's customer map read again.
    static void Run(const std::filesystem::path& dataFolder, const std::string& operatorNumber,
                    const std::string& plantNumber, int iconCommandId, QWidget* parent = nullptr);

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    // Escape and the close box close as OK does.
    void OnCancel() override;
    // The name dialog; true after OK with the name entered.
    virtual bool AskName(const std::string& caption, std::string& name);

private:
    void Fill(int selectRow);
    int FocusedRow() const;
    void CloseAsked();

    CCustomerListModel m_model;
    QTreeWidget* m_list;
};
