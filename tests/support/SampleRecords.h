/*
 * MakeRecords seeds one generator and passes it by reference through MakeRecord to Number and
 * Date, which draw from it in turn. Adding, dropping or moving a draw therefore changes the values
 * after it, in that record and in those that follow. Each field is a text joined with separators
 * and stored through SetFieldRaw. With the same seed, a shorter run gives the first records of a
 * longer one.
 */
#pragma once

// Test records shaped like those of a working laboratory: basic data with dates, names and
// remarks (umlauts and the euro sign included), grading results, a material line and
// material copy, target curves, test list and list texts. Deterministic for a seed.
#include "common/Numbers.h"
#include "trelmo/records/Versuch.h"

#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace sample_records {

inline std::string Number(std::mt19937& rng, double low, double high, int decimals)
{
    std::uniform_real_distribution<double> value(low, high);
    return qnum::FormatFixed(value(rng), decimals);
}

inline std::string Date(std::mt19937& rng)
{
    // Eight digits, year first: years 2015 to 2024, and days only up to 28 so that the date exists
    // in every month, February included.
    char text[16];
    std::snprintf(text, sizeof text, "20%02d%02d%02d", 15 + static_cast<int>(rng() % 10),
                  1 + static_cast<int>(rng() % 12), 1 + static_cast<int>(rng() % 28));
    return text;
}

inline CVersuch MakeRecord(int index, std::mt19937& rng)
{
    static const char* const sieves[] = {"0.063", "0.125", "0.25", "0.5", "1", "2", "4", "8", "16", "31.5", "45", "63"};
    static const char* const customers[] = {"Bauunternehmung Müller & Söhne", "Straßenbau Süd GmbH",
                                            "Tiefbau Öztürk KG", "Gleisbau Nord", "Betonwerk Weiß €-Preis"};
    static const char* const places[] = {"Halde Süd", "Band 3", "Brecher 2, Abwurf", "Lager Ost"};
    CVersuch record;
    char id[64];
    // Two groups of six digits: index 1200005 gives 240012 and 200005, so the id is
    // "12-3-240012200005".
    std::snprintf(id, sizeof id, "12-3-%06d%06d", 240000 + index / 100000, index % 1000000);
    record.SetFieldRaw(Fld::Id, id);

    std::string basic;
    // Drawn once and kept, because the list texts below must name the same customer as the basic
    // data.
    const std::string customer = customers[rng() % 5];
    const std::string created = Date(rng);
    const std::string parts[] = {"12-3-" + std::to_string(10000 + index),
                                 "0",
                                 "1",
                                 "",
                                 "1",
                                 created + "093015",
                                 Date(rng),
                                 "Charge " + std::to_string(rng() % 9000 + 1000),
                                 "Schicht B",
                                 Date(rng),
                                 "",
                                 Date(rng),
                                 places[rng() % 4],
                                 "",
                                 "",
                                 "3",
                                 "12",
                                 "Kieswerk Nord",
                                 "Mustermann Baustoffe GmbH",
                                 "K" + std::to_string(rng() % 40),
                                 customer,
                                 "Probe nach Regen#CRLF#leicht feucht",
                                 "",
                                 "",
                                 "",
                                 ""};
    for (const std::string& part : parts)
        basic += part + "|";
    // The array fills fields 0 to 25; these empty ones are 26 to 45, which makes 46 fields, each
    // closed by a separator. A part added to the array needs one pass less here.
    for (int k = 26; k < 46; ++k)
        basic += "|";
    record.SetFieldRaw(Fld::Basic, basic);
    record.SetFieldRaw(Fld::Unused2, std::to_string(rng() % 3));

    // Pairs of sieve and value, as in "0.063;41.7;0.125;8.2;". Each value is drawn on its own, so
    // they do not rise with the sieve size.
    std::string grading;
    for (const char* sieve : sieves)
        grading += std::string(sieve) + ";" + Number(rng, 0, 100, 1) + ";";
    record.SetFieldRaw(Fld::GradingResults, grading + "|" + Number(rng, 1000, 5000, 1) + "|2|" + Number(rng, 0, 5, 2));
    record.SetFieldRaw(Fld::ShapeSettings, "0|1|0|");
    // Indexes 0, 7, 14 and so on get the other name, in the material line only; the material texts
    // and material record below keep "Kies 2/16 gewaschen".
    const std::string name = index % 7 == 0 ? "Gleisschotter 31,5/63" : "Kies 2/16 gewaschen";
    record.SetFieldRaw(Fld::MaterialLine,
                       "SDM;;" + name + ";;;;;;[SDM-" + std::to_string(4000 + index % 50)
                           + "];;;;;;;;;;;;;;;;;;;#;;#;#;#;#;;#;#;;#;#;;#;#;;#;#;;#;#;;#;#;;#;;#;#;;#;;#;#;;#;#;#;#;#;"
                             "#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#;#");
    // The same twelve sizes as in sieves above, written out again; change both together.
    record.SetFieldRaw(Fld::SieveTower, "0.063;0.125;0.25;0.5;1;2;4;8;16;31.5;45;63|2");
    record.SetFieldRaw(Fld::SievingOptions, "||1|0|0||1");
    record.SetFieldRaw(Fld::SievingData, "||" + Number(rng, 0, 10, 2) + "|" + Number(rng, 0, 1, 3));
    record.SetFieldRaw(Fld::StatValues,
                       Number(rng, 0, 5, 1) + "|" + Number(rng, 0, 5, 1) + "|||||||||" + Number(rng, 0, 50, 0) + "|"
                           + Number(rng, 0, 50, 0) + "|" + Number(rng, 0, 40, 0));
    // Two curves over the same eight sizes. The first never lies above the second: 0 against 3 at
    // 0.063, 100 for both at 31.5.
    record.SetFieldRaw(Fld::TargetCurves,
                       "{0.063;0;-1}{0.25;5;-1}{1;15;-1}{2;25;-1}{4;40;-1}{8;60;-1}{16;90;-1}{31.5;100;-1}|1|U|"
                       "{0.063;3;-1}{0.25;15;-1}{1;35;-1}{2;50;-1}{4;65;-1}{8;85;-1}{16;99;-1}{31.5;100;-1}|1|O");
    // Only every third index gets this field, so tests see records with and without it; these
    // records also take two more draws.
    if (index % 3 == 0)
        record.SetFieldRaw(Fld::ParticleShape, Number(rng, 0, 30, 1) + "|" + Number(rng, 1000, 2000, 1) + "|SI15");
    record.SetFieldRaw(Fld::MaterialTexts,
                       "Kies 2/16 gewaschen|DIN EN 12620|" + Number(rng, 1000, 5000, 1) + "|1|0||||0|");
    record.SetFieldRaw(Fld::MaterialRecord,
                       "{0}{SDM-4011|Kies 2/16 gewaschen|0.063;0.125;0.25;0.5;1;2;4;8;16;31.5|1|2015-03-02 10:11|"
                       "2023-11-20 08:30}{1|0|0}{Gesteinskörnung|DIN EN 12620|Werkseigene Produktionskontrolle|"
                       "|}{0.063_LE_1,5|2_LE_10|16_GE_90|31.5_EQ_100}{[SI15][FI20][MB1]}{G_c85/20|f1,5}");
    record.SetFieldRaw(Fld::SievingResults,
                       Number(rng, 100, 900, 1) + "|" + Number(rng, 100, 900, 1) + "|0|0|Handsiebung|||");
    record.SetFieldRaw(Fld::TestParts, "[VA_SIEBL:1][VA_KORNF:0][VA_WASSERG:1][VA_ORGAN:0][VA_PETRO:0]");
    record.SetFieldRaw(Fld::ListTexts,
                       "12-3-" + std::to_string(10000 + index)
                           + "||Werkseigene Produktionskontrolle|Gesteinskörnung|Kies 2/16 gewaschen|DIN EN 12620|"
                           + customer
                           + "|Charge|Schicht B|2024-05-17|2024-05-10|Halde Süd|Kieswerk Nord|"
                             "Mustermann Baustoffe GmbH|2024-05-17 09:30:15|2024-06-01");
    return record;
}

inline std::vector<CVersuch> MakeRecords(int count, unsigned seed)
{
    std::mt19937 rng(seed);
    std::vector<CVersuch> records;
    records.reserve(static_cast<size_t>(count));
    // The seed moves the index range: seed 3 starts at 300000, so its eighth record has index
    // 300007. Ranges of different seeds stay apart up to 100000 records, but seeds 1000 apart
    // share one.
    for (int i = 0; i < count; ++i)
        records.push_back(MakeRecord(i + static_cast<int>(seed % 1000) * 100000, rng));
    return records;
}

} // namespace sample_records
