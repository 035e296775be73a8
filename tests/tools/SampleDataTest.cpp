// The sample data folder as the programs would have written it: every grading as the sieve
// analysis saves it, every test part marked done with what its editor stores, and a sample
// record for each editor that the material decides on.
#include "common/kurve/IndividuelleSiebeDB.h"
#include "common/kurve/MaterialCatalogFile.h"
#include "common/kurve/MaterialRecord.h"
#include "common/kurve/SiebTurmTool.h"
#include "common/kurve/SiebturmEditorModel.h"
#include "common/kurve/TestPartTable.h"
#include "grano/DrySievingModel.h"
#include "grano/GranoSession.h"
#include "grano/ValuesPageModel.h"
#include "grano/WetSievingModel.h"
#include "pordex/DefinitionValues.h"
#include "pordex/PordexCatalog.h"
#include "tests/support/SampleData.h"
#include "tests/support/TestFolder.h"
#include "trelmo/editors/AlkaliModel.h"
#include "trelmo/editors/BruchflaechigkeitModel.h"
#include "trelmo/editors/FliesskoeffizientModel.h"
#include "trelmo/editors/GrunddatenGSModel.h"
#include "trelmo/editors/GrunddatenModel.h"
#include "trelmo/editors/KornformGleisschotterModel.h"
#include "trelmo/editors/KornformModel.h"
#include "trelmo/editors/KornformSDMEinfachModel.h"
#include "trelmo/editors/KornformSDMModel.h"
#include "trelmo/editors/KristallisationModel.h"
#include "trelmo/editors/Laenger100Model.h"
#include "trelmo/editors/OrganUrsprungSDMModel.h"
#include "trelmo/editors/PartList.h"
#include "trelmo/editors/PetrographieModel.h"
#include "trelmo/editors/PlattigkeitGleisschotterModel.h"
#include "trelmo/editors/PlattigkeitModel.h"
#include "trelmo/editors/ReinheitGSModel.h"
#include "trelmo/editors/RohdichteModel.h"
#include "trelmo/editors/SandEqModel.h"
#include "trelmo/editors/UmweltvertraeglichkeitModel.h"
#include "trelmo/editors/WasseraufnahmeModel.h"
#include "trelmo/editors/WassergehaltModel.h"
#include "trelmo/editors/ZusammRecycDBKGModel.h"
#include "trelmo/editors/ZusammRecycModel.h"
#include "trelmo/records/RecordFields.h"
#include "trelmo/records/RecordStore.h"
#include "trelmo/records/SiebTransferFile.h"
#include "trelmo/records/Versuch.h"
#include "trelmo/shell/MainProgramState.h"
#include "trelmo/shell/NeuDlgModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <map>
#include <memory>

namespace fs = std::filesystem;

namespace {

// Each call loads the samples afresh, so a test works on its own copies. The checks are EXPECT
// because gtest's ASSERT cannot be used in a function that returns a value; after a failed load
// the test still runs on whatever was read, possibly nothing.
std::vector<CVersuch> SampleRecords()
{
    std::vector<CVersuch> records;
    std::string error;
    EXPECT_TRUE(LoadTestDatabase(records, SampleDataFolder(), &error)) << error;
    EXPECT_FALSE(records.empty());
    return records;
}

// Names the record in the failure traces; the last test also splits this number into prefix and
// typed rest.
std::string NumberOf(const CVersuch& r)
{
    return r.GetFieldPart(Fld::Basic, Basic::TestNumber);
}

// The fields in which a record saved again differs from the stored one.
std::string Differences(const CVersuch& stored, const CVersuch& again)
{
    // Empty means that the two records agree in all fields. Fields are compared as whole strings,
    // so a changed separator or number format counts as a difference too. Each entry starts with a
    // line break, as the callers append the text to a message.
    std::string text;
    for (int f = 0; f < CVersuch::FieldCount; ++f) {
        if (stored.GetField(f) != again.GetField(f))
            text += "\n  field " + std::to_string(f) + " stored: " + std::string(stored.GetField(f)) + "\n  field "
                + std::to_string(f) + " saved:  " + std::string(again.GetField(f));
    }
    return text;
}

// The record handed to the sieve analysis, saved there without a change and taken back, as
// the main program does it.
CVersuch SavedBySieveAnalysis(const CVersuch& stored, const fs::path& folder)
{
    // Hand-over and hand-back go through this one path: the record is written here, read by the
    // session, written again by it and then read back.
    const fs::path path = folder / SiebTransferFile::FileName;
    GranoSession session;
    ValuesPageModel values(session);
    DrySievingModel dry(session, values);
    WetSievingModel wet(session, values);
    std::string message;
    EXPECT_TRUE(SiebTransferFile::WriteHandOver(path, stored, true));
    session.SetTransferPath(path.string());
    // The values page starts only if the transfer file was read. Both calls report through the
    // same message, so the failure shows the text of the one that stopped.
    EXPECT_TRUE(session.ReadTransferFile(message) && values.Start(message)) << message;
    dry.Start();
    wet.Start();
    // Both pages are started, but only the one that fits the record computes and stores.
    // IsDrySieving is looked at after the transfer file has been read. The cast gives both
    // branches the common base type, which the conditional operator needs to yield a reference.
    SievingPageModel& page = session.IsDrySieving ? static_cast<SievingPageModel&>(dry) : wet;
    page.ComputeSieving();
    page.StoreIntoRecord();
    EXPECT_TRUE(session.WriteTransferFile(message)) << message;
    // Starts as a copy of the stored record, so a field that the hand-back leaves alone compares
    // as equal.
    CVersuch back = stored;
    EXPECT_EQ(SiebTransferFile::ReadHandBack(path, back), SiebTransferFile::ReadStatus::Read);
    return back;
}

// The editor the main program opens for a test part of the record; nullptr for the grading
// and the armourstone sheets.
std::unique_ptr<EditorModel> EditorOf(const CVersuch& r, const std::string& key)
{
    // The basic data have two editors: ballast, as told by IsGleisschotter(), gets its own.
    if (key == "VA_GRUND") {
        if (r.IsGleisschotter())
            return std::make_unique<GrunddatenGSModel>();
        return std::make_unique<GrunddatenModel>();
    }
    // The map holds functions that make a model, not models, so only the editor asked for is
    // built. Both keys for grains over 100 mm share one model class, which is told its key when
    // made.
    const std::map<std::string, std::function<std::unique_ptr<EditorModel>()>> plain = {
        {"VA_PLATT", [] { return std::make_unique<PlattigkeitModel>(); }},
        {"VA_ORGAN", [] { return std::make_unique<OrganUrsprungSDMModel>(); }},
        {"VA_BRUCH", [] { return std::make_unique<BruchflaechigkeitModel>(); }},
        {"VA_PETRO", [] { return std::make_unique<PetrographieModel>(); }},
        {"VA_WASSERG", [] { return std::make_unique<WassergehaltModel>(); }},
        {"VA_SANDEQ", [] { return std::make_unique<SandEqModel>(); }},
        {"VA_FLIESSK", [] { return std::make_unique<FliesskoeffizientModel>(); }},
        {"VA_ALKALI", [] { return std::make_unique<AlkaliModel>(); }},
        {"VA_ROHDI", [] { return std::make_unique<RohdichteModel>(); }},
        {"VA_100MM", [] { return std::make_unique<Laenger100Model>("VA_100MM"); }},
        {"VA_GS_UMWELT", [] { return std::make_unique<UmweltvertraeglichkeitModel>(); }},
        {"VA_GS_WASSER", [] { return std::make_unique<WasseraufnahmeModel>(); }},
        {"VA_GS_KRISTALL", [] { return std::make_unique<KristallisationModel>(); }},
        {"VA_GS_PLATTIGKEIT", [] { return std::make_unique<PlattigkeitGleisschotterModel>(); }},
        {"VA_GS_LAENGER100", [] { return std::make_unique<Laenger100Model>("VA_GS_LAENGER100"); }},
        {"VA_GS_REINHEIT", [] { return std::make_unique<ReinheitGSModel>(); }},
    };
    // Keys missing from the map go on to the cases below, where the record decides on the editor.
    if (const auto found = plain.find(key); found != plain.end())
        return found->second();
    // Part 2 of the secondary test entry picks the form: "0" opens the simple one, and any other
    // text, an empty one included, the full one.
    if (key == "VA_KORNF") {
        if (PartList(r.FindSecondaryTestEntry(key)).Get(2) == "0")
            return std::make_unique<KornformSDMEinfachModel>();
        return std::make_unique<KornformSDMModel>();
    }
    if (key == "VA_RCZUS") {
        if (r.IsRailwayGrainMaterial())
            return std::make_unique<ZusammRecycDBKGModel>();
        return std::make_unique<ZusammRecycModel>();
    }
    // For a material that is neither ballast nor a railway grain class no editor is chosen, and
    // the function ends with nullptr.
    if (key == "VA_GS_KORNFORM") {
        if (r.IsGleisschotter())
            return std::make_unique<KornformGleisschotterModel>();
        if (r.IsRailwayGrainMaterial())
            return std::make_unique<KornformModel>();
    }
    // Callers treat this differently: for a part marked done it is a failure, for one not yet done
    // the part is skipped.
    return nullptr;
}

// The editor opened on the record and left with OK without a change.
CVersuch SavedByEditor(const CVersuch& stored, EditorModel& model)
{
    // The model loads from the stored record and stores into this copy. Fields it does not write
    // keep their old text and so show no difference.
    CVersuch again = stored;
    model.Load(stored);
    model.Recalculate();
    model.Accept();
    model.Store(again);
    // OK dates the last access to the day it is pressed, and the basic data's empty test and
    // sampling dates open as today.
    again.SetFieldPart(Fld::Basic, Basic::LastAccess, stored.GetFieldPart(Fld::Basic, Basic::LastAccess));
    // A date is emptied again only if it was empty before and now holds today's date. Any other
    // date the editor puts in stays and is reported as a difference.
    for (const int stamp : {Basic::TestDate, Basic::SamplingDate}) {
        if (model.Key() == "VA_GRUND" && stored.GetFieldPart(Fld::Basic, stamp).empty()
            && again.GetFieldPart(Fld::Basic, stamp) == FormatTodayYmd())
            again.SetFieldPart(Fld::Basic, stamp, "");
    }
    // Comes after the dates are put back, so that texts made from the record are made from the
    // restored values.
    again.UpdateListTexts();
    return again;
}

} // namespace

// Sends each graded record through the sieve analysis and expects all its fields back unchanged,
// not just those of the grading.
TEST(SampleDataTest, EveryDoneGradingIsWhatTheSieveAnalysisSaves)
{
    TestFolder folder("sample-grading");
    int graded = 0;
    for (const CVersuch& stored : SampleRecords()) {
        SCOPED_TRACE(NumberOf(stored));
        // A record whose grading is not done has no saved result to compare with.
        if (!stored.IsTestPartDone("VA_SIEBL"))
            continue;
        ++graded;
        // The statistics take the grading from its statistics values.
        EXPECT_NE(stored.GetFieldPart(Fld::StatValues, Stat::Grading0), "");
        const std::string changed = Differences(stored, SavedBySieveAnalysis(stored, folder.Path()));
        EXPECT_TRUE(changed.empty()) << "saving again changes" << changed;
    }
    // Guards against a pass without work: if the loop skipped nearly all records, the checks above
    // would hold for want of cases. At least 31 graded records are needed.
    EXPECT_GT(graded, 30);
}

// Opens the editor of each part that is done, and of the basic data in any state, and expects OK
// to change nothing. The grading is left to the test above, as EditorOf() has no model for it.
TEST(SampleDataTest, EveryTestPartMarkedDoneAndTheBasicDataHoldWhatTheirEditorsStore)
{
    int done = 0;
    for (const CVersuch& stored : SampleRecords()) {
        for (const TestPartInfo& part : TestParts()) {
            const std::string key = part.key;
            // The basic data are there from the start, done or not.
            if (key == "VA_SIEBL" || (key != "VA_GRUND" && !stored.IsTestPartDone(key)))
                continue;
            SCOPED_TRACE(NumberOf(stored) + " " + key);
            ++done;
            // Checked on its own, since an editor that stores nothing into an empty field would
            // otherwise pass the comparison below.
            EXPECT_NE(stored.GetField(part.field), "");
            const std::unique_ptr<EditorModel> model = EditorOf(stored, key);
            // ASSERT ends the whole test here, because the model is dereferenced right after.
            ASSERT_TRUE(model) << "no editor for a test part marked done";
            const std::string changed = Differences(stored, SavedByEditor(stored, *model));
            EXPECT_TRUE(changed.empty()) << "saving again changes" << changed;
        }
    }
    EXPECT_GT(done, 20);
}

// The counterpart for parts that a record has but that are not done: OK may fill in the editor's
// results there, yet must not overwrite what is held elsewhere.
TEST(SampleDataTest, OkInAnEditorNotYetDoneKeepsWhatOtherFieldsHold)
{
    int opened = 0;
    for (const CVersuch& stored : SampleRecords()) {
        for (const TestPartInfo& part : TestParts()) {
            const std::string key = part.key;
            // The basic data are left out, as the test above covers them in any state. A grading
            // not yet done gets past this line but is skipped below for want of an editor.
            if (key == "VA_GRUND" || !stored.HasTestPart(key) || stored.IsTestPartDone(key))
                continue;
            const std::unique_ptr<EditorModel> model = EditorOf(stored, key);
            if (!model)
                continue;
            SCOPED_TRACE(NumberOf(stored) + " " + key);
            ++opened;
            const CVersuch again = SavedByEditor(stored, *model);
            // OK stores the editor's own field, its status and its statistics values; what
            // any other field held stays.
            for (int f = 0; f < CVersuch::FieldCount; ++f) {
                // The statistics field is not exempt as a whole. The comparison by parts lets the
                // editor fill empty places in it but not change filled ones.
                if (f == part.field || f == Fld::TestParts)
                    continue;
                const PartList before(std::string(stored.GetField(f)));
                const PartList after(std::string(again.GetField(f)));
                // Runs over the old parts, so parts added behind the old end are not looked at.
                // With the old parts "5", "" and "7", the new parts "5", "3" and "7" pass, while
                // "5", "3" and "8" fail at part 2.
                for (int i = 0; i < before.Count(); ++i) {
                    if (!before.Get(i).empty()) {
                        EXPECT_EQ(after.Get(i), before.Get(i)) << "field " << f << " part " << i;
                    }
                }
            }
        }
    }
    EXPECT_GT(opened, 20);
}

// Makes sure that the choices between editors can be tried out on the samples. The table repeats
// the conditions of EditorOf(), so a change to a condition there has to be made here as well.
TEST(SampleDataTest, EveryEditorTheMaterialDecidesOnHasASampleToTry)
{
    struct Editor
    {
        const char* name;
        const char* key;
        // Tells whether the record's material or entry leads to this editor; whether the part is
        // present and done is checked apart from it.
        std::function<bool(const CVersuch&)> chosen;
    };
    // Reads the same part that EditorOf() looks at. The table asks for exactly "1" for the full
    // form, though, so a record with an empty part does not count as a sample of it.
    const auto entryForm = [](const CVersuch& r) { return PartList(r.FindSecondaryTestEntry("VA_KORNF")).Get(2); };
    const Editor editors[] = {
        {"particle shape, simple form", "VA_KORNF", [&](const CVersuch& r) { return entryForm(r) == "0"; }},
        {"particle shape, full form", "VA_KORNF", [&](const CVersuch& r) { return entryForm(r) == "1"; }},
        {"flow coefficient", "VA_FLIESSK", [](const CVersuch&) { return true; }},
        {"grains over 100 mm", "VA_100MM", [](const CVersuch& r) { return !r.IsRailwayMaterial(); }},
        {"recycled composition", "VA_RCZUS", [](const CVersuch& r) { return !r.IsRailwayGrainMaterial(); }},
        {"railway recycled composition", "VA_RCZUS", [](const CVersuch& r) { return r.IsRailwayGrainMaterial(); }},
        {"railway particle shape of ballast", "VA_GS_KORNFORM", [](const CVersuch& r) { return r.IsGleisschotter(); }},
        {"railway particle shape of a grain class", "VA_GS_KORNFORM",
         [](const CVersuch& r) { return r.IsRailwayGrainMaterial(); }},
    };
    // Loaded once and kept in a variable, as the searches below run over it repeatedly and compare
    // their result with its end.
    const std::vector<CVersuch> records = SampleRecords();
    for (const Editor& editor : editors) {
        SCOPED_TRACE(editor.name);
        // Only a record that has the test part opens the editor with OK enabled.
        const auto done = std::find_if(records.begin(), records.end(), [&](const CVersuch& r) {
            return r.HasTestPart(editor.key) && editor.chosen(r) && r.IsTestPartDone(editor.key);
        });
        EXPECT_NE(done, records.end()) << "no sample record has this editor's test done";
    }
    // Every other test part is offered by some sample record.
    for (const TestPartInfo& part : TestParts()) {
        // Here it is enough that a record has the part, done or not. The loop takes in the parts
        // of the table above too.
        SCOPED_TRACE(part.key);
        EXPECT_TRUE(
            std::any_of(records.begin(), records.end(), [&](const CVersuch& r) { return r.HasTestPart(part.key); }));
    }
}

// Takes each definition through three round trips: line to record and back, the definition editor,
// and the tower editor. None of them may change anything.
TEST(SampleDataTest, EveryDefinitionIsWhatTheDefinitionProgramSaves)
{
    TestFolder folder("sample-definitions");
    // The sieve list is loaded from a copy, so that anything written to its file lands in the
    // temporary folder and not in the sample data.
    const fs::path sievesFile = folder.Path() / "SiebeUndTuerme.db";
    fs::copy_file(SampleDataFolder() / "SiebeUndTuerme.db", sievesFile);
    PordexCatalog catalogue;
    std::vector<std::string> lines;
    std::string caption, error;
    ASSERT_TRUE(catalogue.Load(SampleDataFolder(), lines, caption, error)) << error;
    int definitions = 0;
    for (const std::string& line : lines) {
        // Lines without an ID are no definitions; they are neither checked nor counted.
        if (MaterialCatalogFile::LineId(line).empty())
            continue;
        SCOPED_TRACE(line);
        ++definitions;
        MaterialRecord record;
        ASSERT_TRUE(ParseMaterialRecord(record, line));
        // Compared as text: reading a line and writing it again must give the same characters, or
        // saving one definition would alter its line without any edit.
        EXPECT_EQ(FormatMaterialRecord(record), line);
        // Opened in the definition editor and left with OK: nothing to save.
        EXPECT_FALSE(DefinitionValues::FromRecord(record, {2026, 12, 12}).ApplyToExisting(record, "2026-12-12 10:00"));
        // Its tower opened in the tower editor and taken back as it came, with no sieve added to
        // the individual ones.
        const std::string tower = record.GetValue("SIEBTURM");
        // A definition without a tower has been checked in full at this point.
        if (tower.empty())
            continue;
        // Loaded anew for each definition, so that a sieve added while opening one tower cannot
        // pass for a known one at the next.
        CIndividuelleSiebeDB sieves;
        ASSERT_TRUE(sieves.Load(sievesFile));
        // Taken before the editor opens the tower, as Open() is given the list and could add to
        // it.
        const std::string individual = sieves.GetSieveList();
        SiebturmEditorModel editor;
        // The record separates the sieves by blanks, the editor takes semicolons: "31.5 16 8"
        // becomes "31.5;16;8". Each blank is replaced singly, so a double blank would leave an
        // empty entry.
        std::string blanksAsSemicolons = tower;
        std::replace(blanksAsSemicolons.begin(), blanksAsSemicolons.end(), ' ', ';');
        EXPECT_TRUE(editor.Open(blanksAsSemicolons, sieves));
        EXPECT_EQ(sieves.GetSieveList(), individual);
        // Turned back to blanks and compared as text, so the order of the sieves and the way their
        // sizes are written count as well.
        EXPECT_EQ(ConvertTowerList(editor.Selection(), ";", " "), tower);
    }
    EXPECT_GT(definitions, 5);
}

// Rebuilds each sample through the question for a new test, from its plant, number, material, day
// and way of sieving, and compares what is set at creation. Values that belong to later work on
// the test are left out.
TEST(SampleDataTest, EveryRecordIsMadeAsTheNewTestQuestionMakesIt)
{
    int checked = 0;
    for (const CVersuch& stored : SampleRecords()) {
        SCOPED_TRACE(NumberOf(stored));
        MainProgramState state;
        // Filled before the question is made from the state. The order is operator number,
        // operator, plant number, plant.
        state.Plant = {
            stored.GetFieldPart(Fld::Basic, Basic::OperatorNumber), stored.GetFieldPart(Fld::Basic, Basic::Operator),
            stored.GetFieldPart(Fld::Basic, Basic::PlantNumber), stored.GetFieldPart(Fld::Basic, Basic::Plant)};
        CVersuch made;
        NeuDlgModel question(made, state);
        ASSERT_TRUE(question.FillMaterialLists(SampleDataFolder())) << question.ErrorText;
        const std::string number = NumberOf(stored);
        // Searching backwards from position 0 can find the prefix only at the very start, so this
        // asks whether the number begins with it. The next line relies on that: with the prefix
        // "AB-", the number "AB-017" leaves "017" as the typed text.
        ASSERT_EQ(number.rfind(question.Prefix(), 0), 0u);
        question.NumberText = number.substr(question.Prefix().size());
        // Only the ID of the record's own copy is used, to find the material in the catalogue. The
        // new record is built from the catalogue entry, so a sample that has fallen behind the
        // catalogue shows up below.
        MaterialRecord copy;
        ParseMaterialRecord(copy, std::string(stored.GetField(Fld::MaterialRecord)));
        // Will point into the lists held by the question, so it is good only while the question
        // lives and its lists are not filled again. There is no early exit: if an ID occurs twice,
        // the last entry wins, and the railway list comes second.
        const MaterialRecord* material = nullptr;
        for (const auto* list : {&question.DefinedMaterials(), &question.RailwayMaterials()}) {
            for (const MaterialListEntry& entry : *list) {
                if (!entry.IsCaption && entry.Material.GetValue("ID") == copy.GetValue("ID"))
                    material = &entry.Material;
            }
        }
        ASSERT_NE(material, nullptr) << "the material is not in the catalogue";
        // Made on the day the record says it was created, with its way of sieving.
        const std::string created = stored.GetFieldPart(Fld::Basic, Basic::Created);
        // The date is cut out by position and needs eight digits: "20240315" gives the year 124
        // counted from 1900, the month 2 counted from 0, and the day 15. A time behind it is
        // ignored.
        ASSERT_GE(created.size(), 8u);
        std::tm day{};
        day.tm_year = std::stoi(created.substr(0, 4)) - 1900;
        day.tm_mon = std::stoi(created.substr(4, 2)) - 1;
        day.tm_mday = std::stoi(created.substr(6, 2));
        // Noon keeps the calendar day the same even if the clock change shifts the time by an
        // hour.
        day.tm_hour = 12;
        // A negative value lets mktime work out for itself whether summer time applies on that
        // day.
        day.tm_isdst = -1;
        NewTestDefaults defaults;
        // The two codes run opposite ways: a stored "0" for dry gives 1 here, and anything else,
        // an empty part included, gives 0.
        defaults.DryWet = stored.GetFieldPart(Fld::SievingOptions, Sieving::Dry) == "0" ? 1 : 0;
        ASSERT_TRUE(question.BuildRecord(*material, defaults, std::mktime(&day)));
        ++checked;
        // These fields must agree as a whole, in contrast to the ones below, where only chosen
        // parts are compared.
        for (const int field : {Fld::MaterialLine, Fld::MaterialRecord, Fld::SieveTower, Fld::TargetCurves})
            EXPECT_EQ(stored.GetField(field), made.GetField(field)) << "field " << field;
        // The basic data also hold dates such as the last access, which change as the test is
        // worked on, so the parts fixed at creation are picked out singly.
        for (const int part :
             {Basic::Created, Basic::PlantNumber, Basic::OperatorNumber, Basic::Plant, Basic::Operator})
            EXPECT_EQ(stored.GetFieldPart(Fld::Basic, part), made.GetFieldPart(Fld::Basic, part))
                << "basic part " << part;
        // Of the grading results only the sieve labels are compared; the rest of that field is not
        // looked at.
        EXPECT_EQ(stored.GetFieldPart(Fld::GradingResults, Grading::SieveLabels),
                  made.GetFieldPart(Fld::GradingResults, Grading::SieveLabels));
        for (const int part : {Sieving::Dry, Sieving::CurveKind, Sieving::RunningTotals})
            EXPECT_EQ(stored.GetFieldPart(Fld::SievingOptions, part), made.GetFieldPart(Fld::SievingOptions, part))
                << "sieving part " << part;
    }
    // Counted once a record has been built, so this asks for at least 31 rebuilt samples.
    EXPECT_GT(checked, 30);
}
