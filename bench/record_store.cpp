// Record store figures: for stores of 5,000, 20,000 and 80,000 records, each beside its limit
// measured in the same run: load-and-validate against mapping the file and scanning every
// byte once (and against a plain read into new memory), save against writing and fsync-ing
// the same bytes, and the memory of the loaded store (peak, and kept after loading) against
// the file's size.
//
//   record_store [folder]          all sizes (folder: where the stores are written)
//
// Loading, scanning and plain reading are timed in fresh processes, as a program loads its
// store once at start-up: memory is then new to the process and has to be paged in.
//   record_store --load <folder>   (internal) loads the store: seconds, peak and kept memory, records
//   record_store --scan <file>     (internal) maps the file and reads every byte: seconds
//   record_store --read <file>     (internal) reads the file: seconds
// The same figures taken again inside one process follow, for comparison.
#include "tests/support/SampleRecords.h"
#include "trelmo/records/RecordStore.h"
#include "trelmo/records/Versuch.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <sys/mman.h>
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

template <typename F>
double Median(int runs, F&& f)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        f();
        times.push_back(Seconds(start));
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// kB of a line of /proc/self/status ("VmHWM:", "VmRSS:").
long StatusKb(const char* key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(key, 0) == 0)
            return std::strtol(line.c_str() + std::strlen(key), nullptr, 10);
    }
    return -1;
}

void PlainRead(const fs::path& file)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st
    {
    };
    ::fstat(fd, &st);
    std::unique_ptr<char[]> buffer(new char[static_cast<size_t>(st.st_size) + 1]);
    size_t got = 0;
    while (got < static_cast<size_t>(st.st_size)) {
        const ssize_t n = ::read(fd, buffer.get() + got, static_cast<size_t>(st.st_size) - got);
        if (n <= 0)
            break;
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    volatile char sink = buffer[got / 2];
    (void)sink;
}

// Maps the file and reads every byte once: how fast any reader of it can be.
void MappedScan(const fs::path& file)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st
    {
    };
    ::fstat(fd, &st);
    const size_t size = static_cast<size_t>(st.st_size);
    void* map = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);
    if (map == MAP_FAILED)
        return;
    const unsigned char* bytes = static_cast<const unsigned char*>(map);
    std::uint64_t sum = 0;
    for (size_t i = 0; i < size; ++i)
        sum += bytes[i];
    ::munmap(map, size);
    volatile std::uint64_t sink = sum;
    (void)sink;
}

void PlainWrite(const fs::path& file, const std::string& bytes)
{
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0)
            break;
        done += static_cast<size_t>(n);
    }
    ::fsync(fd);
    ::close(fd);
}

int LoadMode(const fs::path& folder)
{
    const long before = StatusKb("VmRSS:");
    const auto start = Clock::now();
    std::vector<CVersuch> records;
    if (!LoadTestDatabase(records, folder))
        return 1;
    const double seconds = Seconds(start);
    const long peak = StatusKb("VmHWM:");
    const long kept = StatusKb("VmRSS:");
    std::printf("%.6f %ld %ld %zu\n", seconds, peak - before, kept - before, records.size());
    return 0;
}

int ScanMode(const fs::path& file)
{
    const auto start = Clock::now();
    MappedScan(file);
    std::printf("%.6f\n", Seconds(start));
    return 0;
}

int ReadMode(const fs::path& file)
{
    const auto start = Clock::now();
    PlainRead(file);
    std::printf("%.6f\n", Seconds(start));
    return 0;
}

// Runs this program in a mode and returns what it printed.
std::string RunSelf(const std::string& self, const char* mode, const fs::path& path)
{
    int out[2];
    if (::pipe(out) != 0)
        return std::string();
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(out[1], 1);
        ::close(out[0]);
        ::execl(self.c_str(), self.c_str(), mode, path.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    std::string text;
    char buffer[256];
    ssize_t n;
    while ((n = ::read(out[0], buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<size_t>(n));
    ::close(out[0]);
    ::waitpid(child, nullptr, 0);
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--load") == 0)
        return LoadMode(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "--read") == 0)
        return ReadMode(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "--scan") == 0)
        return ScanMode(argv[2]);

    const fs::path root =
        argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path() / ("qalo-bench-" + std::to_string(::getpid()));
    const char* self = "/proc/self/exe";
    std::string selfPath = fs::read_symlink(self).string();

    std::printf("%8s %7s | %7s %7s %5s %7s | %7s %7s %5s | %8s %5s %8s %5s\n", "records", "MB", "load s", "scan s", "x",
                "read s", "save s", "write s", "x", "peak MB", "x", "kept MB", "x");
    double loadTimes[3] = {};
    double warmRead[3] = {};
    double warmLoad[3] = {};
    double saveTimes[3] = {};
    const int sizes[] = {5000, 20000, 80000};
    for (int s = 0; s < 3; ++s) {
        const int count = sizes[s];
        const fs::path folder = root / std::to_string(count);
        fs::create_directories(folder);
        std::vector<CVersuch> records = sample_records::MakeRecords(count, 42);
        if (!SaveTestDatabase(records, folder)) {
            std::fprintf(stderr, "cannot save to %s\n", folder.c_str());
            return 1;
        }
        const fs::path file = folder / "data.db";
        const double megabytes = static_cast<double>(fs::file_size(file)) / 1e6;

        const int runs = count >= 80000 ? 5 : 7;
        std::vector<double> reads;
        std::vector<double> scans;
        std::vector<double> loads;
        long peakKb = 0;
        long keptKb = 0;
        for (int run = 0; run < runs; ++run) {
            reads.push_back(std::strtod(RunSelf(selfPath, "--read", file).c_str(), nullptr));
            scans.push_back(std::strtod(RunSelf(selfPath, "--scan", file).c_str(), nullptr));
            const std::string loaded = RunSelf(selfPath, "--load", folder);
            char* rest = nullptr;
            loads.push_back(std::strtod(loaded.c_str(), &rest));
            peakKb = std::max(peakKb, std::strtol(rest, &rest, 10));
            keptKb = std::max(keptKb, std::strtol(rest, nullptr, 10));
        }
        auto median = [](std::vector<double>& v) {
            std::sort(v.begin(), v.end());
            return v[v.size() / 2];
        };
        const double read = median(reads);
        const double scan = median(scans);
        const double load = median(loads);
        // The same in this process, where memory freed by the previous run is reused.
        warmRead[s] = Median(runs, [&] { PlainRead(file); });
        warmLoad[s] = Median(runs, [&] {
            std::vector<CVersuch> loaded;
            LoadTestDatabase(loaded, folder);
        });
        const std::string bytes = CRecordStore::Format(CRecordStore::Refs(records));
        const double write = Median(runs, [&] { PlainWrite(folder / "plain.db", bytes); });
        const double save = Median(runs, [&] { SaveTestDatabase(records, folder); });
        fs::remove(folder / "plain.db");
        const double peakMb = static_cast<double>(peakKb) * 1024 / 1e6;
        const double keptMb = static_cast<double>(keptKb) * 1024 / 1e6;
        loadTimes[s] = load;
        saveTimes[s] = save;
        std::printf("%8d %7.1f | %7.3f %7.3f %5.2f %7.3f | %7.3f %7.3f %5.2f | %8.1f %5.2f %8.1f %5.2f\n", count,
                    megabytes, load, scan, load / scan, read, save, write, save / write, peakMb, peakMb / megabytes,
                    keptMb, keptMb / megabytes);
        std::fflush(stdout);
    }
    std::printf("aims: load within 2 x scan, save within 2.5 x write, memory within 1.3 x file\n");
    std::printf("growth 20,000 -> 80,000 records: load x%.2f, save x%.2f (linear: x4, aim at most x4.2)\n",
                loadTimes[2] / loadTimes[1], saveTimes[2] / saveTimes[1]);
    std::printf("\nload and plain read repeated in one process (memory already paged in):\n");
    for (int s = 0; s < 3; ++s)
        std::printf("%8d records: load %.3f s, read %.4f s, ratio %.1f\n", sizes[s], warmLoad[s], warmRead[s],
                    warmLoad[s] / warmRead[s]);
    if (argc <= 1)
        fs::remove_all(root);
    return 0;
}
