/*
 * Checks how stored settings turn into rest windows counted in seconds of the day, and when the
 * rest overlay may take the screen. Cases write settings with Set, have FreezeTimeConfigs rebuild
 * its windows and FreezeTimeManager reload them, then move the clock and ask rest to check. The
 * overlay shares one popup queue with the study-time warning (limit), so the later cases look at
 * which of the two shows and whether the study count runs. Settings sit in static storage, which
 * SetUp replaces before a case starts.
 */
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "LimitsTestSupport.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockManager.h"
#include "TBFramework/TBMyCenter/TBMyCenter.h"
#include "app/data/QLGameSettings.h"
#include "app/data/RuntimeDataManager.h"
#include "app/shell/FrameworkHandler.h"
#include "app/core/InputBlocker.h"

namespace {

using TB::QL::Common::SceneName;
using TB::QL::Core::FreezeTimeConfigs;
using TB::QL::Core::FreezeTimeManager;
using TB::QL::Core::FreezeTimeType;
using TB::QL::Core::TimeDuration;
using TB::QL::Core::TimeLimitManager;
using TB::QL::DataManagement::QLGameSettings;
using TB::QL::DataManagement::RuntimeDataManager;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class FreezeTimeTest : public TB::QL::testing::LimitsTest {
protected:
    void SetUp() override {
        LimitsTest::SetUp();
        // The storage has to exist before settings can be put in it, and the settings before their
        // defaults can be restored.
        RuntimeDataManager::StorageData = std::make_shared<TB::QL::DataManagement::StorageData>();
        RuntimeDataManager::StorageData->GameSettings = std::make_shared<QLGameSettings>();
        RuntimeDataManager::GameSettings()->RestoreDefaultData();
    }
    // Changes the stored value only. The windows follow after a Refresh and ReloadConfigs, or by
    // themselves while a FrameworkHandler is alive, as in the last case.
    static void Set(const char* key, int value) { RuntimeDataManager::GameSettings()->SetItem(key, value); }
    // The night period on with its default times (23:00-06:00), loaded as the save-data load does.
    static void NightOn() {
        Set(QLGameSettings::NightFreezeTimeEnableKey, 1);
        // The windows are rebuilt from the settings first, so that the manager reloads with the
        // night period already counted.
        FreezeTimeConfigs::Instance().RefreshAll();
        FreezeTimeManager::ReloadConfigs();
    }
};

// A period that crosses midnight is cut into two windows: 23:00 is 23 * 3600 = 82800, so the night
// runs from 82800 to 86399, the last second of the day, and goes on from 0 to 21600 (06:00).
TEST_F(FreezeTimeTest, SettingsBecomeWindowsOfTheDayAndBadCombinationsNone) {
    struct Case {
        FreezeTimeType type;
        int begin;
        int end;
        std::vector<TimeDuration> windows;
        // Null for a valid combination; otherwise the text of the one error that Refresh must log.
        const char* error;
    };
    // Begin and end are indexes into lists of times, not hours: noon begin 1 is 43200 (12:00) and
    // noon end 0 is 46800 (13:00), while night begin 0 is 72000 (20:00). Night end 4 lies past its
    // list.
    const std::vector<Case> cases = {
        {FreezeTimeType::Noon, 1, 0, {{43200, 46800}}, nullptr},
        {FreezeTimeType::Noon, 2, 0, {}, "begin time is larger than end time!"},
        {FreezeTimeType::Night, 3, 0, {{82800, 86399}, {0, 21600}}, nullptr},
        {FreezeTimeType::Night, 0, 0, {{72000, 86399}, {0, 21600}}, nullptr},
        {FreezeTimeType::Night, 0, 4, {}, "time index out of range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + ": " + std::to_string(c.begin) + "-" + std::to_string(c.end));
        const bool noon = c.type == FreezeTimeType::Noon;
        Set(noon ? QLGameSettings::NoonFreezeTimeBeginKey : QLGameSettings::NightFreezeTimeBeginKey, c.begin);
        Set(noon ? QLGameSettings::NoonFreezeTimeEndKey : QLGameSettings::NightFreezeTimeEndKey, c.end);
        // The log also holds the errors of earlier rows, so only the difference over this Refresh
        // counts.
        const int errors = log().Count("FreezeTimeConfigs");
        FreezeTimeConfigs::Instance().Refresh(c.type);
        const auto data = FreezeTimeConfigs::Instance().GetConfigData(c.type);
        EXPECT_EQ(data.SecondDurations, c.windows);
        EXPECT_EQ(data.BeginIndex, c.begin) << "the indexes are kept either way";
        // No enable key is set yet. The windows are built all the same; Enable only decides later
        // whether GetEnableDurations hands them out.
        EXPECT_FALSE(data.Enable);
        EXPECT_EQ(log().Count("FreezeTimeConfigs") - errors, c.error ? 1 : 0);
        if (c.error) {
            EXPECT_TRUE(log().Contains(engine::LogType::Error, c.error));
        }
    }
    // The seconds of a day run from 0 to 86399: an end of 86400 is cut back to 86399, while a
    // begin of 86400 lies outside the day and leaves no window at all.
    EXPECT_THAT(FreezeTimeConfigs::BuildDurations(80000, 86400), ElementsAre(TimeDuration{80000, 86399}));
    EXPECT_THAT(FreezeTimeConfigs::BuildDurations(86400, 90000), IsEmpty());
    EXPECT_TRUE(log().Contains("time value is too large!"));

    // Only enabled periods give windows, noon first.
    Set(QLGameSettings::NoonFreezeTimeBeginKey, 1);
    // The last row left the night at begin 0 and end 4, which gives no windows, so both indexes
    // are set again before the period is enabled.
    Set(QLGameSettings::NightFreezeTimeBeginKey, 3);
    Set(QLGameSettings::NightFreezeTimeEndKey, 0);
    Set(QLGameSettings::NoonFreezeTimeEnableKey, 1);
    FreezeTimeConfigs::Instance().RefreshAll();
    EXPECT_TRUE(FreezeTimeConfigs::Instance().IsEnabled());
    EXPECT_THAT(FreezeTimeConfigs::Instance().GetEnableDurations(), ElementsAre(TimeDuration{43200, 46800}));
    Set(QLGameSettings::NightFreezeTimeEnableKey, 1);
    // Only the night is read again; noon keeps the window it got from RefreshAll.
    FreezeTimeConfigs::Instance().Refresh(FreezeTimeType::Night);
    EXPECT_THAT(FreezeTimeConfigs::Instance().GetEnableDurations(),
                ElementsAre(TimeDuration{43200, 46800}, TimeDuration{82800, 86399}, TimeDuration{0, 21600}));
}

TEST_F(FreezeTimeTest, TheNightWindowHoldsAtBothEndsToTheSecond) {
    ASSERT_NE(rest, nullptr);
    NightOn();
    struct Case {
        int seconds;
        bool queued;
    };
    // Both ends belong to the window: 82800 and 21600 still show the overlay, while one second
    // before the first (82799) or after the second (21601) does not.
    for (const Case c : {Case{82799, false}, Case{82800, true}, Case{21599, true}, Case{21600, true}, Case{21601, false}}) {
        SCOPED_TRACE(c.seconds);
        SetTimeOfDay(c.seconds);
        rest->CheckToShowPopup();
        EXPECT_EQ(FreezeTimeManager::Shown(), c.queued);
        // Without this the overlay shown at 21600 would still be up at 21601 and fail that row.
        rest->HidePopup(false);
    }
}

TEST_F(FreezeTimeTest, NoRestOverlayInALessonOrAReviewGameUntilBackInAnAllowedScene) {
    using Context = TB::QL::MiniGameContext;
    struct Case {
        SceneName scene;
        Context context;
        bool allowed;
    };
    // The context counts only inside the MiniGame scene: Review blocks the overlay there but not
    // in MainHub, where it may be left over from the last game.
    for (const Case c : {Case{SceneName::Lesson, Context::Normal, false}, Case{SceneName::CcLesson, Context::Normal, false},
                         Case{SceneName::MiniGame, Context::Review, false}, Case{SceneName::MiniGame, Context::Practise, false},
                         Case{SceneName::MiniGame, Context::Normal, true}, Case{SceneName::MainHub, Context::Review, true},
                         Case{SceneName::StartScene, Context::None, true}}) {
        SCOPED_TRACE(TB::QL::Common::ToString(c.scene));
        RuntimeDataManager::CurrentMiniGameContext = c.context;
        EXPECT_EQ(FreezeTimeManager::CheckSceneAllowPopup(c.scene), c.allowed);
    }

    RuntimeDataManager::CurrentMiniGameContext = Context::None;
    // 23:10, ten minutes into the night window.
    SetTimeOfDay(82800 + 600);
    NightOn();
    ASSERT_TRUE(LoadAndFinish("Lesson"));
    rest->CheckToShowPopup();
    EXPECT_FALSE(FreezeTimeManager::Shown());
    // CheckToShowPopup is not called again: finishing the load of the hub has to bring the overlay
    // by itself.
    ASSERT_TRUE(LoadAndFinish("MainHub"));
    EXPECT_TRUE(FreezeTimeManager::Shown()) << "checked when the hub has faded in";
    EXPECT_FALSE(TB::QL::Core::InputBlocker::AllowTap());
    EXPECT_FALSE(limit->CanCountTime()) << "the study count pauses under an overlay that came with the fade-in";
}

TEST_F(FreezeTimeTest, TheRestOverlayGoesBeforeTheWarningPausesItsCountAndAnUnlockDropsIt) {
    ASSERT_TRUE(LoadAndFinish("MainHub"));
    TimeLimitManager::SetState(TimeLimitManager::Type::Twenty);
    SetTimeOfDay(82800 + 60);
    NightOn();
    rest->CheckToShowPopup();
    ASSERT_TRUE(FreezeTimeManager::Shown());
    EXPECT_FALSE(limit->CanCountTime()) << "the count pauses under the rest overlay";
    Queue().AddPopupToQueue(limit);
    EXPECT_FALSE(TimeLimitManager::Shown()) << "the warning waits behind the rest overlay";

    // The unlock leads to the parents' gate, so the case has to pass it before the overlay goes.
    rest->OnClickUnlock();
    ASSERT_TRUE(PassGate());
    EXPECT_FALSE(FreezeTimeManager::Shown());
    EXPECT_FALSE(TimeLimitManager::Shown()) << "the queued warning was dropped";
    EXPECT_FALSE(Queue().PopupInScreen());
    EXPECT_EQ(TimeLimitManager::TimeCount(), 0.0f);
    // Counting again with the same limit shows that the overlay alone had paused it.
    EXPECT_TRUE(limit->CanCountTime());

    // Lifted for the visit: the next checks find nothing until the app comes back to the front.
    rest->CheckToShowPopup();
    EXPECT_FALSE(FreezeTimeManager::Shown());
    // The clock was set to 23:01, well inside the window, so the overlay's return is owed to the
    // app losing and regaining focus, not to the time.
    runtime().SendApplicationFocus(false);
    runtime().SendApplicationFocus(true);
    EXPECT_TRUE(FreezeTimeManager::Shown());
}

TEST_F(FreezeTimeTest, ARefusedParentsCenterGateUnderTheRestOverlayKeepsTheCountPaused) {
    ASSERT_TRUE(LoadAndFinish("MainHub"));
    TimeLimitManager::SetState(TimeLimitManager::Type::Twenty);
    TB::MyCenter::TBMyCenter center;
    center.Initialize();
    TB::MyCenter::TBMyCenter::LoadMyCenter();
    // The parent is at the parents' center's gate when the rest period begins.
    ASSERT_TRUE(TB::MyCenter::TBMyCenter::TryOpenMyCenter());
    SetTimeOfDay(82800);
    NightOn();
    rest->CheckToShowPopup();
    ASSERT_TRUE(FreezeTimeManager::Shown());
    RunFor(0.5f);
    // Closes the gate without passing it. The overlay came up meanwhile, so this close must leave
    // the count paused.
    TB::Base::TBParentsLockManager::ForceClose();
    RunFor(1.0f);
    ASSERT_TRUE(FreezeTimeManager::Shown());
    EXPECT_FALSE(limit->CanCountTime()) << "the gate's close does not restart the count under the rest overlay";
    const float counted = TimeLimitManager::TimeCount();
    // A whole check interval goes by, long enough for a running count to have moved.
    Step(TimeLimitManager::TimeCheckInterval);
    EXPECT_EQ(TimeLimitManager::TimeCount(), counted);
}

TEST_F(FreezeTimeTest, AWarningOnScreenLetsTheRestOverlayShowRightAfterIt) {
    ASSERT_TRUE(LoadAndFinish("MainHub"));
    Queue().AddPopupToQueue(limit);
    ASSERT_TRUE(TimeLimitManager::Shown());
    SetTimeOfDay(82800);
    NightOn();
    rest->CheckToShowPopup();
    EXPECT_FALSE(FreezeTimeManager::Shown());
    // The overlay was queued behind the warning and shows within this call, with no frame run in
    // between.
    limit->HidePopup();
    EXPECT_TRUE(FreezeTimeManager::Shown());
}

TEST_F(FreezeTimeTest, AFrameworkScreenHidesTheOverlayAndItComesBackASecondAfterItCloses) {
    ASSERT_TRUE(LoadAndFinish("MainHub"));
    SetTimeOfDay(82800);
    NightOn();
    rest->CheckToShowPopup();
    ASSERT_TRUE(FreezeTimeManager::Shown());
    rest->OnFrameWorkModuleVisibilityChanged("TBAccount", true);
    EXPECT_FALSE(FreezeTimeManager::Shown());
    rest->OnFrameWorkModuleVisibilityChanged("TBAccount", false);
    RunFor(0.5f);
    EXPECT_FALSE(FreezeTimeManager::Shown());
    // 0.5 + 0.6 = 1.1 seconds since the module closed, just past the one-second wait; at 0.5 the
    // overlay was still away.
    RunFor(0.6f);
    EXPECT_TRUE(FreezeTimeManager::Shown());
}

TEST_F(FreezeTimeTest, TheSettingsBridgeAppliesAParentsChangeAtOnce) {
    // The handler must stay alive through the case: it carries each Set to the managers, which is
    // why no refresh or reload is called here.
    TB::QL::GameManagement::Framework::FrameworkHandler handler([] {});
    ASSERT_TRUE(RunUntil([] { return TB::Base::TBBase::Current() != nullptr; }));
    RunFor(0.1f);
    Set(QLGameSettings::NightFreezeTimeEnableKey, 1);
    ASSERT_TRUE(FreezeTimeManager::Durations().has_value());
    EXPECT_THAT(*FreezeTimeManager::Durations(), ElementsAre(TimeDuration{82800, 86399}, TimeDuration{0, 21600}));
    Set(QLGameSettings::NoonFreezeTimeEnableKey, 1);
    // One noon window and the two halves of the night.
    EXPECT_EQ(FreezeTimeManager::Durations()->size(), 3u);

    TimeLimitManager::SetTimeCount(500.0f);
    // Index 3 stands for 45 minutes, 2700 seconds, and index 0 below switches the limit off.
    Set(QLGameSettings::LearningTimeLimitKey, 3);
    EXPECT_EQ(limit->LimitTime(), 2700.0f);
    EXPECT_EQ(TimeLimitManager::TimeCount(), 0.0f) << "a change starts the day's count afresh";
    Set(QLGameSettings::LearningTimeLimitKey, 0);
    EXPECT_FALSE(TimeLimitManager::IsEnable());
}

}  // namespace
