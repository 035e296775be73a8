// Opening a handed-over grading is no edit: closing right away asks nothing, whatever the
// first computation derives from the stored entries; the first edit of the user is one.
#include "GranoFixture.h"

#include "trelmo/records/RecordFields.h"

namespace {

class OpeningTest : public GranoFixture
{
};

} // namespace

TEST_F(OpeningTest, OnlyTheUsersEditCountsAsAChange)
{
    struct Case
    {
        const char* name;
        const char* options; // field 7: masses | sample mass | dry | curve kind ...
    } const cases[] = {
        {"a new dry sieving", "||1|0"},
        {"a new washed sieving", "||0|0"},
        {"dry masses stored without decimals", "0;200;300;300;170;30|1000|1|0"},
        {"washed masses stored without decimals", "0;200;300;300;170;30||0|0|||||1000|990"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<GranoRun> run = Start(MakeRecord(GradingMaterial(), c.options));
        ASSERT_TRUE(run);
        SievingPageModel& page = run->ModePage();
        EXPECT_FALSE(page.HasUnsavedChanges()) << page.InputSnapshot << "\n" << page.BuildInputSnapshot();
        run->Enter({"0", "250"});
        EXPECT_TRUE(page.HasUnsavedChanges());
    }
}
