#include "common/kurve/IndividuelleSiebeDB.h"

#include "common/StringTool.h"
#include "common/platform/Cp1252.h"
#include "common/platform/FileIo.h"

bool CIndividuelleSiebeDB::Load(const std::filesystem::path& path)
{
    m_path = path;
    m_list.clear();
    std::string bytes;
    if (!FileIo::ReadAll(path, bytes))
        return false;
    const std::vector<std::string> lines = FileIo::SplitLines(bytes);
    if (!lines.empty())
        m_list = StripSieveComment(Cp1252ToUtf8(lines.front()));
    return true;
}

bool CIndividuelleSiebeDB::Save(std::string* error) const
{
    return FileIo::WriteAll(m_path, Utf8ToCp1252(m_list) + "\t// die individuellen Siebe", error);
}

std::string StripSieveComment(const std::string& line)
{
    std::string text = line.substr(0, line.find("//"));
    while (!text.empty() && std::string(" \t\r\n\v\f").find(text.back()) != std::string::npos)
        text.pop_back();
    return text;
}

std::vector<std::string> SieveListSizes(const std::string& list)
{
    std::vector<std::string> sizes;
    for (int i = 0;; ++i) {
        const std::string token = CStringTool::GetDelimitedField(list, "[", "]", i);
        if (token.empty())
            break;
        sizes.push_back(CStringTool::GetField(token, ';', 0));
    }
    return sizes;
}
