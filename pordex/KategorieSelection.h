#pragma once

#include "common/UnreadLines.h"

#include <filesystem>
#include <string>
#include <vector>

// The requirement categories of the standards ("Kategorien.db" of the data folder, read only)
// and the choice of up to three of them for a requirement row. A row's category value joins
// the chosen ones by ", ", each but the last followed by the marker "<n>".
class KategorieSelection
{
public:
    static constexpr int MaxChosen = 3;

    // The bracketed texts between "KATEGORIEN START" and "KATEGORIEN STOPP", "," made ".";
    // false only when the file cannot be read. unread, when given, gets the missing markers
    // and the lines between them that hold no bracketed text (blank lines aside).
    static bool LoadCategories(const std::filesystem::path& path, std::vector<std::string>& categories,
                               UnreadLines* unread = nullptr);

    void Open(const std::vector<std::string>& categories, const std::string& value);
    // Selects or deselects a category; a fourth selection is refused (false).
    bool SetSelected(int index, bool selected);
    bool IsSelected(int index) const;
    // The chosen categories in list order.
    std::vector<std::string> Chosen() const;
    // The category value of the choice.
    std::string Value() const;

    const std::vector<std::string>& Categories() const { return m_categories; }

private:
    std::vector<std::string> m_categories;
    std::vector<bool> m_selected;
};
