#pragma once

#include <ctime>
#include <functional>
#include <string>

// The twelve digits "%y%m%d%H%M%S" of a local time, the stamp in new record and customer IDs.
std::string MakeTimestampId();
std::string MakeTimestampId(std::time_t time);

// prefix + stamp + suffix for the first second from `now` on whose ID is not taken yet, so
// that two IDs made within one second stay apart.
std::string MakeUniqueTimestampId(const std::string& prefix, const std::string& suffix,
                                  const std::function<bool(const std::string&)>& taken,
                                  std::time_t now = std::time(nullptr));
