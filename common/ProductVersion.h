#pragma once

// The product version of every program of the suite, set by the build.
#ifndef QALO_VERSION
#define QALO_VERSION "3.6.67"
#endif

inline constexpr const char* kProductVersion = QALO_VERSION;
