#include "trelmo/editors/GrunddatenGSModel.h"

#include "common/Numbers.h"
#include "common/Translate.h"
#include "trelmo/editors/EditorTextIds.h"
#include "trelmo/records/Versuch.h"

namespace {

int ChoiceOf(const std::string& text)
{
    return text.empty() ? -1 : qnum::ToInt(text);
}

} // namespace

void GrunddatenGSModel::Load(const CVersuch& record)
{
    GrundBaseModel::Load(record);
    m_worksMaterial = record.GetMaterialKey().find("-GS-") != std::string::npos;
    m_storedInTrack = InTrack = record.GetFieldPart(Fld::Basic, Basic::InfoLines) == "1";
    ReportNumber = record.GetFieldPart(Fld::Basic, BallastBasic::ReportNumber);
    Year = record.GetFieldPart(Fld::Basic, BallastBasic::Year);
    PlaceChoice = ChoiceOf(record.GetFieldPart(Fld::Basic, BallastBasic::PlaceChoice));
    PlaceOther = record.GetFieldPart(Fld::Basic, BallastBasic::PlaceOther);
    CleaningChoice = ChoiceOf(record.GetFieldPart(Fld::Basic, BallastBasic::CleaningChoice));
    LoadingChoice = ChoiceOf(record.GetFieldPart(Fld::Basic, BallastBasic::LoadingChoice));
    StockpileOther = record.GetFieldPart(Fld::Basic, BallastBasic::StockpileOther);
    StockpileChoice = ChoiceOf(record.GetFieldPart(Fld::Basic, BallastBasic::StockpileChoice));
    LoadingOther = record.GetFieldPart(Fld::Basic, BallastBasic::LoadingOther);
    Weather = record.GetFieldPart(Fld::Basic, BallastBasic::Weather);
    BlastPile = record.GetFieldPart(Fld::Basic, BallastBasic::BlastPile);
    PrintOption = qnum::ToInt(record.GetFieldPart(Fld::Basic, BallastBasic::PrintOption));
    CustomerText = record.GetFieldPart(Fld::Basic, Basic::CustomerName);
}

void GrunddatenGSModel::Accept()
{
    const bool choiceMissing = PlaceChoice < 0 || CleaningChoice < 0 || LoadingChoice < 0 || StockpileChoice < 0;
    Status = choiceMissing || TestedBy.empty() || SampledBy.empty() ? "0" : "1";
}

std::string GrunddatenGSModel::PlaceText() const
{
    switch (PlaceChoice) {
    case 0:
        return m_worksMaterial ? TranslatedText(kTextPlaceWorks, "im Werk")
                               : TranslatedText(kTextPlaceRcPlant, "an der RC-Anlage");
    case 1:
        return TranslatedText(kTextPlaceRailLoading, "an der Bahnverladung");
    case 2:
        return TranslatedText(kTextPlaceLorryLoading, "an der Lkw-Verladung");
    case 3:
        return PlaceOther;
    default:
        return std::string();
    }
}

std::string GrunddatenGSModel::CleaningText() const
{
    if (CleaningChoice == 0)
        return TranslatedText(kTextWithCleaning, "mit Nachreinigung");
    if (CleaningChoice == 1)
        return TranslatedText(kTextWithoutCleaning, "ohne Nachreinigung");
    return std::string();
}

std::string GrunddatenGSModel::LoadingText() const
{
    if (LoadingChoice == 0)
        return TranslatedText(kTextWheelLoader, "mit Radlader");
    if (LoadingChoice == 1)
        return LoadingOther;
    return std::string();
}

std::string GrunddatenGSModel::StockpileText() const
{
    switch (StockpileChoice) {
    case 0:
        return TranslatedText(kTextFromSilo, "aus Silo/-auslauf");
    case 1:
        return TranslatedText(kTextFromConveyor, "vom Verladeband");
    case 2:
        return TranslatedText(kTextBeltDischarge, "Bandabwurf");
    case 3:
        return TranslatedText(kTextOpenStockpile, "Freilager (Halde)");
    case 4:
        return StockpileOther;
    default:
        return std::string();
    }
}

void GrunddatenGSModel::StoreOwnParts(CVersuch& record) const
{
    record.SetFieldPart(Fld::Basic, Basic::TestDate, TestDate);
    record.SetFieldPart(Fld::Basic, Basic::TestedBy, Cut(TestedBy, 35));
    record.SetFieldPart(Fld::Basic, Basic::SamplingDate, SamplingDate);
    record.SetFieldPart(Fld::Basic, Basic::SampledBy, Cut(SampledBy, 80));
    record.SetFieldPart(Fld::Basic, Basic::Remark, StoredRemark(InternalRemark));
    record.SetFieldPart(Fld::Basic, Basic::InfoLines, InTrack ? "1" : "0");
    const std::pair<int, std::string> parts[] = {
        {BallastBasic::ReportNumber, ReportNumber},
        {BallastBasic::Year, Year},
        {BallastBasic::PlaceChoice, qnum::FormatInt(PlaceChoice)},
        {BallastBasic::PlaceOther, PlaceOther},
        {BallastBasic::PlaceText, PlaceText()},
        {BallastBasic::CleaningChoice, qnum::FormatInt(CleaningChoice)},
        {BallastBasic::CleaningText, CleaningText()},
        {BallastBasic::LoadingChoice, qnum::FormatInt(LoadingChoice)},
        {BallastBasic::StockpileOther, StockpileOther},
        {BallastBasic::LoadingText, LoadingText()},
        {BallastBasic::StockpileChoice, qnum::FormatInt(StockpileChoice)},
        {BallastBasic::LoadingOther, LoadingOther},
        {BallastBasic::StockpileText, StockpileText()},
        {BallastBasic::Weather, Weather},
        {BallastBasic::BlastPile, BlastPile},
        {BallastBasic::PrintOption, qnum::FormatInt(PrintOption)},
    };
    for (const auto& [part, value] : parts)
        record.SetFieldPart(Fld::Basic, part, value);
    record.SetFieldPart(Fld::Basic, Basic::PrintRemark, JoinRemarkLines(PrintRemark));
    StoreCustomer(record);
}

std::vector<std::string> GrunddatenGSModel::TakeOverValues() const
{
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
    CleaningChoice = qnum::ToInt(v[9]);
    LoadingChoice = qnum::ToInt(v[10]);
    StockpileChoice = qnum::ToInt(v[11]);
    PlaceOther = v[12];
    LoadingOther = v[13];
    StockpileOther = v[14];
    InTrack = v[15] == "1";
    Weather = v[16];
    BlastPile = v[17];
    CustomerText = v[18];
    InternalRemark = DecodeLineBreaks(v[19]);
    PrintRemark = DecodeLineBreaks(v[20]);
    SignatureFile = v[21];
}
