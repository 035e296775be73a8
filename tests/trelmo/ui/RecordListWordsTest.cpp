/*
 * Checks that translation happens only on display. Sample records are filtered by their German
 * designation, filled into a record list and read back through the table model, while the list's
 * own record is read directly for comparison. The English language folder is set up first and
 * stays alive until the end of the test.
 */
#include "common/LanguageGlobals.h"
#include "tests/support/LanguageTestFolder.h"
#include "tests/support/SampleData.h"
#include "trelmo/records/RecordStore.h"
#include "trelmo/records/Versuch.h"
#include "trelmo/shell/MainProgramState.h"
#include "trelmo/shell/RecordList.h"
#include "trelmo/shell/RecordListSort.h"
#include "trelmo/ui/RecordTableModel.h"

#include <gtest/gtest.h>

// The record list shows a built-in definition's name, material kind and test type in the
// window's language; the record keeps them in German.
TEST(RecordListWords, BuiltInDefinitionTextsShowInTheWindowsLanguage)
{
    LanguageTestFolder language;
    language.UseShippedEnglish();
    std::vector<CVersuch> samples;
    LoadTestDatabase(samples, SampleDataFolder());
    std::vector<CVersuch> records;
    for (const CVersuch& sample : samples)
        if (sample.GetFieldPart(Fld::ListTexts, ListCol::Designation) == "31,5/63 Gleisschotter (neu) - Nasssiebung")
            records.push_back(sample);
    // Without a matching sample the list would have no row 0 for the checks below.
    ASSERT_FALSE(records.empty());
    MainProgramState state;
    CustomerMapType customers;
    CRecordList list(state, customers);
    list.Fill(records, CRecordListSort());
    CRecordTableModel model(list);
    // Asks the model for the display text of the first row, which is the path a view takes.
    const auto shown = [&model](int column) {
        return model.data(model.index(0, column), Qt::DisplayRole).toString().toStdString();
    };
    EXPECT_EQ(shown(ListCol::Designation), "31.5/63 railway ballast (new) - Washed sieving");
    EXPECT_EQ(shown(ListCol::MaterialKind), "Railway ballast");
    EXPECT_EQ(shown(ListCol::TestKind), "Factory production control");
    EXPECT_EQ(list.Record(0)->GetFieldPart(Fld::ListTexts, ListCol::MaterialKind), "Gleisschotter");
}
