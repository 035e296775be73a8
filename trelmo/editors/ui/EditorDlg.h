#pragma once

#include "common/ui/QlDialog.h"

#include <QString>

#include <initializer_list>
#include <string>
#include <vector>

class CLabel;
class EditorModel;
class QGridLayout;
class QLabel;
class QLayout;
class QLineEdit;

// Base of the test-part editor dialogs. It shows a model: its edits are bound to the model's
// texts by control id; leaving an input recalculates (every focus loss, changed or not);
// the status field (1260) shows the evaluation; OK first takes an input typed in and not yet
// left, then lets the model decide its status, so that what is stored is what was shown.
// The dialog never writes the record: its opener stores the model only when the dialog ended
// with OK.
class CEditorDlg : public CqlDialog
{
    Q_OBJECT
public:
    static constexpr int kRequirementId = 1126;
    static constexpr int kStatusId = 1260;

    CEditorDlg(int templateId, EditorModel& model, QWidget* parent = nullptr);
    ~CEditorDlg() override;

    EditorModel& Model() const { return m_model; }
    CLabel* StatusLabel() const { return m_statusLabel; }
    // Leaves the inputs and the model as a focus loss would (members into controls again).
    void Recalculate();
    // The same; false when a typed number was refused (the field got its previous value back).
    bool TakeAndRecalculate();

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // For a command that works from the inputs (a take-over button): every input into the
    // model; false when one was refused, also by a refusal still waiting for the click that
    // reached the command, and then the command stops.
    bool TakeInputs();

    // Input: a number that recalculates when left (anything else typed is refused: the field
    // keeps its value); Text: typed text that does not; Result: read-only, written by the model.
    enum class EditKind { Input, Text, Result };
    // An edit bound to a model text.
    QLineEdit* MakeEdit(int id, std::string* member, EditKind kind, Qt::Alignment align = Qt::AlignCenter);
    // A label with a control id (translated by id).
    QLabel* MakeLabel(int id, const QString& text);
    // Column headings of a grid: labels with control ids, centred over their columns and set
    // at the bottom of their cells.
    struct Heading
    {
        int id;
        const char* text;
        int column;
        int span = 1;
    };
    void AddHeadings(QGridLayout* grid, std::initializer_list<Heading> headings, int row = 0);
    // The dialog's layout: the body, a little space, the OK row.
    void LayOutAboveOkRow(QLayout* body);
    QLineEdit* MakeRequirementEdit();
    CLabel* MakeStatusLabel();

    // Texts that code makes, from the record or translated already: set after the
    // translation pass (which takes a window's texts for German defaults) and before the
    // model's texts go into the controls.
    virtual void ShowDynamicTexts() { }
    // Model texts into the controls and back; derived dialogs add controls that are no edits.
    virtual void ToControls();
    virtual void FromControls();
    // The status field and any verdict pictures.
    virtual void ShowEvaluation();

private:
    struct Binding
    {
        QLineEdit* edit;
        std::string* member;
        EditKind kind;
        QString shown; // the text the last recalculation left in the edit
    };
    // An input's text differs from what the last recalculation showed.
    bool InputTypedSinceShown() const;
    // The controls into the model without recalculating; false when a typed number was refused.
    bool TakeControls();
    EditorModel& m_model;
    std::vector<Binding> m_bindings;
    CLabel* m_statusLabel = nullptr;
    QLineEdit* m_requirement = nullptr;
    bool m_refused = false;
    int m_taking = 0;
};
