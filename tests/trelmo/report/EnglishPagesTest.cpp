// Every sample record's report printed in English with the shipped language file: no page may
// draw a German program text (stored values aside), and the print adds no entry to the file.
#include "ReportTestSupport.h"
#include "SectionRecords.h"
#include "tests/support/BuiltInProgramWords.h"
#include "tests/support/GermanTextCheck.h"
#include "tests/support/LanguageTestFolder.h"
#include "tests/support/ShownWordCheck.h"
#include "trelmo/editors/ZusammRecycDBKGModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>

using namespace reporttest;

namespace {

std::filesystem::path ShippedEnglish()
{
    return std::filesystem::path(QALO_TEST_DATA).parent_path().parent_path() / "lang" / "QaloLang-en.txt";
}

// The texts of every sheet of the record's report, each with its sheet's letter and number.
std::vector<std::pair<std::string, std::string>> PrintedTexts(CVersuch& record)
{
    std::vector<std::unique_ptr<CDruckSeite>> pages;
    BuildPrintPages(record, pages, kPage, &PlainSettings());
    std::vector<std::pair<std::string, std::string>> texts;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        RecordingDeviceContext dc(TypicalPrinter());
        pages[i]->PrintPage(dc, kPage);
        const std::string where =
            std::string("page ") + pages[i]->PageLetter() + " (sheet " + std::to_string(i + 1) + ")";
        for (const std::string& text : dc.Texts())
            texts.emplace_back(where, text);
    }
    return texts;
}

// Copies of sample records that reach what no sample record prints: the sieving method's note
// under the remark, the sand equivalent of page C, and the legend of a railway grain class
// charted with both pairs of target curves.
std::vector<CVersuch> RecordsBeyondTheSamples()
{
    std::vector<CVersuch> records;
    for (const char* method : {"2", "3"}) {
        CVersuch r = SampleWithPages("A");
        r.SetFieldPart(Fld::SievingResults, SieveRes::Method, method);
        records.push_back(r);
    }
    CVersuch sandEquivalent = SampleWithPages("A");
    sandEquivalent.SetTestStatus("VA_SANDEQ", "8");
    sandEquivalent.SetSandEqData("|10|85|||10|87||86|>= 60||Ja");
    records.push_back(sandEquivalent);
    for (const CVersuch& sample : SampleRecords()) {
        std::string line(sample.GetField(Fld::MaterialLine));
        const std::size_t at = line.find("[SDM-DBDBDB-BK-0101]");
        if (at == std::string::npos)
            continue;
        CVersuch r = sample;
        r.SetFieldRaw(Fld::MaterialLine, line.replace(at, 20, "[SDM-DBDBDB-BK-0105]"));
        records.push_back(r);
        break;
    }
    return records;
}

// Labels and choice texts the programs store with a record, as a German and an English save
// write them.
struct StoredForm
{
    const char* german;
    const char* english;
};
const StoredForm kStoredForms[] = {
    {"Bodengruppe:", "Soil group:"},
    {"Körnungsziffer [M.-%]:", "Grading number [wt.-%]:"},
    {"T/U/S [M.-%]:", "T/U/S [wt.-%]:"},
    {"G/X [M.-%]:", "G/X [wt.-%]:"},
    {"Wassergehalt [%]:", "Water content [%]:"},
    {"Fließkoeffizient [s]:", "Flow coefficient [s]:"},
    {"Rohdichte Fließk. [Mg/m³]:", "Particle density flow coeff. [Mg/m³]:"},
    {"Kornform für [mm]:", "Particle shape for [mm]:"},
    {"Kornformkennzahl:", "Shape index:"},
    {"Kornform:", "Particle shape:"},
    {"an der Bahnverladung", "at the rail loading"},
    {"mit Nachreinigung", "with re-screening"},
    {"mit Radlader", "with a wheel loader"},
    {"Freilager (Halde)", "open store (stockpile)"},
    {"Magnesiumsulfat (Mg)", "magnesium sulphate (Mg)"},
    {"Kornscheide (GS): ", "Separating sieve (GS): "},
    {"Überkorn (GS): ", "Oversize (GS): "},
    {"1. Zwischensieb (GS): ", "1. intermediate sieve (GS): "},
};

// The record as a save in English would have written its labels and choices.
CVersuch SavedInEnglish(const CVersuch& record)
{
    CVersuch copy = record;
    for (int f = 0; f < CVersuch::FieldCount; ++f) {
        std::string field(record.GetField(f));
        for (const StoredForm& form : kStoredForms) {
            const std::string german = form.german;
            for (std::size_t at = field.find(german); at != std::string::npos; at = field.find(german, at))
                field.replace(at, german.size(), form.english);
        }
        copy.SetFieldRaw(f, field);
    }
    return copy;
}

// The drawn texts that hold a stored form of the other language, one line each.
std::string OtherLanguageForms(CVersuch& record, bool printedInEnglish)
{
    std::string found;
    const std::string number = record.GetFieldPart(Fld::Basic, Basic::TestNumber);
    for (const auto& [where, text] : PrintedTexts(record)) {
        for (const StoredForm& form : kStoredForms) {
            if (text.find(printedInEnglish ? form.german : form.english) != std::string::npos)
                found += number + " " + where + ": " + text + "\n";
        }
    }
    return found;
}

} // namespace

TEST(EnglishPages, StoredLabelsAndChoicesPrintInThePagesLanguage)
{
    LanguageTestFolder language;
    language.UseShippedEnglish();
    const std::vector<CVersuch>& samples = SampleRecords();
    // Every form is in the sample data, so that each is printed.
    for (const StoredForm& form : kStoredForms) {
        const bool stored = std::any_of(samples.begin(), samples.end(), [&form](const CVersuch& r) {
            for (int f = 0; f < CVersuch::FieldCount; ++f) {
                if (std::string(r.GetField(f)).find(form.german) != std::string::npos)
                    return true;
            }
            return false;
        });
        EXPECT_TRUE(stored) << form.german;
    }

    std::string inEnglish;
    std::string inGerman;
    for (const CVersuch& sample : samples) {
        CVersuch german = sample;
        Language().PrintGerman = false;
        inEnglish += OtherLanguageForms(german, true);
        for (int f = 0; f < CVersuch::FieldCount; ++f)
            ASSERT_EQ(std::string(german.GetField(f)), std::string(sample.GetField(f)))
                << "printing changed field " << f;
        CVersuch english = SavedInEnglish(sample);
        Language().PrintGerman = true;
        inGerman += OtherLanguageForms(english, false);
    }
    EXPECT_EQ(inEnglish, "") << "saved in German, printed in English";
    EXPECT_EQ(inGerman, "") << "saved in English, printed in German";
}

TEST(EnglishPages, SampleRecordsPrintNoGermanProgramText)
{
    LanguageTestFolder language;
    language.UseShippedEnglish();
    const std::string before = language.Read();
    GermanTextCheck check(ShippedEnglish());

    std::vector<CVersuch> records = SampleRecords();
    ASSERT_FALSE(records.empty());
    const std::vector<CVersuch> further = RecordsBeyondTheSamples();
    ASSERT_EQ(further.size(), 4u);
    records.insert(records.end(), further.begin(), further.end());
    std::string faults;
    int sheets = 0;
    for (CVersuch& record : records) {
        check.ForgetData();
        for (int f = 0; f < CVersuch::FieldCount; ++f)
            check.AllowData(std::string(record.GetField(f)));
        const std::string number = record.GetFieldPart(Fld::Basic, Basic::TestNumber);
        for (const auto& [where, text] : PrintedTexts(record)) {
            faults += check.Check(number + " " + where, text);
            ++sheets;
        }
    }
    EXPECT_GT(sheets, 0);
    EXPECT_EQ(faults, "");
    EXPECT_EQ(language.ChangesSince(before), "");
}

// Every sample record's report in German, in English and printed German by an English program:
// each word a page draws is in the page's language or the record's stored data. The words of
// the built-in definitions and the preset rows are the program's, stored or not.
TEST(EnglishPages, EveryWordPrintedIsInThePagesLanguage)
{
    ShownWordCheck words(ShippedEnglish());
    // The footer's names of the suite and its maker, the sand equivalent's symbols.
    for (const char* word : {"qalo", "Quarvel", "GmbH", "Mop", "Mpc", "Mtc", "Mtr"})
        words.AllowNeutral(word);
    AddBuiltInProgramWords(words);
    ZusammRecycDBKGModel composition;
    composition.Load(CVersuch());
    for (const std::string& name : composition.Names)
        words.ProgramWord(name);
    std::vector<CVersuch> records = SampleRecords();
    const std::vector<CVersuch> further = RecordsBeyondTheSamples();
    records.insert(records.end(), further.begin(), further.end());
    struct Pass
    {
        const char* code;
        bool printGerman;
    };
    for (const Pass pass : {Pass{"de", false}, Pass{"en", false}, Pass{"en", true}}) {
        LanguageTestFolder language;
        language.UseShippedEnglish();
        Language().LanguageCode = pass.code;
        Language().PrintGerman = pass.printGerman;
        const bool german = Language().IsGerman() || pass.printGerman;
        const std::string how = pass.printGerman ? " (printed German)" : "";
        for (CVersuch& record : records) {
            words.ForgetData();
            for (int f = 0; f < CVersuch::FieldCount; ++f)
                words.AllowData(std::string(record.GetField(f)));
            const std::string number = record.GetFieldPart(Fld::Basic, Basic::TestNumber);
            for (const auto& [where, text] : PrintedTexts(record))
                words.Check(number + " " + where + how, text, german);
        }
    }
    EXPECT_EQ(words.Faults(), "") << "texts not in the page's language";
}

// The sizes and limits the railway-ballast pages write themselves (the chart's axis, the
// crystallisation's size class and limit, the shape tables' size class) take the decimal mark of
// the printed language, and German print keeps the German one in an English program. So does
// the summary's water-absorption line, in lower case after "Determination of".
TEST(EnglishPages, BallastPagesWriteSizesInThePrintedLanguage)
{
    struct Case
    {
        const char* name;
        const char* code;
        bool printGerman;
        std::vector<std::string> shown;
        std::vector<std::string> notShown;
    };
    // The stored sieve sizes print as stored ("22.4" in the sieve table) in either language.
    const std::vector<std::string> german = {"22,4", "31,5", "31,5 - 40", "<= 3,0 %", "Bestimmung der Wasseraufnahme:"};
    const std::vector<std::string> englishForms = {"31.5 - 40", "<= 3.0 %", "Determination of water absorption:"};
    const std::vector<std::string> english = {"22.4", "31.5", "31.5 - 40", "<= 3.0 %",
                                              "Determination of water absorption:"};
    const Case cases[] = {
        {"german", "de", false, german, englishForms},
        {"english", "en", false, english, german},
        {"german print of an english program", "en", true, german, englishForms},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LanguageTestFolder language;
        language.UseShippedEnglish();
        Language().LanguageCode = c.code;
        Language().PrintGerman = c.printGerman;
        CVersuch record = sectionrecords::BallastRecord();
        std::vector<std::string> texts;
        for (int page = 1; page <= 2; ++page) {
            RecordingDeviceContext dc(TypicalPrinter());
            LaidOut(record, page)->PrintPage(dc, kPage);
            for (const std::string& text : dc.Texts())
                texts.push_back(text);
        }
        const auto printed = [&](const std::string& text) {
            return std::find(texts.begin(), texts.end(), text) != texts.end();
        };
        for (const std::string& text : c.shown)
            EXPECT_TRUE(printed(text)) << text;
        for (const std::string& text : c.notShown)
            EXPECT_FALSE(printed(text)) << text;
    }
}

// A built-in definition's name (the page title) and the test type it derives print in the
// page's language, the name's size with its decimal mark; "Print in German" keeps them German.
TEST(EnglishPages, BuiltInDefinitionTextsPrintInThePagesLanguage)
{
    LanguageTestFolder language;
    language.UseShippedEnglish();
    const CVersuch* ballast = nullptr;
    const CVersuch* grainClass = nullptr;
    for (const CVersuch& sample : SampleRecords()) {
        if (sample.GetFieldPart(Fld::MaterialTexts, Marks::Designation) == "31,5/63 Gleisschotter (neu) - Nasssiebung")
            ballast = &sample;
        if (sample.IsRailwayGrainMaterial() && sample.GetTestTypeText() == "Werkseigene Produktionskontrolle")
            grainClass = &sample;
    }
    ASSERT_NE(ballast, nullptr);
    ASSERT_NE(grainClass, nullptr);
    const struct
    {
        const CVersuch* record;
        const char* english;
        const char* german;
    } cases[] = {
        {ballast, "31.5/63 railway ballast (new) - Washed sieving", "31,5/63 Gleisschotter (neu) - Nasssiebung"},
        {grainClass, "Factory production control", "Werkseigene Produktionskontrolle"},
    };
    for (const auto& c : cases) {
        for (const bool german : {false, true}) {
            SCOPED_TRACE(german);
            Language().PrintGerman = german;
            CVersuch record = *c.record;
            std::set<std::string> texts;
            for (const auto& [where, text] : PrintedTexts(record))
                texts.insert(text);
            EXPECT_EQ(texts.count(c.english), german ? 0u : 1u) << c.english;
            EXPECT_EQ(texts.count(c.german), german ? 1u : 0u) << c.german;
        }
    }
}

TEST(EnglishPages, CheckFindsGermanTextsButNotDataOrEnglish)
{
    GermanTextCheck check(ShippedEnglish());
    check.AllowData("Kieswerk Süd|Baustelle Nord|Feinanteil f1,5");
    struct Case
    {
        const char* text;
        bool german;
    };
    const Case cases[] = {
        {"ja", true},
        {"met: Ja ", true},
        {"KORNSUMMENLINIE", true},
        {"Summe:", true},
        {"#Prüfnummer", true},
        {"Körnungsziffer [M.-%]:", true},
        {"ri [M.-%]", true},
        {"[M%]", true},
        {"31,5 - 40", true},
        {"Required <= 3,0 %", true},
        {"1,5", false}, // a stored number
        {"A, B", false},
        {"ri [wt.-%]", false},
        {"Kieswerk Süd", false},   // a stored name
        {"Baustelle Nord", false}, // a stored caption
        {"yes", false},
        {"no", false},
        {"12.5", false},
        {"GRADING CURVE", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(check.Check("t", c.text).empty(), !c.german) << c.text;
}

// A limit stored with a decimal comma ("<= 1,5", as the definition's editor wrote it) prints
// with the page's decimal mark: on an English page no limit or value reads "1,5".
TEST(EnglishPages, StoredLimitsPrintWithThePagesDecimalMark)
{
    LanguageTestFolder language;
    language.UseShippedEnglish();
    static const std::regex kCommaNumber(R"(^[<>= ]*\d+,\d+( ?- ?\d+(,\d+)?)?$)");
    std::string faults;
    int pointLimits = 0;
    for (const CVersuch& sample : SampleRecords()) {
        CVersuch record = sample;
        for (const auto& [where, text] : PrintedTexts(record)) {
            if (std::regex_match(text, kCommaNumber))
                faults += sample.GetFieldPart(Fld::Basic, Basic::TestNumber) + " " + where + ": " + text + "\n";
            pointLimits += text == "1.5";
        }
    }
    EXPECT_EQ(faults, "");
    EXPECT_GT(pointLimits, 0);
}
