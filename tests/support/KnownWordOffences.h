#pragma once

// KNOWN OFFENCES of the check of shown words: the texts it names on the code of today, each
// under the check that names it, waiting for their words to be mended (a text id with a German
// default and an English entry, or the stored German word shown in the window's language).
// The check holds every other text meanwhile. Empty the table as the mends come in: an entry
// the check no longer names fails it, so none outlives its mend. Never add a text here to make
// the check pass; mend the word.
#include <set>
#include <string>
#include <vector>

struct KnownWordOffence
{
    const char* check; // the test's name for its pass: "trelmo windows", "grano", ...
    const char* text;  // as the check names it: "en | Linie 1"
};

inline const std::vector<KnownWordOffence> kKnownWordOffences = {
    {"zelk", "en | Zelkungsempfehlung"}, {"zelk", "en | unbenannt"},        {"brenlo pages", "de | Meets"},
    {"brenlo pages", "de | Passing"},    {"brenlo pages", "de | Sampling"}, {"brenlo pages", "de | Sieving"},
    {"brenlo pages", "de | Test no."},   {"brenlo pages", "de | [wt.-%]"},  {"brenlo pages", "de | date"},
    {"brenlo pages", "de | ments"},      {"brenlo pages", "de | require-"},
};

// The known offences of one check.
inline std::set<std::string> KnownWordOffences(const std::string& check)
{
    std::set<std::string> known;
    for (const KnownWordOffence& offence : kKnownWordOffences)
        if (check == offence.check)
            known.insert(offence.text);
    return known;
}

// The known offences of the check that it no longer names, one line each.
inline std::string MendedWordOffences(const std::string& check, const std::set<std::string>& named)
{
    std::string mended;
    for (const std::string& text : KnownWordOffences(check))
        if (!named.count(text))
            mended += text + "\n";
    return mended;
}
