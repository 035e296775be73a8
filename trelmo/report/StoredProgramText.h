#pragma once

// Texts the program itself wrote into a record, printed in the page's language: the labels of
// stored result and characteristic lines and the texts of choices stored beside their number.
// A record keeps them in the language it was saved in; a page recognises such a text in
// German (the default of its text id) or English (the id's entry in the English language
// file), whatever the current language and print setting, and prints it as the page prints
// that id. Anything else (names, remarks, typed texts, a label of no program text) prints as
// stored. The record is never changed. The texts and their forms are those of StoredText.h.

#include "common/StoredText.h"

#include <chrono>
#include <cstddef>
#include <initializer_list>
#include <string>

class StoredProgramText
{
public:
    // The label of a stored result or characteristic line ("Wassergehalt [%]:", "Soil group:",
    // "T/U/S [wt.-%]:").
    static std::string Label(const std::string& stored);
    // True when the stored label is this label in either language.
    static bool IsLabel(const std::string& stored, const StoredText& label);

    // A choice text stored beside its number, or a word the programs store (a verdict): the
    // printed choice when the stored text is one of these (the texts the number may stand
    // for) in either language.
    static std::string Choice(const std::string& stored, std::initializer_list<StoredText> choices);
    // The same for a list of the texts (the purity test's preset names).
    template <std::size_t N>
    static std::string Choice(const std::string& stored, const StoredText* const (&choices)[N])
    {
        return Choice(stored, choices, N);
    }
    static std::string Choice(const std::string& stored, const StoredText* const* choices, std::size_t count);
    // The same for a window: the choice in the window's language.
    static std::string ShownChoice(const std::string& stored, std::initializer_list<StoredText> choices);

    // The note under a characteristic value: "Soll <limit> [nicht ]erfüllt" in either
    // language; the limit stays as stored.
    static std::string RequirementNote(const std::string& stored);

    // The clock that spaces the looks at the language files (a second apart); nullptr is the
    // steady clock. Tests move their own clock on instead of waiting.
    using Clock = std::chrono::steady_clock::time_point (*)();
    static void SetClock(Clock clock);
};
