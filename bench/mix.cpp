// One slider move of a 20-material mix: balancing, the mixture, the evaluation, the
// characteristic values, and the chart painted into an image. A move must fit into one
// frame (16 ms).
#include "zelk/ZelkSession.h"
#include "zelk/ui/MixChart.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Both benchmarks drive one session, built on first use ahead of their timed loops, so its set-up
// stays out of the figures. A running counter picks the material and its new share, Recompute
// follows, and then either the characteristic values are fetched or the chart widget is rendered.
// Shares left by one benchmark are the starting state of the next.
CZelkSession& Session()
{
    static CZelkSession session = [] {
        CZelkSession s;
        const char* sizes = "63;45;31.5;22.4;16;11.2;8;5.6;4;2;1;0.5;0.25;0.063";
        for (int m = 0; m < 20; ++m) {
            std::string passings;
            for (int k = 0; k < 14; ++k) {
                // Material 0 falls by 5 a sieve, from 100 to 35. From material 3 on the product
                // wraps past 100: 13 * 8 = 104 gives 3, so the value is 97 and the curve climbs
                // again.
                const int value = std::max(0, 100 - (k * (5 + m)) % 101);
                passings += (k ? ";" : "") + std::to_string(value);
            }
            CMaterial material;
            material.FromText("[" + std::to_string(m) + " M|" + sizes + "|" + passings + "]", "[50|1|0]", "10.00|");
            s.Mix().materials.push_back(material);
        }
        s.Mix().tower = sizes;
        std::string rows;
        for (int r = 0; r < 10; ++r)
            rows += (r ? "@" : "") + std::to_string(r + 1) + "|10-90|Zeile||0|1||";
        std::string line(99, ';');
        s.SetRequirement("X" + line, "{0}{1}{2}{3}{" + rows + "}{5}{6}");
        s.InitShares();
        return s;
    }();
    return session;
}

void SliderMove(benchmark::State& state)
{
    CZelkSession& session = Session();
    int value = 40;
    for (auto _ : state) {
        // A material comes round every 20 moves with a share 20 higher, modulo 100: material 0
        // gets 40, 60, 80, 0, 20.
        session.MoveShare(value % 20, value % 100);
        session.Recompute();
        benchmark::DoNotOptimize(session.Mixture().Characteristics(1));
        ++value;
    }
}
BENCHMARK(SliderMove)->Unit(benchmark::kMillisecond);

void SliderMoveWithChart(benchmark::State& state)
{
    CZelkSession& session = Session();
    CMixChart chart(session);
    chart.resize(1100, 420);
    QImage image(chart.size(), QImage::Format_ARGB32_Premultiplied);
    int value = 40;
    for (auto _ : state) {
        session.MoveShare(value % 20, value % 100);
        session.Recompute();
        chart.render(&image);
        ++value;
    }
}
BENCHMARK(SliderMoveWithChart)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Qt chooses its platform plugin while the application object is built, so this must come
    // first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
