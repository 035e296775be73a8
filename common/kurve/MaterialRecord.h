#pragma once

#include <array>
#include <map>
#include <string>

// One material definition: its name, sieve tower, grading limits, secondary-test requirements
// and classifying texts, as a map from key to text. Its one-line form is what the catalogue,
// record field 25 and the statistics files store.
class MaterialRecord
{
public:
    // The seventeen keys of the one-line form, in the order of that form.
    static constexpr int KeyCount = 17;
    static const std::array<const char*, KeyCount>& Keys();

    MaterialRecord() = default;

    // "" when the key is missing.
    const std::string& GetValue(const std::string& key) const;
    void SetValue(const std::string& key, const std::string& value);
    bool HasName() const { return !GetValue("BEZEICHNUNG").empty(); }

    // The first entry of NEBENPRUEFUNGEN (walking the "[...]" entries up to the first empty
    // one) whose text begins with key, without its brackets; "" when there is none.
    std::string FindSecondaryTestEntry(const std::string& key) const;

    // Fills in what the identifier and name tell (DeriveMaterialSpecifications) and stores
    // the name, the three classifying texts and the creation time when anything changed.
    void CompleteBuiltInFields();

    // Per key, the text a material list last showed for it; its column sort reads these.
    // Not part of the one-line form.
    std::map<std::string, std::string> listTexts;

private:
    static int KeyIndex(const std::string& key);

    std::array<std::string, KeyCount> m_values; // the seventeen keys, by index
    std::map<std::string, std::string> m_other; // any further key a caller sets
};

// Fills all seventeen keys from the one-line form "{0}{ID|BEZEICHNUNG|SIEBTURM|WTS|CTIME|MTIME}
// {ANZ_SIEBUNGEN|X_VON|X_BIS}{SPEZ_1|SPEZ_2|SPEZ_3|GRUNDPR|GRUNDPRDAT}{SIEBANFORDERUNGEN}
// {NEBENPRUEFUNGEN}{SIEBANFLINIEN}"; missing groups and fields read as empty, so older lines
// with fewer fields parse. An empty CTIME is taken from the stamp in the ID; then the record
// is completed (CompleteBuiltInFields). A caption line gives an empty record. Always true.
bool ParseMaterialRecord(MaterialRecord& record, const std::string& line);

// The one-line form; keys missing from the record are written empty.
std::string FormatMaterialRecord(const MaterialRecord& record);

// Derives the classifying texts of built-in railway and mixture definitions from their ID
// and moves a regulation written into the name out of it. True when a value changed.
bool DeriveMaterialSpecifications(const std::string& id, std::string& name, std::string& spez1, std::string& spez2,
                                  std::string& spez3, std::string& ctime);

// "20yy-mm-dd hh:mm" from an ID whose part between the first and second '-' has exactly
// 15 characters (yymmddhhmmss...); "" otherwise.
std::string FormatStampAsDateTime(const std::string& id);

// The local time as "yyyy-mm-dd hh:mm".
std::string FormatNowTimestamp();
