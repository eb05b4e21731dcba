/*
 * Reads, sets and deletes the analytics flags in the engine's player preferences, saving after
 * each change.
 */
#include "TBFramework/TBAnalytics/TBAnalyticsPlayerPrefs.h"

#include "TBFramework/TBAnalytics/TBAnalyticsLogger.h"
#include "engine/io/PlayerPrefs.h"

namespace TB::Analytics {

// A missing key reads as 0 and so counts as not set.
bool TBAnalyticsPlayerPrefs::IsSet(const char* key) { return engine::PlayerPrefs::GetInt(key, 0) == 1; }

void TBAnalyticsPlayerPrefs::Set(const char* key) {
    engine::PlayerPrefs::SetInt(key, 1);
    engine::PlayerPrefs::Save();
}

// With AnalyticsEnabledKey gone, the privacy controller falls back to its default of 1 at its next
// Initialize.
void TBAnalyticsPlayerPrefs::DeleteAllAnalyticsPrefs() {
    for (const char* key : {AnalyticsEnabledKey, EngineAnalyticsOptOutKey, AppsFlyerOptOutKey, MixpanelOptOutKey,
                            MixpanelOptOutExtraKey, SensorsDataOptOutKey}) {
        engine::PlayerPrefs::DeleteKey(key);
    }
    engine::PlayerPrefs::Save();
    TBAnalyticsLogger::Log("TBAnalyticsPlayerPrefs", "Deleted all player prefs for TBAnalytics.");
}

}  // namespace TB::Analytics
