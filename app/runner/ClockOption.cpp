#include "app/runner/ClockOption.h"

#include <chrono>
#include <cstdio>

#include "app/core/QLDateTime.h"
#include "engine/core/Time.h"

namespace TB::QL {

bool ClockOption::TryParse(const std::string& text, int& secondsOfDay, std::string& error) {
    int hours = -1;
    int minutes = -1;
    int seconds = 0;
    char extra = 0;
    const int read = std::sscanf(text.c_str(), "%d:%d:%d%c", &hours, &minutes, &seconds, &extra);
    if ((read != 2 && read != 3) || hours < 0 || hours > 23 || minutes < 0 || minutes > 59 || seconds < 0 || seconds > 59) {
        error = "'" + text + "' is not a time of day HH:MM or HH:MM:SS";
        return false;
    }
    secondsOfDay = hours * 3600 + minutes * 60 + seconds;
    return true;
}

void ClockOption::Apply(int secondsOfDay) {
    using namespace std::chrono;
    const UtcDateTime nowUtc = floor<milliseconds>(system_clock::now());
    const LocalDateTime nowLocal = QLDateTime::ToLocal(nowUtc);
    const LocalDateTime target = floor<days>(nowLocal) + seconds(secondsOfDay);
    const UtcDateTime start = nowUtc + (target - nowLocal);
    QLDateTime::SetDeviceClock([start] {
        return start + milliseconds(static_cast<int64_t>(engine::Time::realtimeSinceStartupAsDouble() * 1000.0));
    });
}

}  // namespace TB::QL
