/*
 * Turns the stored noon and night rest settings into windows of seconds that a clock check can
 * compare with directly. Refresh picks the period's table, looks up both stored indexes in it,
 * lets BuildDurations split what crosses midnight and replaces the period's entry in the shared
 * instance. The getters answer from those entries alone, so a changed setting shows up only after
 * another Refresh. Bad values are logged and leave the period without windows.
 */
#include "app/shell/Limits/FreezeTimeConfigs.h"

#include <algorithm>
#include <array>

#include "app/data/QLGameSettings.h"
#include "app/data/RuntimeDataManager.h"
#include "app/core/QLLogger.h"
#include "engine/core/StaticState.h"

namespace TB::QL::Core {
namespace {

using DataManagement::QLGameSettings;

struct PeriodTable {
    const char* enableKey;
    const char* beginKey;
    const char* endKey;
    int defaultBeginIndex;
    // Begin and end are picked independently, so a pair can be empty: noon begin index 2 and end
    // index 0 are both 46800 (13:00), and BuildDurations then returns no window.
    std::array<int, 4> beginSeconds;
    std::array<int, 4> endSeconds;
};

// Begin and end times by index; night ends lie on the next day.
const PeriodTable& TableOf(FreezeTimeType type) {
    static const PeriodTable noon{QLGameSettings::NoonFreezeTimeEnableKey, QLGameSettings::NoonFreezeTimeBeginKey,
                                  QLGameSettings::NoonFreezeTimeEndKey,    1,
                                  {39600, 43200, 46800, 50400},            {46800, 50400, 54000, 57600}};
    static const PeriodTable night{QLGameSettings::NightFreezeTimeEnableKey, QLGameSettings::NightFreezeTimeBeginKey,
                                   QLGameSettings::NightFreezeTimeEndKey,    3,
                                   {72000, 75600, 79200, 82800},             {108000, 111600, 115200, 118800}};
    // Any type but Noon gets the night table, so callers rule out other values first, as Refresh
    // does.
    return type == FreezeTimeType::Noon ? noon : night;
}

bool IsIndex(int index) { return index >= 0 && index < 4; }

}  // namespace

FreezeTimeConfigs& FreezeTimeConfigs::Instance() {
    static FreezeTimeConfigs instance;
    // The reset assigns a fresh object in place, so references from Instance() stay valid but hold
    // no periods until the next Refresh.
    static const engine::StaticStateReset reset("TB::QL::Core::FreezeTimeConfigs", [] { instance = FreezeTimeConfigs{}; });
    return instance;
}

std::vector<TimeDuration> FreezeTimeConfigs::BuildDurations(int begin, int end) {
    if (begin >= end) {
        QLLogger::Log(LogHeader, "begin time is larger than end time!", QLLogger::Type::Error);
        return {};
    }
    if (begin > OneDaySeconds - 1 || end > 2 * OneDaySeconds - 1) {
        QLLogger::Log(LogHeader, "time value is too large!", QLLogger::Type::Error);
        return {};
    }
    // The last second of a day is 86399 and both ends are inclusive, so a window ending at
    // midnight stops there.
    if (end == OneDaySeconds) return {{begin, OneDaySeconds - 1}};
    // Night from 82800 (23:00) to 108000 becomes 82800-86399 and 0-21600, that is up to 6:00 the
    // next morning.
    if (end > OneDaySeconds) return {{begin, OneDaySeconds - 1}, {0, end - OneDaySeconds}};
    return {{begin, end}};
}

void FreezeTimeConfigs::Refresh(FreezeTimeType type) {
    if (type != FreezeTimeType::Noon && type != FreezeTimeType::Night) return;
    const PeriodTable& table = TableOf(type);
    const QLGameSettings* settings = DataManagement::RuntimeDataManager::GameSettings();
    FreezeTimeData data;
    // Without settings the period is off, yet its windows are still built from the default
    // indexes; GetEnableDurations leaves them out.
    data.Enable = settings && settings->GetItem(table.enableKey, 0) > 0;
    data.BeginIndex = settings ? settings->GetItem(table.beginKey, table.defaultBeginIndex) : table.defaultBeginIndex;
    data.EndIndex = settings ? settings->GetItem(table.endKey, 0) : 0;
    // The settings page writes only 0..3; anything else read back makes no window.
    if (IsIndex(data.BeginIndex) && IsIndex(data.EndIndex)) {
        data.SecondDurations = BuildDurations(table.beginSeconds[data.BeginIndex], table.endSeconds[data.EndIndex]);
    } else {
        QLLogger::Log(LogHeader,
                      "time index out of range: begin " + std::to_string(data.BeginIndex) + ", end " + std::to_string(data.EndIndex),
                      QLLogger::Type::Error);
    }
    auto it = std::find_if(_configDictionary.begin(), _configDictionary.end(), [type](const auto& entry) { return entry.first == type; });
    if (it != _configDictionary.end()) {
        it->second = std::move(data);
    } else {
        _configDictionary.emplace_back(type, std::move(data));
        // Sorted after each insertion, because GetEnableDurations lists the entries in stored
        // order and Night may be refreshed first.
        std::stable_sort(_configDictionary.begin(), _configDictionary.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    }
}

void FreezeTimeConfigs::RefreshAll() {
    Refresh(FreezeTimeType::Noon);
    Refresh(FreezeTimeType::Night);
}

std::vector<TimeDuration> FreezeTimeConfigs::GetEnableDurations() const {
    std::vector<TimeDuration> durations;
    for (const auto& [type, data] : _configDictionary) {
        if (data.Enable) durations.insert(durations.end(), data.SecondDurations.begin(), data.SecondDurations.end());
    }
    return durations;
}

bool FreezeTimeConfigs::IsEnabled() const {
    return std::any_of(_configDictionary.begin(), _configDictionary.end(), [](const auto& entry) { return entry.second.Enable; });
}

FreezeTimeData FreezeTimeConfigs::GetConfigData(FreezeTimeType type) const {
    for (const auto& [key, data] : _configDictionary)
        if (key == type) return data;
    return {};
}

}  // namespace TB::QL::Core
