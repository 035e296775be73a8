/*
 * Derives from the record list's selection what the main view shows and permits. Compute walks the
 * selected records once, comparing sieve tower and plant key, and then sets the status text and
 * the button flags from the count and that comparison. WorkingRow separately picks the row a
 * command acts on. Nothing is kept between calls, so a changed selection needs a new Compute.
 */
#include "trelmo/shell/SelectionUpdate.h"

#include "common/Translate.h"
#include "common/kurve/BuiltInMaterialText.h"
#include "trelmo/records/Versuch.h"

#include <algorithm>

SelectionUpdate SelectionUpdate::Compute(const std::vector<const CVersuch*>& selected)
{
    SelectionUpdate update;
    update.count = static_cast<int>(selected.size());
    std::string tower;
    std::string plant;
    for (const CVersuch* record : selected) {
        const std::string ownTower = record->GetFieldPart(Fld::SieveTower, Tower::Sizes);
        const std::string ownPlant = PlantKey(*record);
        if (tower.empty())
            tower = ownTower;
        if (plant.empty())
            plant = ownPlant;
        // One differing record is enough, and the flag is never set back: plant keys 17, 17 and 18
        // give false whatever follows.
        if (ownTower != tower || ownPlant != plant)
            update.sameTower = false;
    }
    std::string one;
    if (update.count == 1) {
        // The pointer is borrowed from the caller's vector, so the record must outlive the result.
        update.single = selected.front();
        update.railway = update.single->IsRailwayMaterial();
        const CVersuch& record = *update.single;
        // Of a record whose basic data were lost, the test number its list row shows.
        one = std::string(record.KnownTestNumber()) + "        "
            + ShownBuiltInMaterialText(record.GetFieldPart(Fld::MaterialTexts, Marks::Designation)) + " ("
            + record.GetFieldPart(Fld::MaterialTexts, Marks::Standard) + ")";
    }
    update.statusText = TranslatedText(5170, "Markiert") + ": " + std::to_string(update.count) + "     " + one;
    update.periodStatistics = update.count == 1;
    // With nothing selected the loop does not run and sameTower keeps its initial true, so this is
    // on as well.
    update.materialStatistics = update.count == 1 || update.sameTower;
    update.mixModule = update.count >= 1 && update.count <= 20;
    update.deleteRecords = update.count > 0;
    return update;
}

int SelectionUpdate::WorkingRow(int focusedRow, const std::vector<int>& selectedRows)
{
    // A command never acts on a row nobody marked.
    if (focusedRow < 0 || selectedRows.empty())
        return -1;
    const bool focusedSelected = std::find(selectedRows.begin(), selectedRows.end(), focusedRow) != selectedRows.end();
    // The selected rows may come in any order, hence the search for the smallest: focus 7 with
    // rows 5 and 3 selected gives 3.
    if (selectedRows.size() > 1 && !focusedSelected)
        return *std::min_element(selectedRows.begin(), selectedRows.end());
    return focusedRow;
}

std::string SelectionUpdate::PlantKey(const CVersuch& record)
{
    return record.GetFieldPart(Fld::Basic, Basic::OperatorNumber) + record.GetFieldPart(Fld::Basic, Basic::PlantNumber);
}
