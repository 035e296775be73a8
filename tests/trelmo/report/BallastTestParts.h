/*
 * Fills a record with one fixed set of ballast results, so that printed texts can be compared
 * literally. FillBallastTests passes each field through SetParts and builds the stones of the
 * water test in a loop. Totals and percentages are literals, so whoever changes a mass must also
 * change the parts that depend on it.
 */
#pragma once

// The railway-ballast tests of a record with fixed parts in the layout their editors store,
// for the report tests that print them.
#include "trelmo/records/RecordFields.h"
#include "trelmo/records/Versuch.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace sample_ballast {

inline void SetParts(CVersuch& r, int field, std::initializer_list<std::pair<int, std::string>> parts)
{
    for (const auto& [part, value] : parts)
        r.SetFieldPart(field, part, value);
}

// Particle shape and flakiness with their sample masses, grains longer than 100 mm, purity,
// crystallisation (three rounds) and the water absorption of twelve stones.
inline void FillBallastTests(CVersuch& r)
{
    // Parts 16 and 17 are sums: 12040.0 + 9810.0 = 21850.0 and 590.0 + 420.0 = 1010.0. Their ratio
    // gives the 4.6 in part 1.
    SetParts(r, Fld::ParticleShape,
             {{0, "2"},
              {1, "4.6"},
              {2, "20_LE"},
              {3, "<= 20.0"},
              {4, "1"},
              {11, "12040.0"},
              {12, "9810.0"},
              {13, "590.0"},
              {14, "420.0"},
              {16, "21850.0"},
              {17, "1010.0"}});
    // Here 5020.0 / 21730.0 gives 23.1, above the limit of 20.0.
    SetParts(r, Fld::Flakiness,
             {{0, "2"},
              {1, "23.1"},
              {2, "20_LE"},
              {3, "<= 20.0"},
              {4, "2"},
              {11, "11990.0"},
              {12, "9740.0"},
              {13, "2870.0"},
              {14, "2150.0"},
              {16, "21730.0"},
              {17, "5020.0"}});
    SetParts(r, Fld::Over100mm, {{0, "0.8"}, {2, "<= 4.0"}, {3, "1"}, {10, "352.0"}});
    // Parts 1 and 2 total the three named groups: 12.4 + 3.1 + 24.7 = 40.2 and 0.03 + 0.01 + 0.06
    // = 0.10.
    SetParts(r, Fld::BallastPurity,
             {{0, "1"},
              {1, "40.2"},
              {2, "0.10"},
              {10, "Holz"},
              {11, "12.4"},
              {12, "0.03"},
              {13, "Kunststoff"},
              {14, "3.1"},
              {15, "0.01"},
              {16, "Lehmklumpen"},
              {17, "24.7"},
              {18, "0.06"}});
    // The third round adds up the first two, such as 19.1 + 23.2 = 42.3, and 42.3 / 4013.5 gives
    // 1.05 percent.
    SetParts(r, Fld::FlowOrCrystal,
             {{2, "Magnesiumsulfat"},
              {3, "2003.1"},
              {4, "1984.0"},
              {5, "19.1"},
              {6, "0.95"},
              {7, "1"},
              {8, "2010.4"},
              {9, "1987.2"},
              {10, "23.2"},
              {11, "1.15"},
              {12, "1"},
              {13, "4013.5"},
              {14, "3971.2"},
              {15, "42.3"},
              {16, "1.05"},
              {17, "1"}});
    SetParts(r, Fld::Water, {{1, "0,5_LE"}, {2, "<= 0.5"}, {4, "0.34"}, {5, "1"}});
    for (int i = 0; i < 12; ++i)
        r.SetFieldPart(Fld::Water, 10 + i,
                       std::to_string(i + 1) + "@" + std::to_string(812 + 37 * i) + ".40@"
                           + std::to_string(815 + 37 * i) + ".20@2.80@0." + std::to_string(30 + i % 7) + "@1@"
                           + (i == 4 ? "Haarriss" : ""));
}

} // namespace sample_ballast
