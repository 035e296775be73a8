#pragma once

#include <string>

class MaterialRecord;

// The two text outputs of a material definition: the plain data sheet (CRLF lines) and the
// HTML row of the definitions overview, with the helpers they share.

// The data sheet: a fixed template with the record's values, sieve rows and secondary tests.
std::string FormatMaterialDatasheet(const MaterialRecord& record);

// The template with every "{KEY}" of the record's keys and of its secondary tests replaced.
// Values typed by users are HTML-escaped; the markup the rows add is not. Placeholders of the
// fourteen secondary-test keys that the definition does not ask for become empty.
std::string FormatMaterialHtml(const MaterialRecord& record, const std::string& htmlTemplate);

// The HTML value of one key; line breaks are written "{{BR}}".
std::string FormatMaterialHtmlField(const std::string& key, const std::string& value);

// One sieve requirement row ("sieve|limit|name|...|text|sieve2") as an HTML cell text.
std::string FormatSieveRowHtml(const std::string& row);

// The HTML cell of one secondary test ("KEY|field1|field2|...").
std::string FormatSecondaryTestHtml(const std::string& element);

// Translated display name of a test-part key; an unknown key is returned unchanged.
std::string TestKindDisplayName(const std::string& key);

// "<=", "<", ">=", ">" for the first of "_LE", "_LT", "_GE", "_GT" found in the token; "".
std::string RequirementRelationText(const std::string& token);
// "_LE", "_LT", "_GE", "_GT" for the first of "<=", "<", ">=", ">" found in the text; "".
std::string RelationTextToOperator(const std::string& text);
