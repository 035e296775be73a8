#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

// One statistics file as the statistics program reads it: the lines up to "DATA_STOP", the
// keys with their values, the test lines in file order, and what kind of statistic it is.
class CStatistik
{
public:
    enum Type { Period = 1, Day = 2, Material = 3 };

    // Keeps every line up to and including the first one that begins with "DATA_STOP".
    // False when there was no such line (the file was cut off).
    bool ReadStatisticLines(const std::vector<std::string>& fileLines);
    // Takes the keys and the test lines. The last line of a cut-off file counts as a test only
    // when it holds its six groups whole: a test cut in half is neither listed nor counted.
    void ParseStatisticLines();

    // "" for a missing key.
    std::string Value(const std::string& key) const;
    void SetValue(const std::string& key, const std::string& value) { m_keys[key] = value; }
    bool HasKey(const std::string& key) const { return m_keys.count(key) != 0; }

    bool HasTypFlag(char letter) const;
    bool IsTestRequired(const std::string& key) const;
    bool IsPetrographyRequired() const;
    bool IsCompositionRequired() const;

    std::string GetTypeName() const;
    std::string GetOperatorText() const;
    std::string GetOperatorLabel() const;
    // The test kind, written in the language of the program that made the file, in the
    // current language.
    std::string TestKind() const;
    // The material and its kind, "name (kind)"; a built-in definition's in the current language.
    std::string MaterialText() const;
    // The label/value pairs at the top of the listing and the printout.
    void BuildInfoLines(std::vector<std::pair<std::string, std::string>>& pairs) const;

    int GetType() const { return m_type; }
    bool IsRailway() const { return m_railway; }
    const std::string& GetFrom() const { return m_from; }
    const std::string& GetTo() const { return m_to; }
    const std::vector<std::string>& GetRawLines() const { return m_rawLines; }
    const std::vector<std::string>& GetTests() const { return m_tests; }
    const std::string& GetMaterialCurve() const { return m_materialCurve; }

private:
    bool m_complete = true;
    bool m_railway = false;
    int m_type = Material;
    std::string m_from;
    std::string m_to;
    std::vector<std::string> m_rawLines;
    std::map<std::string, std::string> m_keys;
    std::vector<std::string> m_tests;
    std::string m_materialCurve;
};
