/*
 * Runs the learning-time limit through simulated minutes and checks when its warning appears,
 * hides or is held back. Minute() advances one counting cycle, ChangeSetting() picks a limit and
 * restarts the count, and ShowWarning() combines them with a scene load to reach the warning
 * quickly. The tests then act on the shared limit object or on the static TimeLimitManager calls,
 * and read the results from its counters, the stored PlayerPrefs values and the log. Scene,
 * setting and count must be set in that order, because a change of setting clears a count set
 * before it.
 */
#include "TBFramework/TBMyCenter/MyCenterTestContent.h"
#include <gmock/gmock.h>

#include <memory>
#include <string>

#include "LimitsTestSupport.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockManager.h"
#include "TBFramework/TBMyCenter/TBMyCenter.h"
#include "app/data/SaveData.h"
#include "app/data/UserDataConverter.h"
#include "app/core/MainHubMenuType.h"
#include "app/core/InputBlocker.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Text.h"

namespace {

using TB::Base::TBParentsLockManager;
using TB::MyCenter::TBMyCenter;
using TB::QL::Core::TimeLimitManager;
using Type = TB::QL::Core::TimeLimitManager::Type;

class TimeLimitManagerTest : public TB::QL::testing::LimitsTest {
protected:
    // One cycle of the counting loop.
    void Minute() { Step(TimeLimitManager::TimeCheckInterval); }
    // What the settings bridge does with a change of the setting.
    static void ChangeSetting(Type type) {
        // The reset follows the new state, so the count starts from zero under the new limit. A
        // test that needs a preset count has to call SetTimeCount after this helper, not before
        // it.
        TimeLimitManager::SetState(type);
        TimeLimitManager::ResetTimeCount();
    }
    // In the hub, one minute short of the limit, then the minute that reaches it.
    void ShowWarning() {
        // The warning shows in the hub but not in a lesson, so the scene has to be loaded before
        // the minute that reaches the limit.
        ASSERT_TRUE(LoadAndFinish("MainHub"));
        ChangeSetting(Type::Twenty);
        // Twenty minutes are 1200 seconds. Starting at 1140 leaves one 60-second cycle, so the
        // single Minute() below lands exactly on the limit.
        TimeLimitManager::SetTimeCount(1140.0f);
        Minute();
        ASSERT_TRUE(TimeLimitManager::Shown());
    }
    std::string WarningText() const { return limit->warningText->text(); }
};

TEST_F(TimeLimitManagerTest, TheWarningComesInTheMinuteThatReachesEachLimitWithItsMinutes) {
    ASSERT_NE(limit, nullptr);
    ASSERT_TRUE(LoadAndFinish("MainHub"));
    struct Case {
        Type type;
        const char* minutes;
    };
    // The three limits run in one test without a fresh fixture, so the shown and trigger counters
    // add up over the loop and must end at 3.
    for (const Case c : {Case{Type::Twenty, "20"}, Case{Type::Thirty, "30"}, Case{Type::FortyFive, "45"}}) {
        SCOPED_TRACE(c.minutes);
        // The warning of the previous case is still up here. Unless it is hidden, Shown() is
        // already true and the counting loop below ends before its first minute.
        limit->HidePopup();
        ChangeSetting(c.type);
        // The enum value is the index into LimitSeconds, so the order of the enum and of the table
        // must stay the same. The loop that follows gives up 600 seconds past the limit, ten
        // cycles late, so a warning that never comes fails the checks instead of hanging the run.
        const float limitSeconds = TimeLimitManager::LimitSeconds[static_cast<int>(c.type)];
        while (!TimeLimitManager::Shown() && TimeLimitManager::TimeCount() < limitSeconds + 600.0f) Minute();
        EXPECT_EQ(TimeLimitManager::TimeCount(), limitSeconds) << "shown in the cycle that reached the limit";
        EXPECT_THAT(WarningText(), ::testing::HasSubstr(std::string("学习") + c.minutes + "分钟"));
        // The text comes from a template with a [minutes] placeholder; a leftover placeholder
        // would mean the number was not filled in.
        EXPECT_THAT(WarningText(), ::testing::Not(::testing::HasSubstr("[minutes]")));
        // While the warning is up, taps and keyboard input to the rest of the app are both
        // blocked.
        EXPECT_FALSE(TB::QL::Core::InputBlocker::AllowTap());
        EXPECT_FALSE(TB::QL::Core::InputBlocker::AllowKeyboard());
    }
    // Hiding the popup and changing the setting leave this daily counter alone; the stored copy
    // must agree with it.
    EXPECT_EQ(limit->WarningShownCount(), 3);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(TimeLimitManager::TriggerCountKey), 3);
}

TEST_F(TimeLimitManagerTest, InALessonTheCountGoesOnButTheWarningWaitsForTheHub) {
    ASSERT_TRUE(LoadAndFinish("Lesson"));
    ChangeSetting(Type::Twenty);
    TimeLimitManager::SetTimeCount(1140.0f);
    // The first cycle brings 1140 to 1200, the limit itself, and the second goes on to 1260. In a
    // lesson neither of them shows the warning.
    Minute();
    Minute();
    EXPECT_EQ(TimeLimitManager::TimeCount(), 1260.0f);
    EXPECT_FALSE(TimeLimitManager::Shown());
    EXPECT_EQ(engine::PlayerPrefs::GetFloat(TimeLimitManager::CurrentCountKey), 1260.0f) << "stored at each minute";

    ASSERT_TRUE(LoadAndFinish("LessonSelect"));
    // The count is already past the limit, so the next cycle in an allowed scene is enough to
    // bring the warning up. It does not have to hit 1200 exactly.
    Minute();
    EXPECT_TRUE(TimeLimitManager::Shown());
    // A scene change hides it; it comes back in the next allowed scene.
    ASSERT_TRUE(LoadAndFinish("MainHub"));
    EXPECT_FALSE(TimeLimitManager::Shown());
    Minute();
    EXPECT_TRUE(TimeLimitManager::Shown());
}

TEST_F(TimeLimitManagerTest, ExtendAskedTwiceOpensOneGateAndAPassedGateHidesTheWarningAndRestartsTheCount) {
    ShowWarning();
    limit->OnClickContinue();
    limit->OnClickContinue();
    ASSERT_TRUE(TBParentsLockManager::IsActiveAndVisible());
    RunFor(0.5f);
    // Closing the gate by force stands for a parent who refuses. The run that follows lets the
    // close report arrive, and the log holds one such line per gate, which is how the test counts
    // gates.
    TBParentsLockManager::ForceClose();
    RunFor(1.0f);
    EXPECT_EQ(log().Count("LogEvent QLParentsLockClose { AccessPoint : TimeLimit"), 1) << "one gate for two taps";
    EXPECT_TRUE(TimeLimitManager::Shown()) << "a cancelled gate keeps the warning";
    EXPECT_FALSE(limit->InMyCenterInteracting());

    // The refused gate has freed the buttons, so this third tap opens a new gate.
    limit->OnClickContinue();
    ASSERT_TRUE(PassGate());
    EXPECT_FALSE(TimeLimitManager::Shown());
    // The count stood at 1200 when the warning came, so a value under that shows that passing the
    // gate restarted it.
    EXPECT_LT(TimeLimitManager::TimeCount(), 1200.0f);
    EXPECT_EQ(limit->UserContinueCount(), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(TimeLimitManager::ContinueCountKey), 1);
    // The event carries the day's number of extensions, including this one.
    EXPECT_TRUE(log().Contains("LogEvent TimeControl_Extend { DailyCount : 1"));
    EXPECT_FALSE(limit->InMyCenterInteracting());
}

TEST_F(TimeLimitManagerTest, SettingNeverLeavesTheButtonsDeadWhenTheCenterDoesNotOpen) {
    ShowWarning();
    // The parents' center is not loaded: nothing opens.
    limit->OnClickSetting();
    EXPECT_FALSE(limit->InMyCenterInteracting());
    EXPECT_TRUE(log().Contains("LogEvent TimeControl_Tap { ButtonName : Setting"));

    my_center_test::WriteScreenFiles(contentPath());
    // The center is made only now, so the first tap on the setting button above ran without one
    // and had to leave the buttons free.
    TBMyCenter center;
    center.Initialize();
    TBMyCenter::LoadMyCenter();
    limit->OnClickSetting();
    // The buttons are already busy while the gate is up, before the center itself opens.
    EXPECT_TRUE(limit->InMyCenterInteracting());
    RunFor(0.5f);
    TBParentsLockManager::ForceClose();
    RunFor(1.0f);
    EXPECT_FALSE(limit->InMyCenterInteracting()) << "a refused gate frees the buttons";

    limit->OnClickSetting();
    ASSERT_TRUE(PassGate());
    EXPECT_TRUE(limit->InMyCenterInteracting()) << "busy while the center is open";
    // A tap on Extend while the center is open must be ignored, so no gate may appear.
    limit->OnClickContinue();
    EXPECT_FALSE(TBParentsLockManager::IsActiveAndVisible());
    TBMyCenter::CloseMyCenter();
    EXPECT_FALSE(limit->InMyCenterInteracting());
    EXPECT_TRUE(TimeLimitManager::Shown()) << "the warning stays until a passed Extend";
}

TEST_F(TimeLimitManagerTest, TheWarningStaysForbiddenUntilTheLastOpenScreenCloses) {
    ASSERT_TRUE(LoadAndFinish("MainHub"));
    EXPECT_TRUE(limit->CanShowWarning());
    // The opens and closes are counted: two opens make two blockers, and the first close leaves
    // one, which still forbids the warning.
    limit->OnFrameWorkModuleVisibilityChanged("TBAccount", true);
    limit->OnFrameWorkModuleVisibilityChanged("TBGameSettings", true);
    limit->OnFrameWorkModuleVisibilityChanged("TBAccount", false);
    EXPECT_FALSE(limit->CanShowWarning());
    limit->OnFrameWorkModuleVisibilityChanged("TBGameSettings", false);
    EXPECT_TRUE(limit->CanShowWarning());

    // A close that had no open does not let a later pair of screens through early.
    limit->OnFrameWorkModuleVisibilityChanged("TBMyCenter", false);
    // The counter stops at zero. If the stray close took it to -1, the next open would only bring
    // it back to 0 and the warning could show over that screen.
    EXPECT_EQ(limit->WarningBlockerCount(), 0);
    using TB::QL::MainHubMenuChangeEvent;
    using TB::QL::MainHubMenuType;
    auto& menu = TB::Base::EventAggregator::TBBaseEventAggregator::GetEvent<MainHubMenuChangeEvent>();
    menu.Publish(MainHubMenuType::CharacterLibrary, true);
    EXPECT_TRUE(limit->CanShowWarning()) << "only the study-center menu counts";
    // The menu event and the visibility callback each block the warning on their own. After the
    // menu reports false, the center still counts as visible, so the warning stays forbidden until
    // the callback reports false too.
    menu.Publish(MainHubMenuType::StudyCenter, true);
    limit->OnStudyCenterVisibilityChanged(true);
    menu.Publish(MainHubMenuType::StudyCenter, false);
    EXPECT_FALSE(limit->CanShowWarning());
    limit->OnStudyCenterVisibilityChanged(false);
    EXPECT_TRUE(limit->CanShowWarning());
}

TEST_F(TimeLimitManagerTest, ANewDayResetsTheStoredCountersAndHidesTheWarning) {
    ShowWarning();
    ASSERT_EQ(limit->WarningShownCount(), 1);
    // The clock jumps to nine in the morning of the next day while the warning is up. The change
    // of day is noticed in the next counting cycle, not at the jump.
    SetLocalTime(Day + std::chrono::days(1) + std::chrono::hours(9));
    Minute();
    EXPECT_FALSE(TimeLimitManager::Shown());
    // The reset comes before the minute is added. Without it the count would be 1200 + 60 = 1260,
    // and with the two steps swapped it would be 0.
    EXPECT_EQ(TimeLimitManager::TimeCount(), 60.0f) << "the new day's first minute";
    EXPECT_EQ(limit->WarningShownCount(), 0);
    // The default of -1 tells a stored zero from a key that was never written or was deleted.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(TimeLimitManager::TriggerCountKey, -1), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetString(TimeLimitManager::CurrentDateKey), "2024/3/11 9:00:00");
}

TEST_F(TimeLimitManagerTest, DisableHidesAtOnceAndALaterLimitRunsTheSameLoop) {
    ShowWarning();
    ChangeSetting(Type::Disable);
    EXPECT_FALSE(TimeLimitManager::Shown());
    Minute();
    // ChangeSetting cleared the count, and the cycle that ran with the limit off added nothing to
    // it.
    EXPECT_EQ(TimeLimitManager::TimeCount(), 0.0f) << "nothing counted while off";

    ChangeSetting(Type::Thirty);
    Minute();
    Minute();
    // Switching off and on again must not leave a second loop running beside the first; two loops
    // would give 240 here.
    EXPECT_EQ(TimeLimitManager::TimeCount(), 120.0f) << "one minute a cycle, not two";
}

TEST_F(TimeLimitManagerTest, TheChildsStoredLimitHoldsFromTheStartAndKeepsTheDaysCount) {
    TimeLimitManager::SetTimeCount(600.0f);
    TB::QL::DataManagement::SaveData data;
    data.MergeWithDefaultData();
    data.GameSettings = std::make_shared<TB::QL::DataManagement::QLGameSettings>();
    // The stored value 2 stands for the thirty-minute limit, which is why LimitTime() is 30 * 60 =
    // 1800 below.
    data.GameSettings->SetItem(TB::QL::DataManagement::QLGameSettings::LearningTimeLimitKey, 2);
    TB::QL::GameManagement::Service::UserDataConverter().ApplyDataToRuntimeData(data);
    EXPECT_EQ(limit->LimitTime(), 1800.0f);
    // Loading the child's data sets the limit without restarting the count, unlike ChangeSetting.
    // Otherwise each start of the app would hand back the minutes already used that day.
    EXPECT_EQ(TimeLimitManager::TimeCount(), 600.0f);

    ASSERT_TRUE(LoadAndFinish("MainHub"));
    Minute();
    EXPECT_EQ(TimeLimitManager::TimeCount(), 660.0f) << "counting runs without a change of the setting";
}

TEST_F(TimeLimitManagerTest, TheDayAndItsCountSurviveARestart) {
    ASSERT_TRUE(LoadAndFinish("MainHub"));
    ChangeSetting(Type::Twenty);
    Minute();
    Restart();
    // After the restart the clock, the templates and the persistent UI are set up again by hand.
    // The clock comes first, so the new manager sees the same day and keeps the stored count
    // rather than resetting it.
    TB::QL::QLDateTime::SetDeviceClock([this] { return clockUtc; });
    TB::QL::Core::LimitsTemplates::Register();
    TB::QL::Core::LimitsTemplates::CreatePersistentUI();
    EXPECT_EQ(TimeLimitManager::TimeCount(), 60.0f);
    EXPECT_EQ(engine::PlayerPrefs::GetString(TimeLimitManager::CurrentDateKey), "2024/3/10 10:00:00");
}

}  // namespace
