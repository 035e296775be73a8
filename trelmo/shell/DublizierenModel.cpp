/*
 * Checks the number asked for a record's duplicate and builds that duplicate in memory. The
 * prefix, formed once from the source's operator and plant numbers, ties the two steps together:
 * the check looks up prefix plus number among the known test numbers, and the copy stores that
 * same string. MakeCopy checks nothing itself, so CheckNumber has to accept the number first.
 * Source and program state are held by reference and must outlive the model.
 */
#include "trelmo/shell/DublizierenModel.h"

#include "common/OwnTextIds.h"
#include "common/Translate.h"
#include "trelmo/records/RecordFields.h"
#include "trelmo/records/TimestampId.h"
#include "trelmo/records/Versuch.h"
#include "trelmo/shell/MainProgramState.h"
#include "trelmo/shell/NeuDlgModel.h"
#include "trelmo/shell/ShellHelpers.h"

DublizierenModel::DublizierenModel(const CVersuch& source, const MainProgramState& state)
    : m_source(source), m_state(state), m_prefix(source.GetFieldPart(Fld::Basic, Basic::OperatorNumber) + "-"
                                                 + source.GetFieldPart(Fld::Basic, Basic::PlantNumber) + "-")
{
}

bool DublizierenModel::IsTestNumberFree(const std::string& number) const
{
    return m_state.KnownTestNumbers.count(m_prefix + number) == 0;
}

DublizierenModel::Refusal DublizierenModel::CheckNumber(std::string& number) const
{
    // Trims the caller's own string, so the number checked is the one the caller goes on with: "
    // 12 " has begin 1 and end 2 and becomes "12". Blanks alone become empty and are refused as
    // missing.
    const size_t begin = number.find_first_not_of(' ');
    const size_t end = number.find_last_not_of(' ');
    number = begin == std::string::npos ? std::string() : number.substr(begin, end - begin + 1);
    Refusal refusal;
    if (number.empty()) {
        refusal.TextId = 5080;
        refusal.Text = TranslatedText(5080, "Es muss noch eine Prüfnummer angegeben werden!");
        refusal.Caption = TranslatedText(5081, "Prüfnummer fehlt");
    } else if (!NeuDlgModel::HasOnlyAllowedCharacters(number)) {
        refusal.TextId = kTextTestNumberCharacters;
        refusal.Text = TranslatedText(kTextTestNumberCharacters,
                                      "Die Prüfnummer darf nur Ziffern, Großbuchstaben, \"-\" und \"_\" enthalten!");
        refusal.Caption = TranslatedText(5083, "Prüfnummer");
    } else if (!IsTestNumberFree(number)) {
        refusal.TextId = 5082;
        refusal.Text = TranslatedText(5082, "Die Prüfnummer ist bereits vergeben!");
        refusal.Caption = TranslatedText(5083, "Prüfnummer");
    }
    return refusal;
}

CVersuch DublizierenModel::MakeCopy(const std::string& number, std::time_t now) const
{
    CVersuch copy;
    for (int i = 0; i < CVersuch::FieldCount; ++i)
        copy.SetField(i, std::string(m_source.GetField(i)));
    copy.SetFieldPart(Fld::Basic, Basic::TestNumber, m_prefix + number);
    // The loop has copied the source's ID too; it must be replaced, or two records would share
    // one.
    copy.SetFieldRaw(
        Fld::Id,
        MakeUniqueTimestampId(
            m_prefix, "", [this](const std::string& id) { return m_state.KnownRecordIds.count(id) > 0; }, now));
    const std::string today = FormatTimeText(now, "%Y%m%d");
    copy.SetFieldPart(Fld::Basic, Basic::Created, today);
    copy.SetFieldPart(Fld::Basic, Basic::LastAccess, today);
    copy.SetFieldPart(Fld::Basic, Basic::TestDate, today);
    copy.UpdateListTexts();
    return copy;
}
