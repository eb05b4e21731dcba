#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace TB::QL::Core {

enum class FreezeTimeType : int32_t { Noon = 0, Night = 1 };

// A window of the day, in seconds since local midnight; both ends belong to it.
struct TimeDuration {
    int BeginTime = 0;
    int EndTime = 0;

    bool operator==(const TimeDuration&) const = default;
};

// One rest period as the parents set it, with the windows it makes.
struct FreezeTimeData {
    bool Enable = false;
    std::vector<TimeDuration> SecondDurations;
    int BeginIndex = 0;
    int EndIndex = 0;
};

// Turns the rest-period game settings of the live data into windows of the day. A period whose
// end is on the next day (night) becomes two windows, one up to midnight and one from it. Made on
// first use; empty until refreshed. Main thread only.
class FreezeTimeConfigs {
public:
    static constexpr int OneDaySeconds = 86400;
    static constexpr const char* LogHeader = "FreezeTimeConfigs";

    static FreezeTimeConfigs& Instance();

    // Rebuilds that period from the game settings; any other type is ignored.
    void Refresh(FreezeTimeType type);
    void RefreshAll();
    // The windows of every enabled period, noon first.
    std::vector<TimeDuration> GetEnableDurations() const;
    bool IsEnabled() const;
    // An all-empty record when the period has none.
    FreezeTimeData GetConfigData(FreezeTimeType type) const;

    // The windows a begin and an end time make; none (and an error line) when they make no window.
    static std::vector<TimeDuration> BuildDurations(int begin, int end);

private:
    // Noon before night, as they are listed.
    std::vector<std::pair<FreezeTimeType, FreezeTimeData>> _configDictionary;
};

}  // namespace TB::QL::Core
