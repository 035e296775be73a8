/*
 * Holds the sampling particulars of a ballast record, where each of four choices is stored as a
 * number with its text beside it. Load reads the numbers and then reconciles them with the stored
 * texts, which may set a missing choice or put a text aside in m_keptTexts. When storing,
 * StoredText prefers such a kept text to the one of the current language as long as the choice is
 * the one it was kept for. The take-over methods exchange the same members as a list whose order
 * both of them must share.
 */
#include "trelmo/editors/GrunddatenGSModel.h"

#include "common/Numbers.h"
#include "common/Translate.h"
#include "trelmo/editors/EditorTextIds.h"
#include "trelmo/records/Versuch.h"

namespace {

// A stored choice number; -1 for none and for one the group does not have.
int ChoiceOf(const std::string& text, int choices)
{
    // Empty text is tested first, because a missing number would convert to 0 and select the first
    // choice. With four choices "3" gives 3, while "4" gives -1.
    const int choice = text.empty() ? -1 : qnum::ToInt(text);
    return choice >= 0 && choice < choices ? choice : -1;
}

} // namespace

void GrunddatenGSModel::Load(const CVersuch& record)
{
    GrundBaseModel::Load(record);
    m_worksMaterial = record.IsGleisschotterNeu();
    // Both get the stored state, so TrackFlagChanged reports a difference only after InTrack is
    // changed.
    m_storedInTrack = InTrack = record.GetFieldPart(Fld::Basic, Basic::InfoLines) == "1";
    ReportNumber = record.GetFieldPart(Fld::Basic, BallastBasic::ReportNumber);
    Year = record.GetFieldPart(Fld::Basic, BallastBasic::Year);
    PlaceChoice = ChoiceOf(record.GetFieldPart(Fld::Basic, BallastBasic::PlaceChoice), 4);
    PlaceOther = record.GetFieldPart(Fld::Basic, BallastBasic::PlaceOther);
    CleaningChoice = ChoiceOf(record.GetFieldPart(Fld::Basic, BallastBasic::CleaningChoice), 2);
    LoadingChoice = ChoiceOf(record.GetFieldPart(Fld::Basic, BallastBasic::LoadingChoice), 2);
    StockpileOther = record.GetFieldPart(Fld::Basic, BallastBasic::StockpileOther);
    StockpileChoice = ChoiceOf(record.GetFieldPart(Fld::Basic, BallastBasic::StockpileChoice), 5);
    LoadingOther = record.GetFieldPart(Fld::Basic, BallastBasic::LoadingOther);
    // Needs the choices, the "other" texts and m_worksMaterial in place, because the text methods
    // it compares with read them.
    ShowStoredTexts(record);
    Weather = record.GetFieldPart(Fld::Basic, BallastBasic::Weather);
    BlastPile = record.GetFieldPart(Fld::Basic, BallastBasic::BlastPile);
    PrintOption = qnum::ToInt(record.GetFieldPart(Fld::Basic, BallastBasic::PrintOption));
    CustomerText = record.GetFieldPart(Fld::Basic, Basic::CustomerName);
}

void GrunddatenGSModel::ShowStoredTexts(const CVersuch& record)
{
    struct Group
    {
        // A reference to the member itself: setting it changes what the text method returns, which
        // the search below relies on.
        int& choice;
        int textPart;
        std::string (GrunddatenGSModel::*text)() const;
        int choices;
        int other; // the "other" choice, -1 when the group has none
        std::string* otherText;
    };
    Group groups[] = {
        {PlaceChoice, BallastBasic::PlaceText, &GrunddatenGSModel::PlaceText, 4, 3, &PlaceOther},
        {CleaningChoice, BallastBasic::CleaningText, &GrunddatenGSModel::CleaningText, 2, -1, nullptr},
        {LoadingChoice, BallastBasic::LoadingText, &GrunddatenGSModel::LoadingText, 2, 1, &LoadingOther},
        {StockpileChoice, BallastBasic::StockpileText, &GrunddatenGSModel::StockpileText, 5, 4, &StockpileOther},
    };
    m_keptTexts.clear();
    for (Group& group : groups) {
        const std::string stored = record.GetFieldPart(Fld::Basic, group.textPart);
        // Nothing to reconcile when no text is stored or when the choice already produces exactly
        // this text.
        if (stored.empty() || (this->*group.text)() == stored)
            continue;
        if (group.choice >= 0) {
            // A text of another language or version beside its number: kept while the
            // choice stays. ("Other" stores the text shown in its edit.)
            if (group.choice != group.other)
                m_keptTexts[group.textPart] = {group.choice, stored};
            continue;
        }
        // A text without its number: the choice that gives it, else "other" with the text.
        int match = -1;
        for (int choice = 0; choice < group.choices && match < 0; ++choice) {
            // Sets each choice for a moment, asks for its text and puts the old value back. If the
            // number is missing and the stored text is that of rail loading, choice 0 fails,
            // choice 1 matches and PlaceChoice becomes 1.
            const int was = group.choice;
            group.choice = choice;
            // "Other" is left out of the search because its text comes from the edit and is no
            // fixed wording; it is the fallback below.
            if (choice != group.other && (this->*group.text)() == stored)
                match = choice;
            group.choice = was;
        }
        if (match >= 0) {
            group.choice = match;
        } else if (group.other >= 0) {
            group.choice = group.other;
            *group.otherText = stored;
        } else {
            // Reached only by the cleaning group, which has no "other". The text is kept under
            // choice -1, so picking either cleaning choice replaces it.
            m_keptTexts[group.textPart] = {group.choice, stored};
        }
    }
}

std::string GrunddatenGSModel::StoredText(int part, int choice, const std::string& text) const
{
    const auto kept = m_keptTexts.find(part);
    // The choice is compared at the time of storing, so going to another choice and back brings
    // the kept text into use again.
    return kept != m_keptTexts.end() && kept->second.first == choice ? kept->second.second : text;
}

void GrunddatenGSModel::Accept()
{
    // A cleaning text kept without its choice answers the question as well.
    const bool cleaningMissing = CleaningChoice < 0 && StoredText(BallastBasic::CleaningText, -1, "").empty();
    const bool choiceMissing = PlaceChoice < 0 || cleaningMissing || LoadingChoice < 0 || StockpileChoice < 0;
    // "0" marks the data as incomplete, "1" as complete. An empty text behind an "other" choice
    // does not make it incomplete.
    Status = choiceMissing || TestedBy.empty() || SampledBy.empty() ? "0" : "1";
}

std::string GrunddatenGSModel::PlaceText() const
{
    switch (PlaceChoice) {
    case 0:
        // The first place has two wordings depending on the material, so m_worksMaterial has to be
        // set before any comparison with a stored text.
        return m_worksMaterial ? kTextPlaceWorks.Text() : kTextPlaceRcPlant.Text();
    case 1:
        return kTextPlaceRailLoading.Text();
    case 2:
        return kTextPlaceLorryLoading.Text();
    case 3:
        return PlaceOther;
    default:
        return std::string();
    }
}

std::string GrunddatenGSModel::CleaningText() const
{
    if (CleaningChoice == 0)
        return kTextWithCleaning.Text();
    if (CleaningChoice == 1)
        return kTextWithoutCleaning.Text();
    return std::string();
}

std::string GrunddatenGSModel::LoadingText() const
{
    if (LoadingChoice == 0)
        return kTextWheelLoader.Text();
    if (LoadingChoice == 1)
        return LoadingOther;
    return std::string();
}

std::string GrunddatenGSModel::StockpileText() const
{
    switch (StockpileChoice) {
    case 0:
        return kTextFromSilo.Text();
    case 1:
        return kTextFromConveyor.Text();
    case 2:
        return kTextBeltDischarge.Text();
    case 3:
        return kTextOpenStockpile.Text();
    case 4:
        return StockpileOther;
    default:
        return std::string();
    }
}

void GrunddatenGSModel::StoreOwnParts(CVersuch& record) const
{
    record.SetFieldPart(Fld::Basic, Basic::TestDate, TestDate);
    record.SetFieldPart(Fld::Basic, Basic::SamplingDate, SamplingDate);
    // Shared texts go through KeptUnlessChanged, while the parts listed below are written as the
    // members hold them, except for the four choice texts.
    StoreSharedTexts(record);
    record.SetFieldPart(Fld::Basic, Basic::InfoLines, InTrack ? "1" : "0");
    // Number and text of a choice are written together so that they agree. A choice of -1 is
    // written as a number too, and ChoiceOf reads it back as none.
    const std::pair<int, std::string> parts[] = {
        {BallastBasic::ReportNumber, ReportNumber},
        {BallastBasic::Year, Year},
        {BallastBasic::PlaceChoice, qnum::FormatInt(PlaceChoice)},
        {BallastBasic::PlaceOther, PlaceOther},
        {BallastBasic::PlaceText, StoredText(BallastBasic::PlaceText, PlaceChoice, PlaceText())},
        {BallastBasic::CleaningChoice, qnum::FormatInt(CleaningChoice)},
        {BallastBasic::CleaningText, StoredText(BallastBasic::CleaningText, CleaningChoice, CleaningText())},
        {BallastBasic::LoadingChoice, qnum::FormatInt(LoadingChoice)},
        {BallastBasic::StockpileOther, StockpileOther},
        {BallastBasic::LoadingText, StoredText(BallastBasic::LoadingText, LoadingChoice, LoadingText())},
        {BallastBasic::StockpileChoice, qnum::FormatInt(StockpileChoice)},
        {BallastBasic::LoadingOther, LoadingOther},
        {BallastBasic::StockpileText, StoredText(BallastBasic::StockpileText, StockpileChoice, StockpileText())},
        {BallastBasic::Weather, Weather},
        {BallastBasic::BlastPile, BlastPile},
        {BallastBasic::PrintOption, qnum::FormatInt(PrintOption)},
    };
    for (const auto& [part, value] : parts)
        record.SetFieldPart(Fld::Basic, part, value);
    // CustomerText is not written here; the customer parts depend on CustomerId alone.
    StoreCustomer(record);
}

std::vector<std::string> GrunddatenGSModel::TakeOverValues() const
{
    // The position is the only link to PutTakeOverValues: a value added or moved here has to be
    // added or moved there at the same index. The remarks go out in their stored form, with line
    // breaks encoded.
    return {ReportNumber,
            Year,
            StatMark ? "1" : "0",
            TestDate,
            qnum::FormatInt(PrintOption),
            TestedBy,
            SamplingDate,
            SampledBy,
            qnum::FormatInt(PlaceChoice),
            qnum::FormatInt(CleaningChoice),
            qnum::FormatInt(LoadingChoice),
            qnum::FormatInt(StockpileChoice),
            PlaceOther,
            LoadingOther,
            StockpileOther,
            InTrack ? "1" : "0",
            Weather,
            BlastPile,
            CustomerText,
            StoredRemark(InternalRemark),
            JoinRemarkLines(PrintRemark),
            SignatureFile};
}

void GrunddatenGSModel::PutTakeOverValues(const std::vector<std::string>& v)
{
    // ApplyTakeOver has already brought the list to 22 values, so index 21 exists even when the
    // take-over file held fewer.
    ReportNumber = v[0];
    Year = v[1];
    StatMark = v[2] == "1";
    TestDate = v[3];
    PrintOption = qnum::ToInt(v[4]);
    TestedBy = v[5];
    SamplingDate = v[6];
    SampledBy = v[7];
    // A missing number counts as 0.
    PlaceChoice = qnum::ToInt(v[8]);
    // Unlike a record without a choice, which opens with -1, a missing value here selects the
    // first choice.
    CleaningChoice = qnum::ToInt(v[9]);
    LoadingChoice = qnum::ToInt(v[10]);
    StockpileChoice = qnum::ToInt(v[11]);
    PlaceOther = v[12];
    LoadingOther = v[13];
    StockpileOther = v[14];
    InTrack = v[15] == "1";
    Weather = v[16];
    BlastPile = v[17];
    // The customer travels by name only; CustomerId is left as it was.
    CustomerText = v[18];
    // The pairs remembered by Load stay as they are. A remark taken over that equals the one shown
    // on opening is therefore still stored in its original form.
    InternalRemark = DecodeLineBreaks(v[19]);
    PrintRemark = DecodeLineBreaks(v[20]);
    SignatureFile = v[21];
}
