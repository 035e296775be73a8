// The main window's material reconciliation (9005) on a copy of the sample data: only with a
// selection, and a material the catalogue lacks goes into the catalogue file.
#include "common/platform/Cp1252.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/TestFolder.h"
#include "tests/trelmo/ui/SampleDataWindow.h"
#include "trelmo/shell/RecordList.h"
#include "trelmo/ui/CommandRegistry.h"

#include <gtest/gtest.h>

namespace {

class MaterialExtractionCommandsUiTest : public SampleDataWindowTest
{
protected:
    void SetUp() override
    {
        SampleDataWindowTest::SetUp();
        OpenWindow();
    }

    // Refreshes the command states before running, so that the result answers for the selection
    // made just before. False means the command did not go ahead.
    bool Run(int id)
    {
        m_frame->Commands().UpdateAll();
        return m_frame->Commands().Run(id);
    }

    RecordingMessageBox m_messages;
};

} // namespace

TEST_F(MaterialExtractionCommandsUiTest, ANewMaterialOfTheSelectionGoesIntoTheCatalogue)
{
    const std::string definition = "{0}{UI-NEU-1|Splitt 2/5 neu|2 5||}{1|0.02|100}{Splitt|TL|EP||}{}{}{}";
    View().Records().Record(0)->SetMaterialRecord(definition);
    const std::filesystem::path catalog = m_data / "pordex" / "material_def.dat";
    const std::string before = TestFolder::Get(catalog);
    ASSERT_EQ(before.find("UI-NEU-1"), std::string::npos);

    // The empty selection comes first, while the catalogue is still untouched, so the whole file
    // can be compared with its earlier bytes.
    Select({});
    EXPECT_FALSE(Run(9005));
    EXPECT_EQ(TestFolder::Get(catalog), before);

    Select({0}, 0);
    ASSERT_TRUE(Run(9005));
    const std::string after = TestFolder::Get(catalog);
    // The match spans the line break before the definition and the DATA_STOP after it, which
    // proves that the new entry is the last line of the data block.
    const std::size_t at = after.find("\r\n" + Utf8ToCp1252(definition) + "\r\nDATA_STOP");
    EXPECT_NE(at, std::string::npos) << after;
    // What stands before the new entry must equal the old text up to its DATA_STOP, so no existing
    // material was changed or moved.
    EXPECT_EQ(after.substr(0, at), before.substr(0, before.find("\r\nDATA_STOP")));
    EXPECT_TRUE(m_messages.Calls().empty());
}
