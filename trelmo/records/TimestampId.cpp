#include "trelmo/records/TimestampId.h"

std::string MakeTimestampId()
{
    return MakeTimestampId(std::time(nullptr));
}

std::string MakeTimestampId(std::time_t time)
{
    std::tm local{};
    localtime_r(&time, &local);
    char buffer[32];
    const size_t n = std::strftime(buffer, sizeof buffer, "%y%m%d%H%M%S", &local);
    return std::string(buffer, n);
}

std::string MakeUniqueTimestampId(const std::string& prefix, const std::string& suffix,
                                  const std::function<bool(const std::string&)>& taken, std::time_t now)
{
    // Seconds that map to the same stamp (a clock set back by daylight saving) simply count
    // as taken; a day's worth of seconds is far more than any caller makes at once.
    for (std::time_t t = now; t < now + 86400; ++t) {
        std::string id = prefix + MakeTimestampId(t) + suffix;
        if (!taken || !taken(id))
            return id;
    }
    return prefix + MakeTimestampId(now) + suffix;
}
