#pragma once

// A fuzz target is written once and built two ways: with clang and -fsanitize=fuzzer as a
// libFuzzer executable (scripts/fuzz.sh), and in the ordinary test build as a GoogleTest that
// replays the inputs kept under tests/data/fuzz/<name>/.
#include <cstddef>
#include <cstdint>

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
