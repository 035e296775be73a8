#pragma once

#include <string>

class CVersuch;

// The data of one test-part editor while it is open: filled from the record the way its
// opener fills it, recalculated whenever an input is left, turned into a status on OK, and
// written back into the record only when the dialog ends with OK. Numbers stay texts; a
// number is read when it is used and written again for display.
class EditorModel
{
public:
    explicit EditorModel(std::string key);
    virtual ~EditorModel();

    // The test-part key ("VA_WASSERG", ...).
    const std::string& Key() const { return m_key; }

    std::string TestNumber;      // basic-data part 0, for the caption
    std::string RequirementText; // the requirement token of the main result ("" when none)
    std::string Status = "0";    // "0", "1", "8" or "9" after OK
    int Evaluation = 0;          // EditorEvaluation of the last recalculation

    // Takes what the opener hands over from the record.
    virtual void Load(const CVersuch& record) = 0;
    // Normalises the inputs, computes the results and evaluates them.
    virtual void Recalculate() = 0;
    // What OK decides: the common editor's status from the evaluation and the main result.
    virtual void Accept();
    // Writes what OK leaves into the record: the value parts, the status of the test part
    // (with today's last-access date), statistics values and report lines.
    virtual void Store(CVersuch& record) const = 0;

    // The result the verdict is about ("" for editors without one).
    virtual std::string MainResult() const { return std::string(); }
    // The requirement as shown: "<= 5.0", a range, or "".
    std::string RequirementDisplay() const;
    // What the requirement control (1126) shows; the display, or for some editors "--" when
    // there is none. The stored display stays RequirementDisplay().
    virtual std::string RequirementShown() const { return RequirementDisplay(); }
    // The window caption: the caption text (translated) and the test number; "" keeps the
    // window's own caption.
    virtual std::string Caption() const = 0;

protected:
    // Evaluation of the main result against the requirement.
    void Evaluate(const std::string& result);
    // Trims and rewrites a number input with the given decimals; "" stays "".
    static void Normalise(std::string& text, int decimals);
    // Value of a normalised number text ("" reads as 0).
    static double Value(const std::string& text);
    // Part 1 of the key's secondary-test entry in the record's material definition.
    static std::string MaterialRequirement(const CVersuch& record, const std::string& key);

private:
    std::string m_key;
};
