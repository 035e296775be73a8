// Start-up figures of the main program: for an empty store (the program's own base) and stores
// of 1,000, 20,000 and 80,000 records, the time from process start to the filled main window
// beside its limit, mapping the same store and scanning every byte once, and the peak
// resident memory of the run beside the base plus the store's file size; then, in this
// process, sorting the 80,000-record list by column and scrolling it.
//
//   startup [folder]      (folder: where the installations are made; default a temporary one)
//
// Each run starts the real program offscreen on a copy of the sample data folder whose store
// is replaced by generated records. The program is asked to close itself as soon as its main
// window is shown and reports that on standard error, which ends the timing.
#include "common/QaloApp.h"
#include "tests/support/SampleRecords.h"
#include "trelmo/records/RecordStore.h"
#include "trelmo/shell/MainProgramState.h"
#include "trelmo/shell/QaloDoc.h"
#include "trelmo/ui/ExListCtrl.h"
#include "trelmo/ui/Form1View.h"
#include "trelmo/ui/MainFrame.h"
#include "trelmo/ui/RecordTableModel.h"

#include <QApplication>
#include <QScrollBar>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// A program folder with the program and a data folder holding count generated records.
fs::path MakeInstallation(const fs::path& root, int count)
{
    const fs::path bin = root / std::to_string(count) / "bin";
    fs::remove_all(bin.parent_path());
    fs::create_directories(bin);
    std::error_code ec;
    fs::create_hard_link(QALO_TRELMO, bin / "trelmo", ec);
    if (ec)
        fs::copy_file(QALO_TRELMO, bin / "trelmo");
    fs::copy(QALO_SAMPLE_DATA, bin / "data", fs::copy_options::recursive);
    // The records are made in a child: a forked program starts with its parent's resident
    // memory counted as its own peak, so this process stays small for the runs it starts.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(SaveTestDatabase(sample_records::MakeRecords(count, 7), bin / "data") ? 0 : 1);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "cannot write the store in %s\n", (bin / "data").c_str());
        std::exit(1);
    }
    for (const char* folder : {"run", "config"}) {
        fs::create_directories(bin.parent_path() / folder);
        fs::permissions(bin.parent_path() / folder, fs::perms::owner_all);
    }
    return bin / "trelmo";
}

// Maps the file and reads every byte once; in a fresh child, as the program meets its store.
double MappedScanSeconds(const fs::path& file)
{
    int out[2];
    if (::pipe(out) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        const auto start = Clock::now();
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat st
        {
        };
        ::fstat(fd, &st);
        const size_t size = static_cast<size_t>(st.st_size);
        void* map = size ? ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0) : nullptr;
        std::uint64_t sum = 0;
        if (map && map != MAP_FAILED) {
            for (size_t i = 0; i < size; ++i)
                sum += static_cast<const unsigned char*>(map)[i];
        }
        const double seconds = Seconds(start) + static_cast<double>(sum & 1) * 1e-12;
        (void)!::write(out[1], &seconds, sizeof seconds);
        ::_exit(0);
    }
    ::close(out[1]);
    double seconds = -1;
    (void)!::read(out[0], &seconds, sizeof seconds);
    ::close(out[0]);
    ::waitpid(child, nullptr, 0);
    return seconds;
}

struct RunFigures
{
    double seconds = -1; // to the shown main window; negative when it never showed
    long peakKb = 0;
};

RunFigures RunOnce(const fs::path& program)
{
    int err[2];
    if (::pipe(err) != 0)
        return {};
    const fs::path home = program.parent_path().parent_path();
    const auto start = Clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(err[1], 2);
        ::close(err[0]);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::setenv("QALO_AUTOCLOSE_MS", "0", 1);
        ::setenv("XDG_RUNTIME_DIR", (home / "run").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
        ::setenv("DISPLAY", ":qalo-bench", 1);
        ::unsetenv("WAYLAND_DISPLAY");
        ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(err[1]);
    RunFigures figures;
    std::string text;
    char buffer[512];
    ssize_t n;
    while ((n = ::read(err[0], buffer, sizeof buffer)) > 0) {
        text.append(buffer, static_cast<size_t>(n));
        if (figures.seconds < 0 && text.find("closing the main window") != std::string::npos)
            figures.seconds = Seconds(start);
    }
    ::close(err[0]);
    int status = 0;
    struct rusage usage
    {
    };
    ::wait4(child, &status, 0, &usage);
    figures.peakKb = usage.ru_maxrss;
    if (figures.seconds < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        std::fprintf(stderr, "the program did not show its window or failed:\n%s\n", text.c_str());
    return figures;
}

// Sorting and scrolling the list of a large store, timed in this process on the real window.
void ListFigures(const fs::path& root, int count, int argc, char** argv)
{
    const fs::path data = MakeInstallation(root, count).parent_path() / "data";
    ::setenv("XDG_CONFIG_HOME", (data.parent_path().parent_path() / "config").c_str(), 1);
    if (!std::getenv("QT_QPA_PLATFORM"))
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    CQaloApp app;
    app.Settings.DataFolder = data.string();
    app.Settings.SettingsFile = (data / "qalo.ini").string();
    QApplication qt(argc, argv);

    CQaloDoc doc;
    auto start = Clock::now();
    if (!doc.OnNewDocument(data, MainState())) {
        std::fprintf(stderr, "cannot load %s\n", data.c_str());
        return;
    }
    CMainFrame frame(doc, data);
    frame.Create();
    frame.resize(1400, 860);
    frame.show();
    QApplication::processEvents();
    std::printf("\n%d records in this process: load and fill %.3f s\n", count, Seconds(start));

    CForm1View& view = *frame.View();
    const int columns[] = {0, 3, 5, 8, 12, 0};
    double slowest = 0;
    for (const int column : columns) {
        start = Clock::now();
        view.OnColumnClick(column);
        view.List()->viewport()->repaint();
        slowest = std::max(slowest, Seconds(start));
    }
    std::printf("sort by a column click and redraw: slowest of %zu %.3f s\n", std::size(columns), slowest);

    QScrollBar* bar = view.List()->verticalScrollBar();
    std::mt19937 rng(3);
    double slowestFrame = 0;
    double total = 0;
    const int frames = 200;
    for (int i = 0; i < frames; ++i) {
        // Half the steps are page steps, half jumps anywhere in the list.
        const int value = i % 2 == 0 ? std::min(bar->maximum(), bar->value() + bar->pageStep())
                                     : static_cast<int>(rng() % static_cast<unsigned>(bar->maximum() + 1));
        start = Clock::now();
        bar->setValue(value);
        view.List()->viewport()->repaint();
        const double seconds = Seconds(start);
        total += seconds;
        slowestFrame = std::max(slowestFrame, seconds);
    }
    std::printf("scrolling, %d steps with a redraw each: mean %.2f ms, slowest %.2f ms\n", frames, total / frames * 1e3,
                slowestFrame * 1e3);
    frame.close();
}

} // namespace

int main(int argc, char** argv)
{
    const bool keep = argc > 1;
    const fs::path root =
        keep ? fs::path(argv[1]) : fs::temp_directory_path() / ("qalo-startup-" + std::to_string(::getpid()));

    std::printf("%8s %7s | %8s %8s %9s %7s | %8s %6s\n", "records", "MB", "first s", "median s", "slowest s", "scan s",
                "peak MB", "x file");
    const int sizes[] = {0, 1000, 20000, 80000};
    constexpr int kSizes = 4;
    double medians[kSizes] = {};
    long peaks[kSizes] = {};
    for (int s = 0; s < kSizes; ++s) {
        const fs::path program = MakeInstallation(root, sizes[s]);
        const fs::path store = program.parent_path() / "data" / "data.db";
        const double megabytes = static_cast<double>(fs::file_size(store)) / 1e6;
        std::vector<double> times;
        std::vector<double> scans;
        long peakKb = 0;
        // The first start of a day also takes the daily backup; it is shown on its own.
        for (int run = 0; run < 5; ++run) {
            const RunFigures figures = RunOnce(program);
            if (figures.seconds < 0)
                return 1;
            times.push_back(figures.seconds);
            peakKb = std::max(peakKb, figures.peakKb);
            scans.push_back(MappedScanSeconds(store));
        }
        const double first = times.front();
        std::sort(times.begin(), times.end());
        std::sort(scans.begin(), scans.end());
        medians[s] = times[times.size() / 2];
        peaks[s] = peakKb;
        const double peakMb = static_cast<double>(peakKb) * 1024 / 1e6;
        const double baseMb = static_cast<double>(peaks[0]) * 1024 / 1e6;
        if (sizes[s] == 0)
            std::printf("%8s %7.1f | %8.3f %8.3f %9.3f %7.3f | %8.1f %6s\n", "0 (base)", megabytes, first, medians[s],
                        times.back(), scans[scans.size() / 2], peakMb, "");
        else
            std::printf("%8d %7.1f | %8.3f %8.3f %9.3f %7.3f | %8.1f %6.2f\n", sizes[s], megabytes, first, medians[s],
                        times.back(), scans[scans.size() / 2], peakMb, (peakMb - baseMb) / megabytes);
        std::fflush(stdout);
    }
    std::printf("x file: peak memory above the base, against the store's size\n");
    std::printf("aims: 20,000 records within 0.2 s and 80,000 within 0.5 s, first start included; "
                "x file at most 1.6\n");
    std::printf("growth 20,000 -> 80,000 records: time x%.2f, memory above the base x%.2f (linear: x4)\n",
                medians[3] / medians[2],
                static_cast<double>(peaks[3] - peaks[0]) / static_cast<double>(peaks[2] - peaks[0]));
    std::fflush(stdout);

    ListFigures(root, 80000, argc, argv);
    if (!keep)
        fs::remove_all(root);
    return 0;
}
