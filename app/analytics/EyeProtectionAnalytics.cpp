/*
 * Builds the rest-period events and passes them to LogEvent. The popup and the settings window
 * each keep their own running count in PlayerPrefs, under separate keys, while the closing event
 * carries only the settings it is given.
 */
#include "app/analytics/EyeProtectionAnalytics.h"

#include <fmt/format.h>

#include <chrono>
#include <string>

#include "app/core/QLDateTime.h"
#include "engine/io/PlayerPrefs.h"

namespace TB::QL {

void EyeProtectionAnalytics::LogFreezeTimePopupShow() const {
    // Read before it grows: the first showing reports 1 and stores 2.
    const int count = engine::PlayerPrefs::GetInt(ShowCountKey, 1);
    // The new count is stored and saved before the event is logged, so the next showing reports a
    // higher number even after a restart.
    engine::PlayerPrefs::SetInt(ShowCountKey, count + 1);
    engine::PlayerPrefs::Save();
    const auto now = QLDateTime::Now();
    // Subtracting the day's start leaves the time of day, cut to whole minutes: 09:05:42 is
    // reported as "09:05".
    const std::chrono::hh_mm_ss clock{std::chrono::floor<std::chrono::minutes>(now - std::chrono::floor<std::chrono::days>(now))};
    LogEvent("Popup_FreezeTime", {{"OpenCount", std::to_string(count)},
                                                  {"PopupTime", fmt::format("{:02}:{:02}", clock.hours().count(), clock.minutes().count())}});
}

void EyeProtectionAnalytics::LogOpenFreezeTimeSetting() const {
    // Works like the popup's count: the first opening reports 1 and stores 2, the second reports 2
    // and stores 3.
    const int count = engine::PlayerPrefs::GetInt(OpenFreezeTimeSettingCountKey, 1);
    engine::PlayerPrefs::SetInt(OpenFreezeTimeSettingCountKey, count + 1);
    engine::PlayerPrefs::Save();
    LogEvent("StudySetting_Eyeshield_OpenFreezeTime", {{"OpenCount", std::to_string(count)}});
}

// The switches go out as the texts "True" and "False". The times are passed on unchanged, also for
// a period that is switched off.
void EyeProtectionAnalytics::LogCloseFreezeTimeSetting(const FreezeTimeSettings& s) const {
    LogEvent("StudySetting_Eyeshield_CloseFreezeTime", {{"NoonButton", s.noon ? "True" : "False"},
                                                                    {"NoonStartTime", s.noonStart},
                                                                    {"NoonEndTime", s.noonEnd},
                                                                    {"EveningButton", s.evening ? "True" : "False"},
                                                                    {"EveningStartTime", s.eveningStart},
                                                                    {"EveningEndTime", s.eveningEnd}});
}

}  // namespace TB::QL
