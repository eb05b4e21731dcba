/*
 * Drives the hub's guide check, button row, referral offer, badges and start action, and judges
 * them by what they leave behind: stored preference keys, static flags, button visibility and
 * fired callbacks. A guide test sets the game state and flags, adds buttons, calls
 * InitializeUIButtons and then starts the check, letting engine time run to see whether the
 * completion callback arrives. The badge tests start from BadgeManager::Init and read back the
 * stored values, the change events and the icon's dot. Much of this state is static or lives in
 * the preferences, so a test has to put it in place before the call it is meant to influence. The
 * start action is tested alone, without the navigation fixture.
 */
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "../shell/NavigationFixture.h"
#include "app/core/MainHubFlags.h"
#include "app/core/QLDateTime.h"
#include "app/core/QLPlayerPrefsHelper.h"
#include "app/data/QLGameSettings.h"
#include "app/data/RuntimeDataManager.h"
#include "app/hub/BadgeManager.h"
#include "app/hub/BadgeView.h"
#include "app/hub/IconGridLayout.h"
#include "app/hub/MainHubBadgeIcon.h"
#include "app/hub/MainHubUtils.h"
#include "app/hub/QLReferralManager.h"
#include "app/shell/GameManager.h"
#include "app/shell/QLCustomGameDataManager.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "app/shell/Popup/QLPopupManager.h"
#include "app/shell/QLABTest.h"
#include "app/shell/QLVersionRecordHelper.h"
#include "app/studycenter/AntiBlueRayPopup.h"
#include "../studycenter/StudyCenterScreenFiles.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"

namespace TB::QL::testing {
namespace {

using DataManagement::RuntimeDataManager;
using MainHub::BadgeManager;
using MainHub::MainHubUtils;
using MainHub::UIButton;
using ::testing::ElementsAre;

class HubGuideTest : public NavigationFixture {
protected:
    // The base set-up comes first because contentPath() and the rest of the fixture belong to it.
    // CurrentGameState is static, so it is set here to give the tests a known FreePlay start;
    // those about the tutorial override it.
    void SetUp() override {
        NavigationFixture::SetUp();
        WriteStudyCenterScreens(contentPath());
        RuntimeDataManager::CurrentGameState = DataManagement::GameState::FreePlay;
        utils = engine::GameObject::Create("Utils")->AddComponent<MainHubUtils>();
    }

    // Gives the button its own visual object and hands ownership to utils->uIButtons. The returned
    // pointer survives further additions, because the vector holds unique_ptrs and moves only
    // those, but it dangles once uIButtons is cleared. Callers add their buttons first and then
    // call InitializeUIButtons.
    UIButton* AddButton(UIButton::Type type) {
        auto button = std::make_unique<UIButton>();
        button->ButtonType = type;
        button->buttonVisual = engine::GameObject::Create(std::string(MainHub::ToString(type)) + "Visual");
        utils->uIButtons.push_back(std::move(button));
        return utils->uIButtons.back().get();
    }

    // Runs a guide check; answers whether it completed.
    bool Check(bool fromAnotherScene, float seconds = 0.1f) {
        // Shared: a check still open when this returns may complete later, after the popup.
        auto done = std::make_shared<bool>(false);
        utils->CheckUserGuide(nullptr, nullptr, [done] { *done = true; }, fromAnotherScene);
        RunFor(seconds);
        // This is a snapshot: false means only that the callback had not fired within the given
        // seconds. A later RunFor can still complete the same check.
        return *done;
    }

    // Presses the first active UI button of that name.
    static bool PressButton(const std::string& name) {
        for (auto* button : engine::GameObject::FindObjectsOfType<engine::ui::Button>()) {
            // Inactive objects of the same name are passed over, so a hidden button cannot take
            // the press meant for the visible one.
            if (button->gameObject()->name() != name || !button->isActiveAndEnabled()) continue;
            button->Press();
            return true;
        }
        // Callers assert on this result, so a missing button fails the test at the press and not
        // at some later expectation.
        return false;
    }

    static bool EyeProtectionOffered() {
        // A popup that is closing may still be found as an object, so it is not counted. False
        // therefore means that there is no popup or that those found are on their way out.
        for (auto* popup : engine::GameObject::FindObjectsOfType<Quillora::Popup::AntiBlueRayPopup>())
            if (!popup->IsClosing()) return true;
        return false;
    }

    MainHubUtils* utils = nullptr;
};

// In the tutorial the row stays hidden and untappable, except the photo button once enabled;
// the feeding button shows only while a feeding is left.
TEST_F(HubGuideTest, TheButtonsShowAsTheTutorialAndTheFeedingsAllow) {
    auto* library = AddButton(UIButton::Type::CharacterLibrary);
    auto* feed = AddButton(UIButton::Type::FeedNubo);
    utils->InitializeUIButtons({});
    struct Case {
        const char* name;
        DataManagement::GameState state;
        int feedings;
        bool library, feed;
    };
    // The tutorial case has a feeding left, so a hidden feeding button there can only come from
    // the state. The two free play cases differ in the count alone, 0 against 1, and only the
    // feeding button changes with it.
    const std::vector<Case> cases = {
        {"the tutorial hides the row", DataManagement::GameState::Tutorial, 1, false, false},
        {"free play shows it, without a feeding to give", DataManagement::GameState::FreePlay, 0, true, false},
        {"a feeding left shows its button", DataManagement::GameState::FreePlay, 1, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RuntimeDataManager::CurrentGameState = c.state;
        // State and count are both set before the toggle, which is called anew for each case
        // because that call is what applies them to the buttons.
        child->LessonTaskData->FeedNuboLeftCount = c.feedings;
        utils->ToggleUIButtons(true, true);
        EXPECT_EQ(library->IsVisible(), c.library);
        EXPECT_EQ(feed->IsVisible(), c.feed);
    }
}

TEST_F(HubGuideTest, APhotoButtonIsHiddenForGoodWhereRecognitionIsNotOffered) {
    auto* ocr = AddButton(UIButton::Type::Ocr);
    utils->InitializeUIButtons({});
    // This is the precondition of the test: recognition has to be unavailable before the toggle.
    // The toggle then asks for the row to be shown in free play, so the button can stay hidden
    // only because of the missing entrance.
    EXPECT_FALSE(MainHubUtils::IsOcrOffered()) << "no entrance in the custom game data";
    utils->ToggleUIButtons(true, true);
    EXPECT_FALSE(ocr->IsVisible());
}

// A fresh install in the tutorial: the eye-protection popup first, then the first-day hint
// (marked), then the completion; the popup is offered once.
TEST_F(HubGuideTest, AFreshInstallSeesTheEyeProtectionPopupThenTheFirstDayHint) {
    RuntimeDataManager::CurrentGameState = DataManagement::GameState::Tutorial;
    // No version has been stored at this point, so the old version comes out equal to the current
    // one. The assertion below pins that down, as it is what sets this case apart from the upgrade
    // test.
    GameManager::VersionRecord().InitializeRecord();
    ASSERT_EQ(GameManager::VersionRecord().OldVersionCode(), GameManagement::QLVersionRecordHelper::GetCurrentVersionCode());
    GameManagement::QLABTest::Initialize();
    // The group is forced after Initialize, and the assertion confirms that the override took hold
    // before a guide check depends on it.
    GameManagement::QLABTest::OverrideGroup(GameManagement::QLABTestKey::NewTutorialTest, "A");
    ASSERT_TRUE(GameManagement::QLABTest::IsExamGroup(GameManagement::QLABTestKey::NewTutorialTest));
    // The check stays open behind the popup, so its callback has not fired after 0.1 seconds.
    EXPECT_FALSE(Check(false));
    ASSERT_TRUE(EyeProtectionOffered()) << "the eye-protection question";
    // The popup is marked as offered as soon as it opens, before the child answers, while the hint
    // key is still missing. Together the two keys prove the order of the steps.
    EXPECT_EQ(QLPlayerPrefsHelper::GetInt(MainHubUtils::ShowAntiBluePopupKey), 1);
    EXPECT_FALSE(QLPlayerPrefsHelper::HasKey(MainHubUtils::ShownHubHintKey));
    RunFor(1.0f);
    ASSERT_TRUE(PressButton("ConfirmButton"));  // accepted
    RunFor(2.0f);
    // The default is 0, so a 1 can only come from a stored setting, written when the popup was
    // confirmed.
    EXPECT_EQ(child->GameSettings->GetItem(DataManagement::QLGameSettings::AntiBlueRayKey, 0), 1);
    EXPECT_TRUE(QLPlayerPrefsHelper::HasKey(MainHubUtils::ShownHubHintKey)) << "the first-day hint started";
    EXPECT_FALSE(EyeProtectionOffered());
    // With both keys set, a new check finds neither popup nor hint to show and completes within
    // the default 0.1 seconds.
    EXPECT_TRUE(Check(false));
    EXPECT_FALSE(EyeProtectionOffered()) << "the popup is offered once";
}

// An upgrade in the tutorial never sees the popup; the hint starts directly.
TEST_F(HubGuideTest, AnUpgradedInstallGoesStraightToTheFirstDayHint) {
    RuntimeDataManager::CurrentGameState = DataManagement::GameState::Tutorial;
    GameManagement::QLABTest::Initialize();
    GameManagement::QLABTest::OverrideGroup(GameManagement::QLABTestKey::NewTutorialTest, "A");
    ASSERT_TRUE(GameManagement::QLABTest::IsExamGroup(GameManagement::QLABTestKey::NewTutorialTest));
    // The stored version has to be there before InitializeRecord runs, since that call turns it
    // into the old version: the string "1" comes back as 1u below.
    QLPlayerPrefsHelper::SetString(GameManagement::QLVersionRecordHelper::CurrentVersionCodeKey, "1");
    QLPlayerPrefsHelper::SetString(GameManagement::QLVersionRecordHelper::CurrentVersionStartTimeKey, "01/01/2024 00:00:00");
    GameManager::VersionRecord().InitializeRecord();
    ASSERT_EQ(GameManager::VersionRecord().OldVersionCode(), 1u);
    EXPECT_TRUE(Check(false));
    EXPECT_FALSE(EyeProtectionOffered());
    // The popup key is set even though no popup opened, so an upgraded install counts as having
    // been offered it.
    EXPECT_EQ(QLPlayerPrefsHelper::GetInt(MainHubUtils::ShowAntiBluePopupKey), 1);
    EXPECT_TRUE(QLPlayerPrefsHelper::HasKey(MainHubUtils::ShownHubHintKey));
}

// After the tutorial lesson the row plays its entrance once; the check completes when the first
// button has come in, and also when no button can play it.
TEST_F(HubGuideTest, TheEntranceAnimationEndsTheCheckEvenWithoutAButtonToAnimate) {
    // Marking the hint as shown keeps the first-day hint out of the check, so the entrance
    // animation alone decides when it completes.
    QLPlayerPrefsHelper::MarkKey(MainHubUtils::ShownHubHintKey);
    auto* library = AddButton(UIButton::Type::CharacterLibrary);
    utils->InitializeUIButtons({});
    MainHubFlags::ShouldPlayShowMainHubUIAnimation = true;
    EXPECT_FALSE(Check(false, 0.2f)) << "still coming in";
    // Together with the 0.2 seconds above, the animation has had 1.2 seconds, after which the
    // button is visible and the flag has been used up.
    RunFor(1.0f);
    EXPECT_TRUE(library->IsVisible());
    EXPECT_FALSE(MainHubFlags::ShouldPlayShowMainHubUIAnimation);

    // Clearing the vector destroys the library button, so the pointer `library` must not be used
    // from here on.
    utils->uIButtons.clear();
    AddButton(UIButton::Type::FeedNubo);
    utils->InitializeUIButtons({});
    MainHubFlags::ShouldPlayShowMainHubUIAnimation = true;
    // The check has to complete within the default 0.1 seconds, although the library button was
    // still coming in after 0.2. Waiting for an animation that nobody plays would leave the hub's
    // guide open.
    EXPECT_TRUE(Check(false)) << "no button to wait for";
}

// The row stands in one order whichever road led to the hub: after the tutorial (where the photo
// button stood alone in the first slot) the entrance brings every button to the slot a later
// launch gives it, and the row stays so.
TEST_F(HubGuideTest, TheRowHasOneOrderAfterTheTutorialsEntranceAndOnALaterLaunch) {
    QLPlayerPrefsHelper::MarkKey(MainHubUtils::ShownHubHintKey);
    GameManagement::QLCustomGameDataManager::ResetData();
    // This has to be a reference: the edits below must reach the shared core data, which
    // CustomGameData().Initialize() reads afterwards. ResetData comes before them so that nothing
    // loaded earlier remains.
    auto& game = Base::TBBase::Instance()->RuntimeCoreData().gameInformationData;
    game.customGameData = R"({"enableOCREntrance":true})";
    game.countryCode = Base::TBBaseCountryCode::CN;
    GameManager::CustomGameData().Initialize();
    ASSERT_TRUE(MainHubUtils::IsOcrOffered());
    // Both passes build the same row and end in the same expectations. Only the road there
    // differs, through the tutorial and the entrance animation or straight in free play.
    for (const bool afterTutorial : {true, false}) {
        SCOPED_TRACE(afterTutorial ? "after the tutorial lesson" : "a later launch");
        utils->uIButtons.clear();
        auto* row = engine::GameObject::Create("Row");
        auto* layout = row->AddComponent<MainHub::IconGridLayout>();
        // The offset equals the spacing the buttons are given below, so slot i is at x = 300 * i
        // both before and after the layout has arranged them.
        layout->offset = {300.0f, 0.0f};
        std::vector<UIButton*> buttons;
        for (const auto type : {UIButton::Type::CharacterLibrary, UIButton::Type::MiniGame, UIButton::Type::Ocr}) {
            buttons.push_back(AddButton(type));
            buttons.back()->buttonVisual->transform()->SetParent(row->transform(), false);
            // The button is already in the vector, so size() - 1 is its index: the three stand at
            // x = 0, 300 and 600. The parent is set first without keeping the world position,
            // which makes these positions local to the row.
            buttons.back()->buttonVisual->transform()->SetLocalPosition({300.0f * static_cast<float>(buttons.size() - 1), 0.0f, 0.0f});
            layout->icons.emplace_back(buttons.back()->buttonVisual->transform());
        }
        utils->bottomIconLayout = layout;
        RuntimeDataManager::CurrentGameState = afterTutorial ? DataManagement::GameState::Tutorial : DataManagement::GameState::FreePlay;
        utils->InitializeUIButtons({});
        utils->ToggleUIButtons(true, false);
        if (afterTutorial) {
            // The photo button was placed at x = 600, so 0 shows that the tutorial's layout moved
            // it into the first slot. Without this check the test could pass with a button that
            // never left its place.
            ASSERT_EQ(buttons[2]->buttonVisual->transform()->localPosition().x, 0.0f) << "alone in the tutorial";
            RuntimeDataManager::CurrentGameState = DataManagement::GameState::FreePlay;
            MainHubFlags::ShouldPlayShowMainHubUIAnimation = true;
            utils->ToggleUIButtons(false, false);  // as the hub's set-up does
        }
        // Two seconds leave room for the entrance in the first pass. In the second the flag is no
        // longer set and the check has nothing to animate.
        EXPECT_TRUE(Check(false, 2.0f));
        for (size_t i = 0; i < buttons.size(); ++i) {
            EXPECT_TRUE(buttons[i]->IsVisible()) << i;
            EXPECT_EQ(buttons[i]->buttonVisual->transform()->localPosition(), engine::Vector3(300.0f * static_cast<float>(i), 0.0f, 0.0f))
                << MainHub::ToString(buttons[i]->ButtonType);
        }
        // The visuals are children of the row and go with it at once, so the next pass starts
        // without objects from this one.
        engine::DestroyImmediate(row);
    }
}

TEST_F(HubGuideTest, TheMainHubHintOffersTheReferralPopupOnce) {
    QLPlayerPrefsHelper::MarkKey(MainHubUtils::ShownHubHintKey);
    MainHubFlags::ShouldShowMainHubHint = true;
    EXPECT_TRUE(Check(false));
    // The flag is used up by the check, while the preference key records the offer. The key is set
    // even though the log says that the image popup was not shown.
    EXPECT_FALSE(MainHubFlags::ShouldShowMainHubHint);
    EXPECT_TRUE(QLPlayerPrefsHelper::HasKey(QLReferralManager::MainHubPopupKey)) << "offered and marked";
    EXPECT_TRUE(log().Contains("image popup Referral not shown"));
    // With the mark removed, a second offer would write it again. It stays missing, so the cleared
    // flag alone is enough to stop a repeat.
    QLPlayerPrefsHelper::DeleteKey(QLReferralManager::MainHubPopupKey);
    EXPECT_TRUE(Check(false));
    EXPECT_FALSE(QLPlayerPrefsHelper::HasKey(QLReferralManager::MainHubPopupKey)) << "the second check sees the flag cleared";
}

TEST_F(HubGuideTest, TheReferralRulesFollowTheUserTheActionAndTheMarksAge) {
    EXPECT_TRUE(QLReferralManager::CanShowMainHubPopup());
    RuntimeDataManager::MainHubStartAction.SetAction(MainHubStartAction::ActionType::BookMenu);
    EXPECT_FALSE(QLReferralManager::CanShowMainHubPopup()) << "a pending start action";
    // The start action is static, so it is cleared before going on; a pending one would block the
    // popup.
    RuntimeDataManager::MainHubStartAction.ClearAction();
    // The limit is seven days and inclusive. From 03/03 13:05:00 to the clock's time is exactly
    // 604800 seconds, so the mark is kept; one second older makes 604801 and it is dropped. A mark
    // that cannot be read as a date is dropped as well, or it would block the offer for good.
    struct Case {
        const char* mark;
        bool kept;
    };
    // The fixture's clock reads 2024-03-10 13:05:00.
    for (const Case& c : std::vector<Case>{{"03/03/2024 13:05:00", true}, {"03/03/2024 13:04:59", false}, {"not a date", false}}) {
        SCOPED_TRACE(c.mark);
        QLPlayerPrefsHelper::SetString(QLReferralManager::MainHubPopupKey, c.mark);
        QLReferralManager::TryResetMainHubPopupMark();
        EXPECT_EQ(QLPlayerPrefsHelper::HasKey(QLReferralManager::MainHubPopupKey), c.kept);
    }
}

// The hub asks on every entry; the mark's age is looked at on the first ask of each day only.
TEST_F(HubGuideTest, TheDailyCheckLooksAtTheReferralMarkOncePerDay) {
    QLPlayerPrefsHelper::SetString(QLReferralManager::MainHubPopupKey, "03/03/2024 13:04:59");
    EXPECT_TRUE(QLReferralManager::CheckNewDay());
    EXPECT_FALSE(QLPlayerPrefsHelper::HasKey(QLReferralManager::MainHubPopupKey)) << "more than 7 days old";
    // An unreadable mark is deleted whenever its age is looked at, so its survival below proves
    // that the second ask of the day did not look.
    QLPlayerPrefsHelper::SetString(QLReferralManager::MainHubPopupKey, "not a date");
    EXPECT_FALSE(QLReferralManager::CheckNewDay()) << "the same day";
    EXPECT_TRUE(QLPlayerPrefsHelper::HasKey(QLReferralManager::MainHubPopupKey));
    // Moving the app's clock on by one day makes the next ask the first of a new day.
    QLDateTime::AddDayOffset(1);
    EXPECT_TRUE(QLReferralManager::CheckNewDay());
    EXPECT_FALSE(QLPlayerPrefsHelper::HasKey(QLReferralManager::MainHubPopupKey)) << "unreadable: deleted on the next day";
}

class BadgeTest : public NavigationFixture {
protected:
    // The default of -1 keeps a missing key apart from a stored 0. A badge is thus unknown (-1),
    // stored as not showing (0) or showing (1), and only the last counts here.
    static bool Stored(const std::string& id) { return QLPlayerPrefsHelper::GetInt("BS_" + id, -1) == 1; }
};

// Progress at lesson 3: later lessons show; unlocked games show, locked ones stay out of the group
// with their key untouched, so a later unlock gets its badge.
TEST_F(BadgeTest, BadgesMarkUnlockedGamesAndLessonsBeyondTheProgressAndLaterUnlocksGetTheirs) {
    int events = 0;
    BadgeManager::OnVisibleChanged().Add(engine::Delegate<void()>([&events] { ++events; }));
    BadgeManager::Init({MiniGameType::IceCream, MiniGameType::MakingBun});
    // One Init sets several badges but raises a single event, so listeners refresh once.
    EXPECT_EQ(events, 1);
    EXPECT_THAT(BadgeManager::MiniGameIds(), ElementsAre("MiniGame-IceCream")) << "MakingBun is not a hub game";
    EXPECT_TRUE(Stored("MiniGame-IceCream"));
    EXPECT_FALSE(QLPlayerPrefsHelper::HasKey("BS_MiniGame-Caterpillar")) << "locked: not marked seen";
    EXPECT_EQ(QLPlayerPrefsHelper::GetInt("BS_Lesson-3", -1), 0) << "the progress lesson is reached";
    EXPECT_TRUE(Stored("Lesson-4"));
    EXPECT_TRUE(BadgeManager::IsShowLessonBudge(0));
    EXPECT_FALSE(BadgeManager::IsShowLessonBudge(1)) << "a phase the catalogue does not define";
    EXPECT_TRUE(BadgeManager::IsShowMiniGameBudge());

    // This plays the part of the child having seen the game. It was the only badge in the group,
    // so the group's own badge goes out with it.
    BadgeManager::SetBadgeVisible("MiniGame-IceCream", false);
    EXPECT_FALSE(BadgeManager::IsShowMiniGameBudge());
    BadgeManager::Init({MiniGameType::IceCream, MiniGameType::Caterpillar});
    // The ids do not come back in the order given to Init, which named IceCream first.
    EXPECT_THAT(BadgeManager::MiniGameIds(), ElementsAre("MiniGame-Caterpillar", "MiniGame-IceCream"));
    EXPECT_TRUE(Stored("MiniGame-Caterpillar")) << "unlocked later, and new to the child";
    EXPECT_TRUE(BadgeManager::IsShowMiniGameBudge());
}

TEST_F(BadgeTest, AViewClearsItsBadgeOnceAndTheIconFollowsItsGroup) {
    BadgeManager::Init({MiniGameType::IceCream});
    auto* iconObject = engine::GameObject::Create("MiniGameIcon");
    auto* dot = engine::GameObject::Create("Dot", iconObject->transform());
    auto* icon = iconObject->AddComponent<MainHub::MainHubBadgeIcon>();
    // The dot is assigned before any time runs, so it is in place when the component gets its
    // first frame.
    icon->icon = dot;
    RunFor(0.05f);
    EXPECT_TRUE(dot->activeSelf());
    // The counter is attached after Init, so it counts only what the views below cause.
    int events = 0;
    BadgeManager::OnVisibleChanged().Add(engine::Delegate<void()>([&events] { ++events; }));
    // BadgeId is set after the component is created and before the next frames run. The view
    // clears the badge during those frames, which raises one event, and the icon then hides its
    // dot because no other game badge is showing.
    engine::GameObject::Create("Card")->AddComponent<MainHub::BadgeView>()->BadgeId = "MiniGame-IceCream";
    RunFor(0.05f);
    EXPECT_EQ(events, 1);
    EXPECT_FALSE(dot->activeSelf());
    engine::GameObject::Create("Card2")->AddComponent<MainHub::BadgeView>()->BadgeId = "MiniGame-IceCream";
    RunFor(0.05f);
    EXPECT_EQ(events, 1) << "already seen: no event";
}

TEST(MainHubStartActionTest, ActionsReplaceEachOtherAndParametersComeBackAsStored) {
    MainHubStartAction action;
    EXPECT_TRUE(action.HasAction(MainHubStartAction::ActionType::None));
    MainHubStartAction::ActionType type;
    // The 5 is there to be wiped: a failed GetAction must also write None and empty the parameter,
    // so that a caller cannot go on with old values.
    std::any parameter = 5;
    EXPECT_FALSE(action.GetAction(type, parameter));
    EXPECT_EQ(type, MainHubStartAction::ActionType::None);
    EXPECT_FALSE(parameter.has_value());
    action.SetAction(MainHubStartAction::ActionType::CharacterLibrary, 12);
    // The second action carries no parameter and replaces the first as a whole. The 12 must not
    // survive, or GetParam below would hand it to the wrong action.
    action.SetAction(MainHubStartAction::ActionType::OCR);
    EXPECT_TRUE(action.GetAction(type));
    EXPECT_EQ(type, MainHubStartAction::ActionType::OCR) << "no queue";
    int id = -1;
    EXPECT_FALSE(action.GetParam(id));
    // On failure the output is reset to 0, so the -1 it came in with does not remain.
    EXPECT_EQ(id, 0);
    action.SetAction(MainHubStartAction::ActionType::CharacterLibrary, 12);
    EXPECT_TRUE(action.GetParam(id));
    EXPECT_EQ(id, 12);
    // The stored parameter is an int, so asking for a string has to answer false and not convert
    // or throw.
    std::string wrong = "x";
    EXPECT_FALSE(action.GetParam(wrong)) << "asked for another type";
}

}  // namespace
}  // namespace TB::QL::testing
