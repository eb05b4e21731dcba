#pragma once

#include <chrono>

#include "ShellTestSupport.h"
#include "app/core/RunModes.h"
#include "TBFramework/TBBase/ParentsLock/ParentsLockTestSupport.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBBase/TBFrameworkRegistry.h"
#include "TBFramework/testmode/TBBaseTestMode.h"
#include "app/shell/Limits/FreezeTimeManager.h"
#include "app/shell/Limits/LimitsTemplates.h"
#include "app/shell/Limits/TimeLimitManager.h"
#include "app/shell/OverlayPopupManager.h"
#include "app/core/QLDateTime.h"
#include "app/core/QLLogger.h"

namespace TB::QL::testing {

// The app's scenes and loader, the framework root with its parental gate, the printing app
// logger, both limit managers as the app makes them, and an app clock the test sets by local
// time of day (on 2024-03-10 unless moved).
class LimitsTest : public ShellTest {
protected:
    static constexpr auto Day = std::chrono::local_days(std::chrono::year(2024) / 3 / 10);

    void SetUp() override {
        ShellTest::SetUp();
        WriteResource("TBBaseRuntimeData.json", R"({"baseInformationData":{"killPrivacyPolicy":true}})");
        Base::TBFrameworkRegistry::RegisterPrefabs();
        Base::TBBase::Instance();
        Base::TBBaseTestMode::Instance()->SetPermitted(true);  // a tester's device
        Base::TBBaseTestMode::Instance()->SetEnabled(true);
        QLLogger::Initialize();
        // A scene started on its own sends no product events; these come as from the loader.
        RunModes::EditorDirectRunMode = false;
        QLDateTime::SetDeviceClock([this] { return clockUtc; });
        SetLocalTime(Day + std::chrono::hours(10));
        Core::LimitsTemplates::Register();
        Core::LimitsTemplates::CreatePersistentUI();
        limit = Core::TimeLimitManager::Instance();
        rest = Core::FreezeTimeManager::Instance();
    }

    // The device clock at this local wall-clock time.
    void SetLocalTime(LocalDateTime local) {
        const UtcDateTime guess(local.time_since_epoch());
        const auto zoneOffset = QLDateTime::ToLocal(guess) - LocalDateTime(guess.time_since_epoch());
        clockUtc = guess - zoneOffset;
    }
    void SetTimeOfDay(int seconds) { SetLocalTime(Day + std::chrono::seconds(seconds)); }

    bool PassGate() { return parents_lock_test::PassGateOnScreen(runtime()); }
    static Core::OverlayPopupManager& Queue() { return Core::OverlayPopupManager::Instance(); }

    UtcDateTime clockUtc{};
    Core::TimeLimitManager* limit = nullptr;
    Core::FreezeTimeManager* rest = nullptr;
};

}  // namespace TB::QL::testing
