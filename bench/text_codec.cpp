// The text boundary of every data file: decoding cp1252 to UTF-8 and splitting the lines of a
// large file, against a plain memcpy of the same bytes.
#include "common/platform/Cp1252.h"
#include "common/platform/FileIo.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

namespace {

// About 16 MB of store-like lines: mostly ASCII with umlauts, the euro sign and CRLF ends.
const std::string& LargeFile()
{
    static const std::string bytes = [] {
        const std::string line = "05~Kieswerk Rheinau, Gr\xFC\x62"
                                 "enstra\xDF"
                                 "e 12; Preis 4,50 \x80; K\xF6rnung 0/32\r\n";
        std::string all;
        all.reserve(16u << 20);
        while (all.size() < (16u << 20))
            all += line;
        return all;
    }();
    return bytes;
}

void Memcpy(benchmark::State& state)
{
    const std::string& in = LargeFile();
    std::string out(in.size(), '\0');
    for (auto _ : state) {
        std::memcpy(out.data(), in.data(), in.size());
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * in.size()));
}

void DecodeCp1252(benchmark::State& state)
{
    const std::string& in = LargeFile();
    for (auto _ : state) {
        std::string utf8 = Cp1252::ToUtf8(in);
        benchmark::DoNotOptimize(utf8.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * in.size()));
}

void SplitLines(benchmark::State& state)
{
    const std::string& in = LargeFile();
    for (auto _ : state) {
        std::vector<std::string> lines = FileIo::SplitLines(in);
        benchmark::DoNotOptimize(lines.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * in.size()));
}

void DecodeAndSplit(benchmark::State& state)
{
    const std::string& in = LargeFile();
    for (auto _ : state) {
        std::vector<std::string> lines = FileIo::SplitLines(Cp1252::ToUtf8(in));
        benchmark::DoNotOptimize(lines.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * in.size()));
}

} // namespace

BENCHMARK(Memcpy)->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeCp1252)->Unit(benchmark::kMillisecond);
BENCHMARK(SplitLines)->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeAndSplit)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
