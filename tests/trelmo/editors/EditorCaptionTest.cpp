// The caption of a test-part editor names the record by its test number; a record whose basic
// data were lost is named by the number its list texts kept, as its list row shows it.
#include "EditorRecords.h"
#include "trelmo/editors/AlkaliModel.h"
#include "trelmo/editors/FliesskoeffizientModel.h"
#include "trelmo/editors/KornformModel.h"
#include "trelmo/editors/KristallisationModel.h"
#include "trelmo/editors/Laenger100Model.h"
#include "trelmo/editors/PetrographieModel.h"
#include "trelmo/editors/ReinheitGSModel.h"
#include "trelmo/editors/UmweltvertraeglichkeitModel.h"
#include "trelmo/editors/WasseraufnahmeModel.h"
#include "trelmo/editors/WassergehaltModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

TEST(EditorCaption, ARecordWithoutItsBasicDataIsNamedByItsKeptTestNumber)
{
    // The models are held through their common base, so Load, Caption and Key are called the same
    // way for each editor.
    std::vector<std::unique_ptr<EditorModel>> models;
    models.push_back(std::make_unique<AlkaliModel>());
    models.push_back(std::make_unique<FliesskoeffizientModel>());
    models.push_back(std::make_unique<KornformModel>());
    models.push_back(std::make_unique<KristallisationModel>());
    models.push_back(std::make_unique<Laenger100Model>());
    models.push_back(std::make_unique<PetrographieModel>());
    models.push_back(std::make_unique<ReinheitGSModel>());
    models.push_back(std::make_unique<UmweltvertraeglichkeitModel>());
    models.push_back(std::make_unique<WasseraufnahmeModel>());
    models.push_back(std::make_unique<WassergehaltModel>());
    for (const bool lost : {false, true}) {
        // An empty test number alone would still leave the other basic parts in the record, so the
        // lost case also blanks the whole field below.
        CVersuch record = RecordWithMaterial("[VA_WASSERG|5_LE]", lost ? "" : "12-3-25052");
        if (lost) {
            record.SetFieldRaw(Fld::Basic, "");
            // The kept number is the first part of the list texts and equals the one in the intact
            // record, so both passes can expect the same caption content.
            record.SetFieldRaw(Fld::ListTexts, "12-3-25052||Werkseigene Produktionskontrolle");
        }
        for (const auto& model : models) {
            SCOPED_TRACE(model->Key() + (lost ? ", basic data lost" : ""));
            model->Load(record);
            // Only the number is searched for, because the heading in front of it differs from
            // editor to editor.
            EXPECT_NE(model->Caption().find("12-3-25052"), std::string::npos) << model->Caption();
        }
    }
}
