#include "trelmo/records/RecordKind.h"

#include "common/kurve/BuiltInMaterials.h"
#include "common/kurve/MaterialRecord.h"
#include "trelmo/records/Versuch.h"
#include "trelmo/records/VersuchTextParts.h"

#include <vector>

namespace {

using versuch_text::Group;
using versuch_text::Part;

// A built-in definition as a record's kept texts name it: its id, its name as the record's
// designation holds it, and the material kind the record list shows for it.
struct BuiltInEntry
{
    std::string id;
    std::string name;
    std::string materialKind;
};

const std::vector<BuiltInEntry>& BuiltInEntries()
{
    static const std::vector<BuiltInEntry> entries = [] {
        std::vector<BuiltInEntry> made;
        for (const std::string& line : BuiltInMaterialLines(true)) {
            if (line.empty() || line[0] == ' ')
                continue; // a caption
            const std::string_view identity = Group(line, 1);
            BuiltInEntry entry{std::string(Part(identity, '|', 0)), std::string(Part(identity, '|', 1)), {}};
            std::string standard;
            std::string testKind;
            std::string created;
            DeriveMaterialSpecifications(entry.id, entry.name, entry.materialKind, standard, testKind, created);
            made.push_back(std::move(entry));
        }
        return made;
    }();
    return entries;
}

// The id the material line's key holds, else the material copy's; empty when neither survived.
std::string_view SurvivingId(const CVersuch& record)
{
    std::string_view key = Part(record.GetField(Fld::MaterialLine), ';', MatLine::Key);
    if (!key.empty() && key.front() == '[')
        key.remove_prefix(1);
    if (!key.empty())
        return key;
    return Part(Group(record.GetField(Fld::MaterialRecord), MatGroup::Identity), '|', 0);
}

// Without either id: railway ballast is told by its standard (BallastKindOfTexts), a railway
// grain mixture by its designation with the material kind the list kept (the mixtures of the
// three classes share their names): the id of the built-in definition so named.
std::string KeptMixtureId(const CVersuch& record)
{
    const std::string_view designation = record.FieldPartView(Fld::MaterialTexts, Marks::Designation);
    const std::string_view name =
        designation.empty() ? record.FieldPartView(Fld::ListTexts, ListCol::Designation) : designation;
    const std::string_view materialKind = record.FieldPartView(Fld::ListTexts, ListCol::MaterialKind);
    if (name.empty() || materialKind.empty())
        return std::string();
    for (const BuiltInEntry& entry : BuiltInEntries()) {
        if (entry.name == name && entry.materialKind == materialKind)
            return entry.id;
    }
    return std::string();
}

} // namespace

CRecordKind CRecordKind::Of(const CVersuch& record)
{
    CRecordKind kind;
    std::string_view id = SurvivingId(record);
    std::string fromTexts;
    if (id.empty()) {
        // Railway ballast told by its texts names no definition, only its kind.
        const std::string_view ballast =
            BallastKindOfTexts(record.FieldPartView(Fld::MaterialTexts, Marks::Standard),
                               record.FieldPartView(Fld::MaterialTexts, Marks::Designation));
        if (!ballast.empty()) {
            kind.m_builtIn = true;
            kind.m_kind = std::string(ballast);
            return kind;
        }
        fromTexts = KeptMixtureId(record);
        id = fromTexts;
    }
    kind.m_builtIn = IsBuiltInMaterial(id);
    kind.m_kind = std::string(BuiltInMaterialKind(id));
    std::string parsedKind;
    if (!kind.m_kind.empty() && ParseBuiltInMaterialId(id, parsedKind, kind.m_number) && parsedKind != kind.m_kind)
        kind.m_number = 0;
    return kind;
}
