#pragma once

// KNOWN OFFENCES of the check of shown words: the texts it names on the code of today, each
// under the check that names it, waiting for their words to be mended (a text id with a German
// default and an English entry, or the stored German word shown in the window's language).
// The check holds every other text meanwhile. Empty the table as the mends come in: an entry
// the check no longer names fails it, so none outlives its mend. Never add a text here to make
// the check pass; mend the word.
#include <set>
#include <string>

struct KnownWordOffence
{
    const char* check; // the test's name for its pass: "trelmo windows", "grano", ...
    const char* text;  // as the check names it: "en | Linie 1"
};

inline const KnownWordOffence kKnownWordOffences[] = {
    {"trelmo windows", "en | 22,4/63 Gleisschotter (aufbereitet) - Nasssiebung"},
    {"trelmo windows", "en | 22,4/63 Gleisschotter (aufbereitet) - Trockensiebung"},
    {"trelmo windows", "en | 22,4/63 Gleisschotter (neu) - Nasssiebung"},
    {"trelmo windows", "en | 22,4/63 Gleisschotter (neu) - S - Nasssiebung"},
    {"trelmo windows", "en | 22,4/63 Gleisschotter (neu) - S - Trockensiebung"},
    {"trelmo windows", "en | 22,4/63 Gleisschotter (neu) - Trockensiebung"},
    {"trelmo windows", "en | 22,4/63-W.v.O. Gleisschotter (neu) - Nasssiebung"},
    {"trelmo windows", "en | 22,4/63-bes.A. Gleisschotter (neu) - Nasssiebung"},
    {"trelmo windows", "en | 31,5/63 Gleisschotter (aufbereitet) - Nasssiebung"},
    {"trelmo windows", "en | 31,5/63 Gleisschotter (aufbereitet) - Trockensiebung"},
    {"trelmo windows", "en | 31,5/63 Gleisschotter (neu) - Nasssiebung"},
    {"trelmo windows", "en | 31,5/63 Gleisschotter (neu) - S - Nasssiebung"},
    {"trelmo windows", "en | 31,5/63 Gleisschotter (neu) - S - Trockensiebung"},
    {"trelmo windows", "en | 31,5/63 Gleisschotter (neu) - Trockensiebung"},
    {"trelmo windows", "en | 31,5/63-W.v.O. Gleisschotter (neu) - Nasssiebung"},
    {"trelmo windows", "en | 31,5/63-bes.A. Gleisschotter (neu) - Nasssiebung"},
    {"trelmo windows", "en | ==== Gleisschotter, aufbereitet ===="},
    {"trelmo windows", "en | ==== Gleisschotter, neu ===="},
    {"trelmo windows", "en | ==== Korngezelke Brechkorn ===="},
    {"trelmo windows", "en | ==== Korngezelke Brechkorn alt ===="},
    {"trelmo windows", "en | ==== Korngezelke RC ===="},
    {"trelmo windows", "en | ==== Korngezelke RC alt ===="},
    {"trelmo windows", "en | ==== Korngezelke Rundkorn ===="},
    {"trelmo windows", "en | ==== Korngezelke Rundkorn alt ===="},
    {"trelmo windows", "en | Brechkorn"},
    {"trelmo windows", "en | Gleisschotter"},
    {"trelmo windows", "en | KG1 (0/32) nach dem Zv."},
    {"trelmo windows", "en | KG1 n.d.Zv."},
    {"trelmo windows", "en | KG1 n.d.Zv. ohne Schlämmanalyse"},
    {"trelmo windows", "en | KG1 ohne Schlämmanalyse"},
    {"trelmo windows", "en | KG1, eingeb. Zust."},
    {"trelmo windows", "en | KG1, eingeb. Zust. n.d.Zv."},
    {"trelmo windows", "en | KG1, eingeb. Zust. n.d.Zv. ohne Schlämmanalyse"},
    {"trelmo windows", "en | KG1, eingeb. Zust. ohne Schlämmanalyse"},
    {"trelmo windows", "en | KG2 (0/32) nach dem Zv."},
    {"trelmo windows", "en | KG2 (0/45) nach dem Zv"},
    {"trelmo windows", "en | KG2 (0/56) nach dem Zv"},
    {"trelmo windows", "en | KG2 BKSG n.d.Zv."},
    {"trelmo windows", "en | KG2 KSG n.d.Zv."},
    {"trelmo windows", "en | KG2 n.d.Zv."},
    {"trelmo windows", "en | Rundkorn"},
    {"trelmo windows", "en | Werkseigene Produktionskontrolle"},
    {"trelmo editors", "en | Altschotter"},
    {"trelmo editors", "en | Neuschotter"},
    {"trelmo pages", "en | 31,5/63 Gleisschotter (aufbereitet) - Nasssiebung"},
    {"trelmo pages", "en | 31,5/63 Gleisschotter (neu) - Nasssiebung"},
    {"trelmo pages", "en | 31,5/63 Gleisschotter (neu) - Trockensiebung"},
    {"trelmo pages", "en | Altschotter"},
    {"trelmo pages", "en | Neuschotter"},
    {"trelmo pages", "en | Werkseigene Produktionskontrolle"},
    {"grano", "en | Test number: 12-3-25011 Material: 31,5/63 Gleisschotter (neu) - Nasssiebung"},
    {"pordex", "en | Gleisschotter"},
    {"pordex", "en | Linie 2"},
    {"pordex", "en | Test type: Werkseigene Produktionskontrolle"},
    {"pordex", "en | Werkseigene Produktionskontrolle"},
    {"pordex", "en | Überkorn"},
    {"zelk", "en | Database material: 22,4/63 Gleisschotter (aufbereitet) - Nasssiebung"},
    {"zelk", "en | Database material: 22,4/63 Gleisschotter (aufbereitet) - Trockensiebung"},
    {"zelk", "en | Database material: 22,4/63 Gleisschotter (neu) - Nasssiebung"},
    {"zelk", "en | Database material: 22,4/63 Gleisschotter (neu) - S - Nasssiebung"},
    {"zelk", "en | Database material: 22,4/63 Gleisschotter (neu) - S - Trockensiebung"},
    {"zelk", "en | Database material: 22,4/63 Gleisschotter (neu) - Trockensiebung"},
    {"zelk", "en | Database material: 22,4/63-W.v.O. Gleisschotter (neu) - Nasssiebung"},
    {"zelk", "en | Database material: 22,4/63-bes.A. Gleisschotter (neu) - Nasssiebung"},
    {"zelk", "en | Database material: 31,5/63 Gleisschotter (aufbereitet) - Nasssiebung"},
    {"zelk", "en | Database material: 31,5/63 Gleisschotter (aufbereitet) - Trockensiebung"},
    {"zelk", "en | Database material: 31,5/63 Gleisschotter (neu) - Nasssiebung"},
    {"zelk", "en | Database material: 31,5/63 Gleisschotter (neu) - S - Nasssiebung"},
    {"zelk", "en | Database material: 31,5/63 Gleisschotter (neu) - S - Trockensiebung"},
    {"zelk", "en | Database material: 31,5/63 Gleisschotter (neu) - Trockensiebung"},
    {"zelk", "en | Database material: 31,5/63-W.v.O. Gleisschotter (neu) - Nasssiebung"},
    {"zelk", "en | Database material: 31,5/63-bes.A. Gleisschotter (neu) - Nasssiebung"},
    {"zelk", "en | Database material: KG1 (0/32) nach dem Zv."},
    {"zelk", "en | Database material: KG2 (0/32) nach dem Zv."},
    {"zelk", "en | Database material: KG2 (0/45) nach dem Zv"},
    {"zelk", "en | Database material: KG2 (0/56) nach dem Zv"},
    {"zelk", "en | Zelkungsempfehlung"},
    {"zelk", "en | qalo mix design - unbenannt / Frostschutz KTS 0/32 (TL SoB)"},
    {"zelk", "en | unbenannt"},
    {"zelk pages", "de | G/X [wt.-%]:"},
    {"zelk pages", "de | Soil group:"},
    {"zelk pages", "de | T/U/S [wt.-%]:"},
    {"zelk pages", "en | Zelkungsempfehlung"},
    {"zelk pages", "en | unbenannt"},
    {"brenlo pages", "de | = value does not meet a material requirement"},
    {"brenlo pages", "de | Coefficient of variation:"},
    {"brenlo pages", "de | Conforming tests [%]:"},
    {"brenlo pages", "de | Conforming tests [number]:"},
    {"brenlo pages", "de | Day statistics"},
    {"brenlo pages", "de | Material statistics"},
    {"brenlo pages", "de | Mean:"},
    {"brenlo pages", "de | Meets"},
    {"brenlo pages", "de | Operator/plant:"},
    {"brenlo pages", "de | Page 1 of 1"},
    {"brenlo pages", "de | Page 1 of 2"},
    {"brenlo pages", "de | Page 2 of 2"},
    {"brenlo pages", "de | Particle size [mm]"},
    {"brenlo pages", "de | Passing"},
    {"brenlo pages", "de | Passing in wt.-%"},
    {"brenlo pages", "de | Plant-typical grading:"},
    {"brenlo pages", "de | Range:"},
    {"brenlo pages", "de | Sampling"},
    {"brenlo pages", "de | Sampling date:"},
    {"brenlo pages", "de | Sampling period:"},
    {"brenlo pages", "de | Sieving"},
    {"brenlo pages", "de | Standard deviation:"},
    {"brenlo pages", "de | Statistics created on:"},
    {"brenlo pages", "de | Target values:"},
    {"brenlo pages", "de | Test no."},
    {"brenlo pages", "de | Test type:"},
    {"brenlo pages", "de | Tests in all [number]:"},
    {"brenlo pages", "de | [wt.-%]"},
    {"brenlo pages", "de | date"},
    {"brenlo pages", "de | ments"},
    {"brenlo pages", "de | require-"},
    {"brenlo pages", "de | yes"},
    {"brenlo pages", "en | 10% Quantil:"},
    {"brenlo pages", "en | 5% Quantil:"},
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
