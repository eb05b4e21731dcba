/*
 * Parses a time of day and shifts the app's clock to it. TryParse yields seconds since midnight,
 * which Apply turns into a UTC start and a clock function that adds the engine's running time.
 */
#include "app/runner/ClockOption.h"

#include <chrono>
#include <string>

#include "app/core/QLDateTime.h"
#include "engine/core/Time.h"

namespace TB::QL {

bool ClockOption::TryParse(const std::string& text, int& secondsOfDay, std::string& error) {
    // Two or three fields of one or two digits, nothing else: "12:30pm" and "7:5:" are refused.
    int fields[3] = {0, 0, 0};
    int count = 0;
    size_t at = 0;
    bool wellFormed = !text.empty();
    // The bound includes the text's end, so a trailing colon gives one more, empty part, which is
    // refused.
    while (wellFormed && at <= text.size()) {
        const size_t end = text.find(':', at);
        const std::string part = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (count == 3 || part.empty() || part.size() > 2 || part.find_first_not_of("0123456789") != std::string::npos) {
            wellFormed = false;
            break;
        }
        fields[count++] = std::stoi(part);
        if (end == std::string::npos) break;
        at = end + 1;
    }
    if (!wellFormed || count < 2 || fields[0] > 23 || fields[1] > 59 || fields[2] > 59) {
        error = "'" + text + "' is not a time of day HH:MM or HH:MM:SS";
        return false;
    }
    // "7:05" leaves the seconds at 0 and gives 7 * 3600 + 5 * 60 = 25500.
    secondsOfDay = fields[0] * 3600 + fields[1] * 60 + fields[2];
    return true;
}

void ClockOption::Apply(int secondsOfDay) {
    using namespace std::chrono;
    const UtcDateTime nowUtc = floor<milliseconds>(system_clock::now());
    const LocalDateTime nowLocal = QLDateTime::ToLocal(nowUtc);
    const LocalDateTime target = floor<days>(nowLocal) + seconds(secondsOfDay);
    // The local difference is applied to UTC: at 09:00, asking for 12:30 moves the clock 3.5 hours
    // on, and an earlier time moves it back.
    const UtcDateTime start = nowUtc + (target - nowLocal);
    QLDateTime::SetDeviceClock([start] {
        return start + milliseconds(static_cast<int64_t>(engine::Time::realtimeSinceStartupAsDouble() * 1000.0));
    });
}

}  // namespace TB::QL
