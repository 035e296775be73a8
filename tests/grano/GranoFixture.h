#pragma once
// The sieve analysis as its form runs it, without windows: a record handed over in a transfer
// file of its own folder, the values page and both sieving pages started on it.
#include "grano/DrySievingModel.h"
#include "grano/GranoSession.h"
#include "grano/ValuesPageModel.h"
#include "grano/WetSievingModel.h"
#include "trelmo/records/SiebTransferFile.h"
#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

// The record's material: its key (field 5, part 8), tower, sieve requirement rows, secondary
// tests and standard (field 18 part 1).
struct GradingMaterial
{
    std::string key = "[SDM-KIES-0001]";
    std::string tower = "16;8;4;2;0.063";
    std::string rows;
    std::string secondary;
    std::string standard;
};

struct GranoRun
{
    GranoSession session;
    ValuesPageModel values{session};
    DrySievingModel dry{session, values};
    WetSievingModel wet{session, values};

    SievingPageModel& ModePage() { return session.IsDrySieving ? static_cast<SievingPageModel&>(dry) : wet; }
    // Types the masses into the mode page's rows from the top and computes.
    void Enter(const std::vector<std::string>& masses)
    {
        SievingPageModel& page = ModePage();
        for (std::size_t i = 0; i < masses.size(); ++i)
            page.Masses[i] = masses[i];
        page.ComputeSieving();
    }
    std::string Part(int field, int part) const { return session.Record().GetFieldPart(field, part); }
};

class GranoFixture : public ::testing::Test
{
protected:
    static CVersuch MakeRecord(const GradingMaterial& material, const std::string& sievingOptions)
    {
        CVersuch record;
        record.SetFieldRaw(0, "20240101120000");
        record.SetFieldRaw(1, "12-3-4711|0");
        record.SetFieldRaw(5, ";;Kies 2/8;;;;;;" + material.key);
        record.SetFieldRaw(6, material.tower + "|2");
        record.SetFieldRaw(7, sievingOptions);
        record.SetFieldRaw(18, "Kies 2/8|" + material.standard);
        record.SetFieldRaw(25,
                           "{0}{" + material.key.substr(1, material.key.size() - 2) + "|Kies 2/8|" + material.tower
                               + "|||}{1||}{||||}{" + material.rows + "}{" + material.secondary + "}{}");
        record.SetFieldRaw(29, "[VA_GRUND:1][VA_SIEBL:0]");
        return record;
    }

    // Hands the record over, reads it and starts the pages as the form does.
    std::unique_ptr<GranoRun> Start(const CVersuch& record, bool writable = true)
    {
        auto run = std::make_unique<GranoRun>();
        std::string message;
        if (!SiebTransferFile::WriteHandOver(m_path, record, writable))
            return nullptr;
        run->session.SetTransferPath(m_path.string());
        if (!run->session.ReadTransferFile(message) || !run->values.Start(message))
            return nullptr;
        run->dry.Start();
        run->wet.Start();
        return run;
    }

    TestFolder m_folder{"grano"};
    const std::filesystem::path m_dir = m_folder.Path();
    const std::filesystem::path m_path = m_dir / SiebTransferFile::FileName;
};
