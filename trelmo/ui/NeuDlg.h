#pragma once

#include "common/ui/QlDialog.h"

#include <filesystem>
#include <memory>

class CMaterialListCtrl;
class CRestrictEdit;
class CVersuch;
class NeuDlgModel;
class QRadioButton;
class QPushButton;

// "Neue Prüfnummer" (dialog 543): a test number and a material for a new record, or, opened on
// an existing record, its material reassigned ("Materialzuordnung ändern"). On OK the record
// given to the dialog is filled; the caller inserts and saves it.
class CNeuDlg : public CqlDialog
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 543;
    static constexpr int kNumberId = 1033;
    static constexpr int kDefinedListId = 101;
    static constexpr int kRailwayListId = 1001;
    static constexpr int kDefinedChoiceId = 1018;
    static constexpr int kRailwayChoiceId = 1019;
    static constexpr int kPordexButtonId = 3;

    CNeuDlg(CVersuch& record, const std::filesystem::path& dataFolder, QWidget* parent = nullptr);
    ~CNeuDlg() override;

    NeuDlgModel& Model() const { return *m_model; }
    CMaterialListCtrl* DefinedList() const { return m_defined; }
    CMaterialListCtrl* RailwayList() const { return m_railway; }
    // Shows the list of the chosen kind (0 defined, 1 railway ballast).
    void ShowList(int choice);

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void FillLists();
    CMaterialListCtrl* CurrentList() const;

    std::unique_ptr<NeuDlgModel> m_model;
    std::filesystem::path m_dataFolder;
    CRestrictEdit* m_number;
    CMaterialListCtrl* m_defined;
    CMaterialListCtrl* m_railway;
    QRadioButton* m_definedChoice;
    QRadioButton* m_railwayChoice;
    QPushButton* m_pordex;
};
