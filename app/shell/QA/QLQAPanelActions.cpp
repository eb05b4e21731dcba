/*
 * Empties the preference store for testers while carrying the analytics opt-out flags across. The
 * flags are held in memory during the wipe, so they have to be read before DeleteAll and written
 * back after it. The console command goes through the same function and drops its result, so a
 * refusal outside test mode shows there only as the logged warning.
 */
#include "app/shell/QA/QLQAPanelActions.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "TBFramework/TBAnalytics/TBAnalyticsPlayerPrefs.h"
#include "TBFramework/testmode/TBBaseTestMode.h"
#include "TBFramework/testmode/TBConsole.h"
#include "app/core/QLLogger.h"
#include "engine/diagnostics/Debug.h"
#include "engine/io/PlayerPrefs.h"

namespace TB::QL::QA {
namespace {

using Analytics::TBAnalyticsPlayerPrefs;

constexpr const char* ClassName = "QLQAPanel";

// The opt-out flags (1 = opted out) that outlive a clearing.
constexpr const char* OptOutKeys[] = {
    TBAnalyticsPlayerPrefs::EngineAnalyticsOptOutKey, TBAnalyticsPlayerPrefs::AppsFlyerOptOutKey,
    TBAnalyticsPlayerPrefs::FirebaseOptOutKey,        TBAnalyticsPlayerPrefs::MixpanelOptOutKey,
    TBAnalyticsPlayerPrefs::SensorsDataOptOutKey,
};

}  // namespace

bool QLQAPanelActions::ClearAllPreferences() {
    if (!Base::TBBaseTestMode::Instance()->IsEnabled()) {
        engine::Debug::LogWarning(std::string(ClassName) + ": clearing the preferences needs test mode.");
        return false;
    }
    std::vector<std::pair<const char*, int>> kept;
    for (const char* key : OptOutKeys) {
        // A flag that was not set is not recorded, so it stays absent after the wipe instead of
        // coming back as an explicit 0.
        if (engine::PlayerPrefs::HasKey(key)) kept.emplace_back(key, engine::PlayerPrefs::GetInt(key));
    }
    engine::PlayerPrefs::DeleteAll();
    for (const auto& [key, value] : kept) engine::PlayerPrefs::SetInt(key, value);
    // One Save after the restore covers both the wipe and the flags put back.
    engine::PlayerPrefs::Save();
    QLLogger::Log(ClassName, "Deleted every key of the preferences but the analytics opt-out (" + std::to_string(kept.size()) + " kept).",
                        QLLogger::Type::Log);
    return true;
}

void QLQAPanelActions::RegisterConsoleCommands() {
    Base::TBConsole::RegisterCommand("QL.QA.ClearAllPreferences",
                                     "Deletes every preference but the analytics opt-out (test mode only).",
                                     [](const std::vector<std::string>&) { ClearAllPreferences(); });
}

}  // namespace TB::QL::QA
