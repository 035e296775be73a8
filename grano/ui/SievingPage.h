#pragma once

#include "common/ui/QlPropertyPage.h"

#include <array>
#include <vector>

class CLabel;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class SievingPageModel;
class ValuesPageModel;

// What the dry and the washed sieving page share on screen: the table of sieves, masses,
// percentages and passings with its sum row, the grading number, the notes, the counters of
// the requirements, and the hand-over of edits to the page's model. A typed mass that is
// no number is refused: the field keeps its previous value.
class CSievingPage : public CqlPropertyPage
{
    Q_OBJECT
public:
    static constexpr int kRows = 20;

    CSievingPage(int templateId, SievingPageModel& model, QWidget* parent);

    SievingPageModel& Model() { return m_model; }
    QLineEdit* MassField(int row) const;
    QLineEdit* SumMassField() const { return m_sumMass; }
    // The text of a table cell by column (0 mass, then the page's result columns).
    QString CellText(int column, int row) const;

    // Shows the model's state; read-only where entry is not allowed.
    virtual void Refresh();
    // Takes the fields into the model and computes, as after leaving a field; false when a
    // typed number was refused (the field keeps its previous value).
    bool ComputeFromFields();
    // Takes what is typed but not yet committed (the field still has the focus, as after
    // Ctrl+S or a click on the tool bar) into the model; nothing when there is none. False
    // when it was refused, also when its refusal still waits (the menu or button that reached
    // the command took the focus first): it is told first.
    bool TakeEditedField();
    // The same without the command start, for a command that starts it itself (a page change).
    bool TakeFields();
    void UpdateEntryEnabling();

    // Counters and notes the values page sets after an evaluation.
    void ShowRequirementCounts(const ValuesPageModel& values);

signals:
    // A computation ran: the chart and the values page show the new state.
    void Computed();
    // The four-column entry of railway ballast was asked for.
    void FourColumnsRequested();

protected:
    struct ResultColumn
    {
        int headId;
        const char* head;
        std::array<int, kRows> ids;
    };
    // A labelled mass field beside the table.
    struct MassRow
    {
        int labelId;
        const char* label;
        int id;
        bool input;
    };
    // The ids of the first two result columns, the same on both pages.
    static constexpr std::array<int, kRows> kFirstColumnIds = {1043, 1044, 1045, 1046, 1047, 1048, 1049,
                                                               1050, 1051, 1052, 1053, 1055, 1061, 1620,
                                                               1621, 1067, 1068, 1069, 1070, 1071};
    static constexpr std::array<int, kRows> kSecondColumnIds = {1072, 1073, 1074, 1075, 1076, 1077, 1078,
                                                                1079, 1080, 1081, 1082, 1084, 1085, 1086,
                                                                1087, 1088, 1089, 1090, 1091, 1093};

    // The table on the left, the mass fields beside it; returns the column beside the table,
    // for what the page shows under the masses before AddNotes.
    QVBoxLayout* BuildPage(const std::vector<ResultColumn>& columns, const std::vector<MassRow>& masses);
    // k, the notes and the counters at the foot of the column beside the table.
    void AddNotes(QVBoxLayout* side);
    // The fields into the model; false when a typed number was refused.
    virtual bool PullFields();
    // Input typed or ticked since the model last took the fields.
    virtual bool HasPendingInput() const;
    virtual void ShowResults() = 0;
    void SetText(int id, const std::string& text);
    QLineEdit* MakeInput(int id);
    QLineEdit* MakeOutput(int id);

    SievingPageModel& m_model;
    QGridLayout* m_grid = nullptr;
    std::array<QLineEdit*, kRows> m_masses{};
    std::vector<std::array<QLineEdit*, kRows>> m_results;
    std::vector<QLineEdit*> m_sumCells;
    std::array<QLabel*, kRows> m_sieves{};
    QLabel* m_sumLabel = nullptr;
    QLineEdit* m_sumMass = nullptr;
    CLabel* m_alkaliNote = nullptr;
    QPushButton* m_fourColumns = nullptr;

private:
    // The table: sieve, mass and the result columns, the sum row below.
    QGridLayout* BuildTable(const std::vector<ResultColumn>& columns);
    QWidget* BuildNotes();
};
