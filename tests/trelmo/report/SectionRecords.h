#pragma once

// Records whose test parts are filled as the editors store them, for the report sections.

#include "tests/trelmo/report/BallastTestParts.h"
#include "trelmo/records/Versuch.h"

#include <string>

namespace sectionrecords {

using sample_ballast::SetParts;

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
    sample_ballast::FillBallastTests(r);
    // The third purity slot moved to the sixth, so that the empty slots between show; the water
    // absorption with a comma in its limit, a value of its own and a remark on the fifth stone.
    SetParts(r, Fld::BallastPurity, {{16, ""}, {17, ""}, {18, ""}, {25, "Lehmklumpen"}, {26, "24.7"}, {27, "0.06"}});
    SetParts(r, Fld::Environment, {{0, "1"}, {1, "1"}, {2, "0"}, {3, "0"}, {6, "8.2"}, {7, "412"}});
    return r;
}

} // namespace sectionrecords
