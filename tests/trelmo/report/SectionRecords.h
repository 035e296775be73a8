#pragma once

// Records whose test parts are filled as the editors store them, for the report sections.

#include "trelmo/records/Versuch.h"

#include <string>

namespace sectionrecords {

inline void SetParts(CVersuch& r, int field, std::initializer_list<std::pair<int, std::string>> parts)
{
    for (const auto& [part, value] : parts)
        r.SetFieldPart(field, part, value);
}

// New railway ballast (recycled with recycled = true), graded and with every test of page Y.
inline CVersuch BallastRecord(bool recycled = false)
{
    CVersuch r;
    r.SetFieldRaw(Fld::MaterialLine,
                  std::string(";;Gleisschotter 31,5/63;;;;;;")
                      + (recycled ? "[SDM-DBDBDB-GSRC-0002]" : "[SDM-DBDBDB-GS-0001]"));
    SetParts(r, Fld::Basic,
             {{Basic::TestNumber, "GS-2024-017"},
              {Basic::InspectionKind, "1"},
              {Basic::TestDate, "20240315"},
              {Basic::TestedBy, "M. Keller"},
              {Basic::SamplingDate, "202403141030"},
              {Basic::SampledBy, "J. Brandt"},
              {Basic::Plant, "Steinbruch Hartfels"},
              {Basic::Operator, "Hartfels Schotterwerke GmbH"},
              {BallastBasic::ReportNumber, "17"},
              {BallastBasic::Year, "2024"},
              {BallastBasic::PlaceText, "Werk"},
              {BallastBasic::CleaningText, "ohne Reinigung"},
              {BallastBasic::LoadingText, "Radlader"},
              {BallastBasic::StockpileText, "Halde 3"},
              {BallastBasic::Weather, "trocken, 12 °C"},
              {BallastBasic::BlastPile, "S-112"},
              {BallastBasic::PrintOption, "0"}});
    SetParts(r, Fld::MaterialTexts, {{Marks::Designation, "Gleisschotter 31,5/63"}, {Marks::Standard, "DBS 918 061"}});
    SetParts(r, Fld::GradingResults,
             {{Grading::Passings, "100.0;97.1;70.2;20.3;3.4;0.4;0.0"},
              {Grading::SieveLabels, "80.0;63.0;50.0;40.0;31.5;22.4;0"},
              {Grading::Masses, "0.0;1236.5;11230.0;20800.4;7034.2;1249.7;150.2"},
              {Grading::Percentages, "0.0;2.9;26.9;49.9;16.9;3.0;0.4"},
              {Grading::PassingTexts, "100.0;97.1;70.2;20.3;3.4;0.4;-"},
              {Grading::SampleMass, "41701.0"},
              {Grading::PercentSum, "100.0"},
              {Grading::MassSum, "41701.0"}});
    r.SetFieldPart(Fld::ShapeSettings, 0,
                   "{Durchgang: @80@100.0@>= 100@2@}{@63@97.1@>= 95@2@}{@50@70.2@65-99@2@}{@40@20.3@30-65@1@}"
                   "{@31.5@3.4@<= 25@2@}{@22.4@0.4@<= 3@2@}{Anteil: @31.5-50@50.0@>= 50@2@}");
    r.SetFieldRaw(Fld::TestParts,
                  "[VA_GRUND:1][VA_SIEBL:9][VA_GS_KORNFORM:8][VA_GS_PLATTIGKEIT:9][VA_GS_REINHEIT:8]"
                  "[VA_GS_WASSER:8][VA_GS_KRISTALL:8][VA_GS_LAENGER100:8]");
    SetParts(r, Fld::ParticleShape,
             {{1, "4.6"},
              {3, "<= 20"},
              {4, "1"},
              {11, "12040.0"},
              {12, "9810.0"},
              {13, "590.0"},
              {14, "420.0"},
              {16, "21850.0"},
              {17, "1010.0"}});
    SetParts(r, Fld::Flakiness,
             {{1, "23.1"},
              {3, "<= 20"},
              {4, "2"},
              {11, "11990.0"},
              {12, "9740.0"},
              {13, "2870.0"},
              {14, "2150.0"},
              {16, "21730.0"},
              {17, "5020.0"}});
    SetParts(r, Fld::Over100mm, {{0, "0.8"}, {2, "<= 4"}, {3, "1"}, {10, "352.0"}});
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
              {25, "Lehmklumpen"},
              {26, "24.7"},
              {27, "0.06"}});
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
    SetParts(r, Fld::Water, {{2, "<= 0,5"}, {4, "0.31"}, {5, "1"}});
    for (int i = 0; i < 12; ++i)
        r.SetFieldPart(Fld::Water, 10 + i,
                       std::to_string(i + 1) + "@" + std::to_string(812 + 7 * i) + ".40@" + std::to_string(814 + 7 * i)
                           + ".90@2.50@0.3" + std::to_string(i % 10) + "@1@" + (i == 4 ? "Riss" : ""));
    SetParts(r, Fld::Environment, {{0, "1"}, {1, "1"}, {2, "0"}, {3, "0"}, {6, "8.2"}, {7, "412"}});
    return r;
}

} // namespace sectionrecords
