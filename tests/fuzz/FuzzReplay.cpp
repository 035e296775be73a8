// Replays the kept inputs of every fuzz target as one test per target.
#include "tests/fuzz/FuzzTarget.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// A function-local static is built on first use, so targets can register from other source files
// whatever order their static initialisers run in.
std::map<std::string, FuzzEntry>& Targets()
{
    static std::map<std::string, FuzzEntry> targets;
    return targets;
}

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One test per target. The entry's return value is ignored: a target reports a broken rule by
// ending the process, which also stops the tests after it.
class ReplayTest : public ::testing::Test
{
public:
    ReplayTest(std::string name, FuzzEntry entry) : m_name(std::move(name)), m_entry(entry) { }

    void TestBody() override
    {
        const std::filesystem::path folder = std::filesystem::path(QALO_TEST_DATA) / "fuzz" / m_name;
        int replayed = 0;
        if (std::filesystem::is_directory(folder)) {
            for (const auto& entry : std::filesystem::directory_iterator(folder)) {
                if (!entry.is_regular_file())
                    continue;
                SCOPED_TRACE(entry.path().filename().string());
                std::vector<std::uint8_t> bytes = ReadBytes(entry.path());
                m_entry(bytes.data(), bytes.size());
                ++replayed;
            }
        }
        // A few hundred seeded random mutations of the kept inputs as well, so the replay
        // also walks near them without a fuzzer at hand.
        std::mt19937 random(12345);
        std::vector<std::vector<std::uint8_t>> seeds;
        if (std::filesystem::is_directory(folder))
            for (const auto& entry : std::filesystem::directory_iterator(folder))
                if (entry.is_regular_file())
                    seeds.push_back(ReadBytes(entry.path()));
        // An empty seed keeps the modulus below from being zero, and the mutations then grow
        // inputs from nothing.
        if (seeds.empty())
            seeds.push_back({});
        for (int i = 0; i < 300; ++i) {
            std::vector<std::uint8_t> bytes = seeds[random() % seeds.size()];
            const int edits = 1 + static_cast<int>(random() % 8);
            for (int e = 0; e < edits; ++e) {
                // A non-empty input has a byte overwritten in about two of three edits, and is
                // otherwise cut shorter or extended by one byte with equal chance. Cutting can
                // reach length zero, after which the next edit can only append.
                if (!bytes.empty() && random() % 3 != 0)
                    bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
                else if (!bytes.empty() && random() % 2 == 0)
                    bytes.resize(random() % bytes.size());
                else
                    bytes.push_back(static_cast<std::uint8_t>(random()));
            }
            m_entry(bytes.data(), bytes.size());
        }
        // Checked last, so a target without kept inputs still gets its 300 mutated runs before the
        // test fails.
        EXPECT_GT(replayed, 0) << "no kept inputs under " << folder;
    }

private:
    std::string m_name;
    FuzzEntry m_entry;
};

} // namespace

// Returns a value only so that a static variable's initialiser can make the call. A second target
// of the same name would replace the first.
bool RegisterFuzzTarget(const char* name, FuzzEntry entry)
{
    Targets()[name] = entry;
    return true;
}

// The targets registered themselves during static initialisation; each becomes a test.
class FuzzReplayRegistry
{
public:
    static void RegisterAll()
    {
        for (const auto& [name, entry] : Targets()) {
            // Plain copies, since lambdas cannot capture structured bindings before C++20; the
            // factory keeps its own copy until the test is created.
            const std::string testName = name;
            const FuzzEntry fn = entry;
            ::testing::RegisterTest("FuzzReplay", testName.c_str(), nullptr, nullptr, __FILE__, __LINE__,
                                    [testName, fn]() -> ::testing::Test* { return new ReplayTest(testName, fn); });
        }
    }
};

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Has to come before RUN_ALL_TESTS, because GoogleTest does not accept new tests once the run
    // has begun.
    FuzzReplayRegistry::RegisterAll();
    return RUN_ALL_TESTS();
}
