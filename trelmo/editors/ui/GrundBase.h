#pragma once

#include "trelmo/editors/ui/EditorDlg.h"

#include <initializer_list>
#include <string>

class CRecentComboBox;
class GrundBaseModel;
class QCheckBox;
class QComboBox;
class CDateEdit;
class QGridLayout;
class QPlainTextEdit;
class QPushButton;
class QTimeEdit;

// What the two basic-data dialogs share: dates with an optional time, tested and sampled by
// with their recent lists, the customer, the remarks, the signature file, the statistics
// box and the take-over of the values last confirmed on this computer.
class CGrundBase : public CEditorDlg
{
    Q_OBJECT
public:
    enum ControlId {
        IdStatMark = 1039,
        IdPrintRemark = 1049,
        IdInternalRemark = 1050,
        IdCustomer = 1178,
        IdTakeOver = 1267,
        IdChooseSignature = 1659,
        IdSignature = 1660,
        IdClearSignature = 1661,
    };

    CGrundBase(int templateId, GrundBaseModel& model, QWidget* parent = nullptr);

    // A date stamp from a date picker and a time picker that may be unset.
    static std::string StampOf(const CDateEdit* date, const QTimeEdit* time, const QCheckBox* timeSet);
    static void ShowStamp(const std::string& stamp, CDateEdit* date, QTimeEdit* time, QCheckBox* timeSet);

protected:
    bool OnInitDialog() override;
    void ToControls() override;
    void FromControls() override;

    // Date and time pickers of one stamp, in one row widget.
    QWidget* MakeStampRow(int dateId, int timeId, CDateEdit*& date, QTimeEdit*& time, QCheckBox*& timeSet);
    CRecentComboBox* MakeRecentCombo(int id, const char* settingsKey);
    QWidget* MakeSignatureRow();
    // A field under its label with a control id, the label to the left.
    struct LabelledField
    {
        int labelId;
        const char* label;
        QWidget* field;
    };
    // The fields from the given row of the grid on; returns the next free row.
    int AddLabelledFields(QGridLayout* grid, int row, std::initializer_list<LabelledField> fields);
    // The grid above the OK row, the take-over button at the row's left; spaceAbove 0 puts the
    // row right under the grid.
    void LayOutWithTakeOver(QGridLayout* grid, int spaceAbove);
    QPlainTextEdit* MakeRemark(int id);
    // The customers with their ids as item data; `byName` selects by the name instead.
    void FillCustomers();
    void SelectCustomerById(const std::string& id);
    void SelectCustomerByName(const std::string& name);
    std::string SelectedCustomerId() const;
    std::string SelectedCustomerName() const;
    // The recent lists of the combos back into the settings.
    void SaveRecentLists() const;
    void OnTakeOver();
    // The limits of the texts the record keeps, on the inputs shared by both dialogs.
    virtual void SetStoredLimits();

    CDateEdit* m_testDate = nullptr;
    QTimeEdit* m_testTime = nullptr;
    QCheckBox* m_testTimeSet = nullptr;
    CDateEdit* m_samplingDate = nullptr;
    QTimeEdit* m_samplingTime = nullptr;
    QCheckBox* m_samplingTimeSet = nullptr;
    CRecentComboBox* m_testedBy = nullptr;
    CRecentComboBox* m_sampledBy = nullptr;
    QComboBox* m_customer = nullptr;
    QCheckBox* m_statMark = nullptr;
    QPlainTextEdit* m_printRemark = nullptr;
    QPlainTextEdit* m_internalRemark = nullptr;
    QLineEdit* m_signature = nullptr;
    QPushButton* m_takeOver = nullptr;

private:
    GrundBaseModel& m_base;
    std::vector<CRecentComboBox*> m_recent;
};
