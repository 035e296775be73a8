#pragma once

// The product version of every program of the suite: the project version of CMakeLists.txt,
// handed to the code by the build, so that windows, reports and data sheets all follow it.
#ifndef QALO_VERSION
#error "QALO_VERSION is set by the build from the project version of CMakeLists.txt"
#endif

inline constexpr const char* kProductVersion = QALO_VERSION;
