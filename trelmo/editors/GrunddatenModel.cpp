/*
 * Adds the sampling place and two captioned info lines to the shared basic data. Load fills empty
 * captions with defaults and remembers what it shows, so that StoreOwnParts can leave untouched
 * parts as they were stored. Accept settles the status that the base class writes afterwards. The
 * two take-over methods depend on one common order of values.
 */
#include "trelmo/editors/GrunddatenModel.h"

#include "common/Translate.h"
#include "trelmo/records/BasicDataTextIds.h"
#include "trelmo/records/Versuch.h"

void GrunddatenModel::Load(const CVersuch& record)
{
    GrundBaseModel::Load(record);
    InfoSwitch = record.GetFieldPart(Fld::Basic, Basic::InfoLines);
    Info1 = record.GetFieldPart(Fld::Basic, Basic::Info1);
    Info2 = record.GetFieldPart(Fld::Basic, Basic::Info2);
    SamplingPlace = record.GetFieldPart(Fld::Basic, Basic::SamplingPlace);
    Info1Caption = record.GetFieldPart(Fld::Basic, Basic::SiteCaption);
    Info2Caption = record.GetFieldPart(Fld::Basic, Basic::ShiftCaption);
    if (Info1Caption.empty())
        Info1Caption = TranslatedText(kTextSiteCaption, "Baustelle");
    if (Info2Caption.empty())
        Info2Caption = TranslatedText(kTextShiftCaption, "Schicht");
    // Has to follow the defaults above: for an empty caption the pair is then the default as shown
    // and the empty text as stored. Remembered earlier, it would not match, and OK would write the
    // default into the record.
    RememberShown(record, Basic::SamplingPlace, SamplingPlace);
    RememberShown(record, Basic::SiteCaption, Info1Caption);
    RememberShown(record, Basic::ShiftCaption, Info2Caption);
}

void GrunddatenModel::Accept()
{
    // Only "1" makes the info lines mandatory; with any other value empty lines do not hold the
    // status at "0".
    const bool infoMissing = InfoSwitch == "1" && (Info1.empty() || Info2.empty());
    Status = infoMissing || TestedBy.empty() || SamplingPlace.empty() || SampledBy.empty() ? "0" : "1";
}

void GrunddatenModel::StoreOwnParts(CVersuch& record) const
{
    record.SetFieldPart(Fld::Basic, Basic::Info1, Info1);
    record.SetFieldPart(Fld::Basic, Basic::Info2, Info2);
    record.SetFieldPart(Fld::Basic, Basic::TestDate, TestDate);
    record.SetFieldPart(Fld::Basic, Basic::SamplingDate, SamplingDate);
    record.SetFieldPart(
        Fld::Basic, Basic::SamplingPlace,
        KeptUnlessChanged(Basic::SamplingPlace, SamplingPlace, Cut(SamplingPlace, kSamplingPlaceLength)));
    StoreSharedTexts(record);
    StoreCustomer(record);
    // An empty caption is shown as its default and printed as it: kept empty unless changed.
    record.SetFieldPart(Fld::Basic, Basic::SiteCaption,
                        KeptUnlessChanged(Basic::SiteCaption, Info1Caption, Info1Caption));
    record.SetFieldPart(Fld::Basic, Basic::ShiftCaption,
                        KeptUnlessChanged(Basic::ShiftCaption, Info2Caption, Info2Caption));
}

std::vector<std::string> GrunddatenModel::TakeOverValues() const
{
    // The order has to match the indexes in PutTakeOverValues. The customer travels by id here,
    // and InfoSwitch is left out, so it stays that of the open record.
    return {Info1,
            Info2,
            TestDate,
            TestedBy,
            SamplingDate,
            SamplingPlace,
            SampledBy,
            CustomerId,
            StatMark ? "1" : "0",
            StoredRemark(InternalRemark),
            JoinRemarkLines(PrintRemark),
            Info1Caption,
            Info2Caption,
            SignatureFile};
}

void GrunddatenModel::PutTakeOverValues(const std::vector<std::string>& v)
{
    Info1 = v[0];
    Info2 = v[1];
    TestDate = v[2];
    TestedBy = v[3];
    SamplingDate = v[4];
    SamplingPlace = v[5];
    SampledBy = v[6];
    CustomerId = v[7];
    StatMark = v[8] == "1";
    InternalRemark = DecodeLineBreaks(v[9]);
    PrintRemark = DecodeLineBreaks(v[10]);
    // A caption taken over that equals the default shown for an empty part counts as unchanged, so
    // the part stays empty on OK.
    Info1Caption = v[11];
    Info2Caption = v[12];
    SignatureFile = v[13];
}
