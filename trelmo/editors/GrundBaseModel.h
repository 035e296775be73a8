#pragma once

#include "trelmo/editors/EditorModel.h"
#include "trelmo/editors/TakeOverFile.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

// What the two basic-data editors (VA_GRUND, record field 1) share: who tested and sampled
// when, the customer, the remarks, the signature file, the statistics mark, and the take-over
// of the values last confirmed on this computer. These editors read and write field 1 of the
// record themselves; texts with line breaks hold "\n" while open.
class GrundBaseModel : public EditorModel
{
public:
    GrundBaseModel();

    // What the record keeps of the texts: the dialogs take no more than this.
    static constexpr int kTestedByLength = 35;
    static constexpr int kSampledByLength = 80;
    static constexpr int kRemarkLines = 6;
    static constexpr int kRemarkLineLength = 250;

    bool StatMark = false;      // part 4
    std::string TestDate;       // part 9: "yyyymmdd" or "yyyymmddhhmmss"
    std::string TestedBy;       // part 10, at most 35 characters
    std::string SamplingDate;   // part 11
    std::string SampledBy;      // part 13, at most 80 characters
    std::string PrintRemark;    // part 14, up to six lines
    std::string CustomerId;     // part 19 ("" when no customer is chosen: parts 19/20 stay)
    std::string InternalRemark; // part 21
    std::string SignatureFile;  // part 25

    // Looks a customer's name up by id (part 20); set by the opener.
    std::function<std::string(const std::string&)> CustomerName;
    // Where OK leaves the values for the next record; set by the opener.
    TakeOverFile TakeOver;

    void Load(const CVersuch& record) override;
    void Recalculate() override { }
    void Store(CVersuch& record) const override;
    std::string Caption() const override;

    // The test number the take-over file offers its values from; "" when there is none or
    // it is this record's own.
    std::string TakeOverSource() const;
    // Puts the values of the take-over file back; false (nothing changed) without them.
    bool ApplyTakeOver();

    // The printout remark as stored: six lines of at most 250 characters joined by
    // "#CRLF#" (always five separators), "|" made "#".
    static std::string JoinRemarkLines(const std::string& text);
    // "#CRLF#" back into line breaks.
    static std::string DecodeLineBreaks(const std::string& stored);
    // A date stamp as shown on opening: one shorter than 8 characters becomes today.
    static std::string OpeningStamp(const std::string& stored);

protected:
    // The values of the take-over file, in the file's order.
    virtual std::vector<std::string> TakeOverValues() const = 0;
    virtual void PutTakeOverValues(const std::vector<std::string>& values) = 0;
    // The editor's own parts, in its order, before the shared end of OK.
    virtual void StoreOwnParts(CVersuch& record) const = 0;

    void StoreCustomer(CVersuch& record) const;
    // Parts 10, 13, 21 and 14 (tested by, sampled by, internal and printout remark).
    void StoreSharedTexts(CVersuch& record) const;
    // Remembers how a stored part of field 1 was shown on opening. Another installation or an
    // older version may store what this editor cannot show as it is (a longer text, a remark
    // of other lines, a text of another language); OK keeps such a part as it was stored as
    // long as what was shown is not changed.
    void RememberShown(const CVersuch& record, int part, const std::string& shown);
    // The stored part when the shown value is still what opening showed, else `value`.
    std::string KeptUnlessChanged(int part, const std::string& shown, const std::string& value) const;
    static std::string Cut(const std::string& text, size_t characters);
    static std::string StoredRemark(const std::string& text);

private:
    // Part -> (shown on opening, stored).
    std::map<int, std::pair<std::string, std::string>> m_opened;
};
