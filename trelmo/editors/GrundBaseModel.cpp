/*
 * Moves the parts of field 1 that the basic-data editors share into editable members and back.
 * Load remembers some texts both as shown and as stored, and the storing methods use these pairs
 * to decide between the stored form and a newly shortened one. Store is the fixed frame of OK: the
 * derived class writes its own parts first, then the take-over file and the remaining shared parts
 * follow. Status is written as it stands, so it has to be settled before Store runs.
 */
#include "trelmo/editors/GrundBaseModel.h"

#include "common/StringTool.h"
#include "common/Translate.h"
#include "trelmo/editors/EditorTextIds.h"
#include "trelmo/records/Versuch.h"

GrundBaseModel::GrundBaseModel() : EditorModel("VA_GRUND") { }

std::string GrundBaseModel::DecodeLineBreaks(const std::string& stored)
{
    std::string text;
    for (size_t i = 0; i < stored.size();) {
        // Near the end compare sees fewer than six characters, so a marker cut short there does
        // not match and is copied as plain text. "a#CRLF#b" matches at 1, goes on at 7 and gives
        // two lines.
        if (stored.compare(i, 6, "#CRLF#") == 0) {
            text += '\n';
            i += 6;
        } else {
            text += stored[i++];
        }
    }
    return text;
}

std::string GrundBaseModel::OpeningStamp(const std::string& stored)
{
    return stored.size() < 8 ? FormatTodayYmd() : stored;
}

void GrundBaseModel::StoreSharedTexts(CVersuch& record) const
{
    record.SetFieldPart(Fld::Basic, Basic::TestedBy,
                        KeptUnlessChanged(Basic::TestedBy, TestedBy, Cut(TestedBy, kTestedByLength)));
    record.SetFieldPart(Fld::Basic, Basic::SampledBy,
                        KeptUnlessChanged(Basic::SampledBy, SampledBy, Cut(SampledBy, kSampledByLength)));
    record.SetFieldPart(Fld::Basic, Basic::Remark,
                        KeptUnlessChanged(Basic::Remark, InternalRemark, StoredRemark(InternalRemark)));
    record.SetFieldPart(Fld::Basic, Basic::PrintRemark,
                        KeptUnlessChanged(Basic::PrintRemark, PrintRemark, JoinRemarkLines(PrintRemark)));
}

std::string GrundBaseModel::Cut(const std::string& text, size_t characters)
{
    // Counted in characters, so that a cut never splits one.
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // UTF-8 continuation bytes (10xxxxxx) are not counted. With a limit of 2, "aäb" is cut at
        // the lead byte of "b", the third character, and keeps all three bytes of "aä". A text of
        // exactly the limit comes back whole.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && count++ == characters)
            return text.substr(0, i);
    }
    return text;
}

std::string GrundBaseModel::JoinRemarkLines(const std::string& text)
{
    std::vector<std::string> lines(kRemarkLines);
    size_t start = 0;
    for (std::string& line : lines) {
        // A start equal to the size is still a last, empty line; only beyond it is the text used
        // up. Lines after the sixth are dropped, and unused ones stay empty, so "a\nb" still gets
        // five separators.
        if (start > text.size())
            break;
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        line = Cut(line, kRemarkLineLength);
        start = end + 1;
    }
    std::string joined;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            joined += "#CRLF#";
        // "|" separates the parts: it becomes "#", as the input shows it.
        for (char c : lines[i])
            joined += c == '|' ? '#' : c;
    }
    return joined;
}

std::string GrundBaseModel::StoredRemark(const std::string& text)
{
    std::string stored = CStringTool::Trimmed(text, " \t\r\n");
    CVersuch::EncodeLineBreaks(stored);
    return stored;
}

void GrundBaseModel::RememberShown(const CVersuch& record, int part, const std::string& shown)
{
    // Takes the stored part straight from the record, not from the decoded member, so that it can
    // be written back unaltered.
    m_opened[part] = {shown, record.GetFieldPart(Fld::Basic, part)};
}

std::string GrundBaseModel::KeptUnlessChanged(int part, const std::string& shown, const std::string& value) const
{
    const auto opened = m_opened.find(part);
    // Compared by value: a text changed and then typed back counts as unchanged. A stored name of
    // 40 characters therefore stays whole when untouched, although Cut would leave 35.
    if (opened != m_opened.end() && opened->second.first == shown)
        return opened->second.second;
    return value;
}

void GrundBaseModel::Load(const CVersuch& record)
{
    // Pairs of a record loaded earlier must not match this one. Derived classes call this Load
    // before they remember parts of their own, which would be lost here otherwise.
    m_opened.clear();
    TestNumber = record.GetFieldPart(Fld::Basic, Basic::TestNumber);
    StatMark = record.GetFieldPart(Fld::Basic, Basic::StatMark) == "1";
    TestDate = OpeningStamp(record.GetFieldPart(Fld::Basic, Basic::TestDate));
    TestedBy = record.GetFieldPart(Fld::Basic, Basic::TestedBy);
    SamplingDate = OpeningStamp(record.GetFieldPart(Fld::Basic, Basic::SamplingDate));
    SampledBy = record.GetFieldPart(Fld::Basic, Basic::SampledBy);
    PrintRemark = DecodeLineBreaks(record.GetFieldPart(Fld::Basic, Basic::PrintRemark));
    CustomerId = record.GetFieldPart(Fld::Basic, Basic::CustomerId);
    InternalRemark = DecodeLineBreaks(record.GetFieldPart(Fld::Basic, Basic::Remark));
    SignatureFile = record.GetFieldPart(Fld::Basic, Basic::SignatureFile);
    RememberShown(record, Basic::TestedBy, TestedBy);
    RememberShown(record, Basic::SampledBy, SampledBy);
    RememberShown(record, Basic::PrintRemark, PrintRemark);
    RememberShown(record, Basic::Remark, InternalRemark);
}

void GrundBaseModel::StoreCustomer(CVersuch& record) const
{
    if (CustomerId.empty())
        return;
    // The lookup may be unset, and calling an empty std::function throws; without it the name
    // counts as not found. An unknown id that differs from the record's is still stored, with an
    // empty name.
    const std::string name = CustomerName ? CustomerName(CustomerId) : std::string();
    // A customer no longer in the table keeps the name the record has for it.
    if (name.empty() && CustomerId == record.GetFieldPart(Fld::Basic, Basic::CustomerId))
        return;
    record.SetFieldPart(Fld::Basic, Basic::CustomerId, CustomerId);
    record.SetFieldPart(Fld::Basic, Basic::CustomerName, name);
}

void GrundBaseModel::Store(CVersuch& record) const
{
    StoreOwnParts(record);
    // Runs after the own parts are written, so that it works on the record's new values.
    record.UpdateListTexts();
    TakeOver.Write(TestNumber, TakeOverValues());
    record.SetFieldPart(Fld::Basic, Basic::StatMark, StatMark ? "1" : "0");
    record.SetFieldPart(Fld::Basic, Basic::SignatureFile, SignatureFile);
    record.SetTestResult(Key(), Status);
}

std::string GrundBaseModel::Caption() const
{
    return TranslatedText(kTextBasicCaption, "Grunddaten    Prüf-Nr.: ") + TestNumber;
}

std::string GrundBaseModel::TakeOverSource() const
{
    std::string source;
    if (!TakeOver.ReadSource(source) || source == TestNumber)
        return std::string();
    return source;
}

bool GrundBaseModel::ApplyTakeOver()
{
    std::vector<std::string> values;
    if (!TakeOver.ReadValues(values))
        return false;
    // A missing value is empty.
    values.resize(TakeOverValues().size());
    PutTakeOverValues(values);
    return true;
}
