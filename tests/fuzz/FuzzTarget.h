#pragma once

// A fuzz target is written once and built two ways: with clang and -fsanitize=fuzzer as a
// libFuzzer executable (scripts/fuzz.sh), and in the ordinary test build as a GoogleTest that
// replays the inputs kept under tests/data/fuzz/<name>/.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#ifdef QALO_LIBFUZZER
#define QALO_FUZZ_TARGET(name) extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
#else
using FuzzEntry = int (*)(const std::uint8_t* data, std::size_t size);
bool RegisterFuzzTarget(const char* name, FuzzEntry entry);
#define QALO_FUZZ_TARGET(name)                                                                                         \
    static int name##FuzzOne(const std::uint8_t* data, std::size_t size);                                              \
    [[maybe_unused]] static const bool name##FuzzRegistered = RegisterFuzzTarget(#name, &name##FuzzOne);               \
    static int name##FuzzOne(const std::uint8_t* data, std::size_t size)
#endif

// For readers that take a path: the input's bytes as the file name in a folder of this process,
// which goes when the process ends.
inline std::filesystem::path FuzzInputFile(const std::string& name, const std::uint8_t* data, std::size_t size)
{
    struct Folder
    {
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("qalo-fuzz-" + std::to_string(::getpid()));
        Folder() { std::filesystem::create_directories(path); }
        ~Folder()
        {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    };
    static const Folder folder;
    const std::filesystem::path file = folder.path / name;
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return file;
}
