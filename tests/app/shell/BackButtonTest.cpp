#include <gmock/gmock.h>

#include <cmath>

#include "app/data/RuntimeDataManager.h"
#include "app/shell/Buttons/UIBackButton.h"
#include "app/shell/Loader.h"
#include "app/shell/LoaderTemplates.h"
#include "app/core/SceneName.h"
#include "app/shell/SceneStandIn.h"
#include "engine/core/SceneManager.h"
#include "app/shell/MobileKeyboardManager.h"
#include "ButtonTestSupport.h"

namespace TB::QL::Core {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using State = UIBackButton::State;

// The visual's tilt in degrees, in (-180, 180].
float Tilt(const UIBackButton* button) {
    // Angles above 180 are turned negative: 270 becomes -90, while 180 stays as it is.
    const float z = button->visual->localEulerAngles().z;
    return z > 180.0f ? z - 360.0f : z;
}

class BackButtonTest : public testing::ButtonTest {
protected:
    void SetUp() override {
        ButtonTest::SetUp();
        back = MakeButton<UIBackButton>("back", {1, 1, 0});
        back->Setup([this] { ran.push_back("back"); });
        Step();
    }
    // Key down in one frame, up in the next; the listener runs in the frame after that.
    void PressBack() {
        engine::Input::InjectKeyPress(engine::KeyCode::Escape);
        Step();
        Step();
        Step();
    }

    static void RegisterStandIns() {
        engine::SceneManager::Register(Loader::EmptySceneName, [](engine::Scene) {});
        for (const char* scene : {"MiniGame", "Lesson", "MainHub"})
            engine::SceneManager::Register(scene, [scene](engine::Scene) { SceneStandIn::Build(scene); });
        LoaderTemplates::Register();
    }
    // False means either that the Loader refused the scene or that loading did not end within
    // RunUntil's time.
    bool Load(const char* scene) {
        if (!Loader::LoadScene({scene})) return false;
        const bool done = RunUntil([] { return !Loader::IsLoading(); });
        RunFor(1.0f);  // touches come back after the load
        return done;
    }

    // Belongs to its game object, so it must not be used once that object has been destroyed.
    UIBackButton* back = nullptr;
};

TEST_F(BackButtonTest, AFirstTapOnlyTiltsTheButtonAndASecondOneWithinTheTiltLeaves) {
    Tap({1, 1, 0});
    RunFor(0.6f);
    EXPECT_EQ(back->CurrentState(), State::TapOnce);
    EXPECT_NEAR(Tilt(back), -90.0f, 1.0f);
    EXPECT_THAT(ran, IsEmpty());

    // Left alone, the tilt falls back over 4.5 s and the button is ready again.
    RunFor(4.0f);
    EXPECT_EQ(back->CurrentState(), State::Ready);
    EXPECT_NEAR(Tilt(back), 0.0f, 0.5f);
    EXPECT_THAT(ran, IsEmpty());

    Tap({1, 1, 0});
    // The second tap comes 4 s after the first, late but still inside the 4.5 s tilt.
    RunFor(4.0f);
    Tap({1, 1, 0});
    EXPECT_THAT(ran, ElementsAre("back")) << "the callback runs at once";
    EXPECT_EQ(back->CurrentState(), State::Confirmed);
    Tap({1, 1, 0});
    EXPECT_THAT(ran, ElementsAre("back")) << "a tap during the spin is ignored";
    RunFor(1.0f);
    EXPECT_EQ(back->CurrentState(), State::Ready);
    EXPECT_NEAR(Tilt(back), 0.0f, 0.5f);
}

TEST_F(BackButtonTest, TheBackKeyFollowsTheSameTwoStepsAndIsIgnoredWhileDisabled) {
    PressBack();
    EXPECT_EQ(back->CurrentState(), State::TapOnce);
    EXPECT_THAT(ran, IsEmpty());
    PressBack();
    EXPECT_THAT(ran, ElementsAre("back"));
    RunFor(1.1f);
    ASSERT_EQ(back->CurrentState(), State::Ready);

    back->ToggleEnable(false);
    PressBack();
    Tap({1, 1, 0});
    EXPECT_EQ(back->CurrentState(), State::Ready);
    // Enabled again first, so that only the hidden visual can be the reason the next inputs are
    // ignored.
    back->ToggleEnable(true);
    back->ToggleVisual(false, false);
    EXPECT_TRUE(log().Contains("Toggle UIBackButton Visual:False"));
    // Two presses would be enough to leave if the hidden button still listened.
    PressBack();
    PressBack();
    Tap({1, 1, 0});
    EXPECT_EQ(back->CurrentState(), State::Ready);
    EXPECT_THAT(ran, ElementsAre("back"));
}

TEST_F(BackButtonTest, ASecondSetupKeepsTheFirstCallbackAndHooksNothingTwice) {
    back->Setup([this] { ran.push_back("second"); });
    // With a second listener one key press would count as both steps, and the button would leave
    // at once.
    EXPECT_EQ(Common::MobileKeyboardManager::Instance()->Listeners().size(), 1u);
    back->ToggleDoubleTap(false);
    Tap({1, 1, 0});
    // This press falls into the spin started by the tap and is ignored, so three inputs give only
    // two entries in ran.
    PressBack();
    RunFor(1.1f);
    PressBack();
    EXPECT_THAT(ran, ElementsAre("back", "back")) << "without double tap one tap or key press leaves";
}

TEST_F(BackButtonTest, ADestroyedButtonNoLongerHearsTheBackKey) {
    engine::Destroy(back->gameObject());
    Step();
    EXPECT_TRUE(Common::MobileKeyboardManager::Instance()->Listeners().empty());
}

TEST_F(BackButtonTest, TheSidePopupComesOutOnlyInTheMiniGamesReview) {
    RegisterStandIns();
    using Context = MiniGameContext;
    struct Case {
        const char* scene;
        Context context;
        bool shows;
    };
    // Both conditions are needed: the MiniGame scene alone or the Review context alone keeps the
    // popup in.
    for (const Case& c : {Case{"MiniGame", Context::Review, true}, Case{"MiniGame", Context::Normal, false},
                          Case{"Lesson", Context::Review, false}}) {
        SCOPED_TRACE(std::string(c.scene) + " " + std::to_string(static_cast<int>(c.context)));
        ASSERT_TRUE(Load(c.scene));
        DataManagement::RuntimeDataManager::CurrentMiniGameContext = c.context;
        // Placed away from the fixture's button at {1, 1, 0}, so the tap meets only this one.
        auto* button = MakeButton<UIBackButton>("review back", {-3, 1, 0});
        auto* start = engine::GameObject::Create("popStart")->transform();
        auto* end = engine::GameObject::Create("popEnd")->transform();
        auto* popup = engine::GameObject::Create("popup")->transform();
        start->SetPosition({-3, 0, 0});
        end->SetPosition({-1, 0, 0});
        button->popup = popup;
        button->popStart = start;
        button->popEnd = end;
        // The popup and its two end points are assigned before Setup, which already puts the popup
        // at its start scale.
        button->Setup([] {});
        EXPECT_EQ(popup->localScale(), UIBackButton::m_PopupStartScale);
        Tap({-3, 1, 0});
        RunFor(0.3f);
        ASSERT_EQ(button->CurrentState(), State::TapOnce);
        EXPECT_EQ(popup->position(), c.shows ? end->position() : start->position());
        EXPECT_EQ(popup->localScale().x, c.shows ? 1.0f : 0.0f);
        // Together with the 0.3 s above this passes the 4.5 s of the tilt.
        RunFor(4.5f);
        EXPECT_EQ(popup->position(), start->position()) << "it goes back with the tilt";
        EXPECT_EQ(popup->localScale(), UIBackButton::m_PopupStartScale);
    }
}

TEST_F(BackButtonTest, ALessonsBackButtonLeavesForTheHubOnTheSecondBackKey) {
    RegisterStandIns();
    // Removes the fixture's button, so that the lesson's own button is the one that hears the key.
    engine::Destroy(back->gameObject());
    ASSERT_TRUE(Load("Lesson"));
    std::vector<std::string> states;
    // The event is static, so the states can be recorded without a pointer to the button the scene
    // builds.
    UIBackButton::OnStateEntered().Add(engine::Delegate<void(std::string)>([&states](std::string s) { states.push_back(s); }));
    PressBack();
    // One second is well inside the tilt, so the next press counts as the second step and not as a
    // new first one.
    RunFor(1.0f);
    EXPECT_EQ(Loader::LastLoadedScene(), "Lesson");
    PressBack();
    EXPECT_EQ(Loader::LastLoadedScene(), "MainHub");
    EXPECT_THAT(states, ElementsAre("TapOnce", "Confirmed"));
}

}  // namespace
}  // namespace TB::QL::Core
