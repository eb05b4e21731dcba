/*
 * Follows the shell's overlays through simulated time: the blocking cover, the messages that slide
 * over the screen, two pools of tap hints, the eye shield and the cameras that draw them. The
 * cover, hints and shield are reached through static calls or a shared instance, so within a test
 * each step builds on the state the last one left. Step, RunFor and RunUntil move the clock, and
 * checks made without one of them in between require an immediate effect. The last test renders
 * real frames and reads single pixels.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "TBFramework/TBBase/TBBase.h"
#include "app/shell/AntiBlueRayController.h"
#include "app/shell/HintHelper.h"
#include "app/core/InputBlocker.h"
#include "app/shell/ScreenCover.h"
#include "app/shell/ShellUtilityTemplates.h"
#include "app/shell/TapHintHelper.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/testing/EngineTest.h"

using TB::QL::Core::HintHelper;
using TB::QL::Core::InputBlocker;
using TB::QL::Core::ScreenCover;
using TB::QL::Core::TapHintHelper;
using ::testing::ElementsAre;

namespace {

class ScreenCoverAndHintsTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TB::QL::Core::ShellUtilityTemplates::Register();
    }
    // Reads the text through the current instance, so it may only be called while a cover is
    // showing.
    static std::string CoverText() {
        return ScreenCover::Instance()->cover->GetComponentInChildren<engine::ui::Text>(true)->text();
    }
};

TEST_F(ScreenCoverAndHintsTest, ACoverBlocksEverythingUntilHiddenAndASecondShowKeepsTheSameCover) {
    ScreenCover::ShowCover("学习进度同步中…", true);
    ASSERT_TRUE(ScreenCover::IsShowing());
    ScreenCover* first = ScreenCover::Instance();
    EXPECT_FALSE(InputBlocker::AllowTap());
    EXPECT_FALSE(InputBlocker::AllowKeyboard());
    EXPECT_EQ(first->_camera->depth(), 100.0f);
    EXPECT_GT(first->background->color().a, 0.0f);
    RunFor(2.9f);
    // Whole seconds are counted and the fraction is dropped: 2.9 seconds give 2.
    EXPECT_EQ(ScreenCover::GetShowingTimeInSeconds(), 2);

    // A second show changes the text and the background but keeps the object and its clock, which
    // is why the time below is still 2 and not 0.
    ScreenCover::ShowCover("", false);
    EXPECT_EQ(ScreenCover::Instance(), first);
    EXPECT_EQ(CoverText(), "");
    EXPECT_EQ(first->background->color().a, 0.0f);  // see-through, still blocking
    EXPECT_FALSE(InputBlocker::AllowTap());
    EXPECT_EQ(ScreenCover::GetShowingTimeInSeconds(), 2);

    ScreenCover::HideCover();
    // Hiding twice must do no harm: the blocker count checked below is exactly 0, so the second
    // call has not released a blocker that was no longer held.
    ScreenCover::HideCover();
    Step();
    EXPECT_FALSE(ScreenCover::IsShowing());
    EXPECT_EQ(ScreenCover::GetShowingTimeInSeconds(), 0);
    EXPECT_TRUE(InputBlocker::AllowTap());
    EXPECT_EQ(InputBlocker::BlockerCount(), 0);
    // Taps are checked one frame after the hide and the keyboard after two, which leaves room for
    // the keyboard to come back a frame later.
    Step();
    EXPECT_TRUE(InputBlocker::AllowKeyboard());

    // The depth is set while no cover exists and must be kept for the next one, which also starts
    // its clock again from 0.
    ScreenCover::SetCameraDepth(120);
    ScreenCover::ShowCover("again", true);
    EXPECT_EQ(ScreenCover::GetShowingTimeInSeconds(), 0);
    EXPECT_EQ(ScreenCover::Instance()->_camera->depth(), 120.0f);
    EXPECT_GT(ScreenCover::Instance()->background->color().a, 0.0f);
}

TEST_F(ScreenCoverAndHintsTest, DeferredCoversWaitAndTheLastRequestShowsOnceAllowed) {
    ScreenCover::ShowCover("first", true);
    ScreenCover::SetCanShowScreenCover(false);
    // While showing is held back the cover on screen keeps its text, and each new request replaces
    // the one waiting, so "second" is never shown.
    ScreenCover::ShowCover("second", true);
    ScreenCover::ShowCover("third", false);
    EXPECT_EQ(CoverText(), "first");
    // Allowing covers again shows the waiting request within this call; no frame runs before the
    // check.
    ScreenCover::SetCanShowScreenCover(true);
    EXPECT_EQ(CoverText(), "third");
}

TEST_F(ScreenCoverAndHintsTest, AMessageSlidesInStaysAndSlidesOutThenTheCoverGoes) {
    // One duration leaves time for the message to stay in place, and the other is shorter than the
    // slides in and out need together.
    for (const float duration : {3.0f, 0.5f}) {
        SCOPED_TRACE(duration);
        float calledAt = -1.0f;
        const float start = engine::Time::time();
        // The callback writes to a local variable by reference, so the wait below must see it run
        // before this round of the loop ends.
        ScreenCover::ShowMessage("绑定失败，请稍后再试…", duration, [&calledAt] { calledAt = engine::Time::time(); });
        ScreenCover* screenCover = ScreenCover::Instance();
        EXPECT_FALSE(screenCover->cover->activeSelf());
        EXPECT_TRUE(screenCover->message->activeSelf());
        RunFor(0.25f);
        EXPECT_LT(screenCover->message->transform()->localPosition().y, 0.0f);
        // This makes 0.55 seconds in all. The message came from below, with y under 0 at 0.25
        // seconds; by now the 3 second one rests at 0 and the 0.5 second one is already leaving
        // upwards.
        RunFor(0.3f);
        // In place and staying, or already on its way out when there is no time to stay.
        const float y = screenCover->message->transform()->localPosition().y;
        if (duration > 1.0f) {
            EXPECT_EQ(y, 0.0f);
        } else {
            EXPECT_GT(y, 0.0f);
        }
        ASSERT_TRUE(RunUntil([&calledAt] { return calledAt >= 0.0f; }, 5.0f));
        // A message takes at least one second however little was asked for: 3.0 ends after about
        // 3.0 seconds, but 0.5 after about 1.0.
        EXPECT_NEAR(calledAt - start, std::max(duration, 1.0f), 0.1f);
        EXPECT_FALSE(ScreenCover::IsShowing());
    }
}

TEST_F(ScreenCoverAndHintsTest, AMessageCutShortIsStillCalledBackOnce) {
    std::vector<std::string> calls;
    ScreenCover::ShowMessage("hidden early", 3.0f, [&calls] { calls.push_back("hidden early"); });
    RunFor(0.2f);
    // The first message is cut short by hiding and the second by a cover taking its place; either
    // way its callback must still run.
    ScreenCover::HideCover();
    ScreenCover::ShowMessage("covered", 3.0f, [&calls] { calls.push_back("covered"); });
    RunFor(0.2f);
    ScreenCover::ShowCover("同步中", true);
    // Five seconds is longer than either message would have lasted, so a second callback, or a
    // late end that takes the new cover away, would show up in the checks below.
    RunFor(5.0f);
    EXPECT_THAT(calls, ElementsAre("hidden early", "covered"));
    EXPECT_TRUE(ScreenCover::IsShowing());
    EXPECT_TRUE(ScreenCover::Instance()->cover->activeSelf());
}

TEST_F(ScreenCoverAndHintsTest, TheHintPoolHoldsSixAndReusesAnEffectThatHasEnded) {
    std::vector<int> ids;
    for (int i = 0; i < 6; ++i) {
        int id = -1;
        ASSERT_TRUE(HintHelper::ShowTapHintAt(engine::Vector3(i * 10.0f, 5.0f, 7.0f), id, 3));
        ids.push_back(id);
    }
    EXPECT_THAT(ids, ElementsAre(0, 1, 2, 3, 4, 5));
    // Starts at 0 so that the -1 checked below can only have been written by the refused call.
    int seventh = 0;
    EXPECT_FALSE(HintHelper::ShowTapHintAt(engine::Vector3::zero(), seventh));
    EXPECT_EQ(seventh, -1);
    // The effect stops but its entry stays in the pool, and the result is false. Further down the
    // result is true, when the entry itself is removed. The next hint then takes over the free id
    // 2.
    EXPECT_FALSE(HintHelper::StopTapHint(2));
    int reused = -1;
    ASSERT_TRUE(HintHelper::ShowTapHintAt(engine::Vector3::zero(), reused));
    EXPECT_EQ(reused, 2);

    // An effect whose object went: its entry leaves and the later ids move down.
    auto* holder = engine::GameObject::Find("HintHelper");
    ASSERT_NE(holder, nullptr);
    engine::GameObject* parent = engine::GameObject::Create("Scene object");
    int placed = -1;
    // Frees id 4 so that the next hint takes it, this time under an object of the scene.
    // Destroying that object takes the effect along but leaves the entry, until the stop below
    // finds it and the pool shrinks from 6 to 5.
    HintHelper::StopTapHint(4);
    ASSERT_TRUE(HintHelper::ShowTapHintAt(engine::Vector3(1.0f, 2.0f, 3.0f), parent->transform(), 8, 4.0f, placed));
    EXPECT_EQ(placed, 4);
    engine::DestroyImmediate(parent);
    EXPECT_TRUE(HintHelper::StopTapHint(4));
    EXPECT_EQ(HintHelper::PoolSize(), 5);
    // Stopping all the hints leaves their entries ready for reuse, so the size does not change.
    HintHelper::StopAllTapHint();
    EXPECT_EQ(HintHelper::PoolSize(), 5);
    EXPECT_FALSE(HintHelper::StopTapHint(9));
}

TEST_F(ScreenCoverAndHintsTest, TapHintsAreReusedByIdAndNewOnesMadeForAnyOtherId) {
    auto& hints = TapHintHelper::Instance();
    const int first = hints.ShowTapHintAt(engine::Vector3(1, 2, 0), nullptr, -1, 5, 10, 2.0f);
    // No hint has id 7, so a new one is made and gets the next free id, 1, not the number asked
    // for. Callers have to keep the id that is returned.
    const int second = hints.ShowTapHintAt(engine::Vector3(3, 4, 0), nullptr, 7, 5, 11, 1.0f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // The size applies to x and y only; z stays 1.
    EXPECT_EQ(hints.GetTapHintById(0)->transform()->localScale(), engine::Vector3(2.0f, 2.0f, 1.0f));
    EXPECT_EQ(hints.GetTapHintById(0)->transform()->GetChild(0)->gameObject()->layer(), 5);
    hints.StopAllTapHint();
    EXPECT_FALSE(hints.GetTapHintById(1)->activeSelf());
    // Reusing id 1 shows it again at the new position, but the layer 6 and size 3 passed here
    // change nothing: the hint keeps the layer 5 and size 1 it was made with.
    EXPECT_EQ(hints.ShowTapHintAt(engine::Vector3(9, 9, 0), nullptr, 1, 6, 12, 3.0f), 1);
    EXPECT_TRUE(hints.GetTapHintById(1)->activeSelf());
    EXPECT_EQ(hints.GetTapHintById(1)->transform()->position(), engine::Vector3(9, 9, 0));
    EXPECT_EQ(hints.GetTapHintById(1)->transform()->localScale(), engine::Vector3::one());
    EXPECT_EQ(hints.GetTapHintById(1)->layer(), 5);
    EXPECT_EQ(hints.Count(), 2);
    EXPECT_EQ(hints.GetTapHintById(2), nullptr);
    EXPECT_EQ(hints.GetTapHintById(-1), nullptr);
}

TEST_F(ScreenCoverAndHintsTest, TheEyeShieldShowsOnlyWhenSwitchedOnWhereTheChannelOffersIt) {
    struct Case {
        std::string channel;
        bool on;
        bool shown;
    };
    // The switch alone does not decide: BuBuGao asks for the shield and does not get it, while the
    // same request on GooglePlay or Xiaomi does.
    for (const Case& c : {Case{"GooglePlay", true, true}, Case{"GooglePlay", false, false}, Case{"BuBuGao", true, false},
                          Case{"Xiaomi", true, true}}) {
        SCOPED_TRACE(c.channel + (c.on ? " on" : " off"));
        WriteResource("TBBaseRuntimeData.json", R"({"buildInformationData":{"platform":")" + c.channel + R"("}})");
        // The channel has to be written before the restart to count for it, and the templates are
        // registered once more afterwards.
        Restart();
        TB::QL::Core::ShellUtilityTemplates::Register();
        auto* shield = TB::QL::Core::AntiBlueRayController::Instance();
        ASSERT_NE(shield, nullptr);
        EXPECT_FALSE(shield->IsShieldOn());
        shield->ToggleEyeShieldSwitch(c.on);
        EXPECT_EQ(shield->IsShieldOn(), c.shown);
        EXPECT_EQ(TB::QL::Core::AntiBlueRayController::Instance(), shield);
    }
}

}  // namespace

#include "app/shell/UIOverlay.h"
#include "engine/core/Screen.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/render/RenderSystem.h"
#include "engine/vector/SvgPicture.h"

namespace {

// A scene's screen over its world, with the eye shield above every screen: the screen's white
// corner stays on top of a red world picture under it, and when the world camera moves up the
// world's picture goes with it, under the screen, never drawn again from where an overlay stands.
TEST_F(ScreenCoverAndHintsTest, OverlayCamerasDrawTheirCanvasesNotTheWorldAgain) {
    // With an orthographic size of 5 the view is 10 world units high, so 100 pixels make 10 pixels
    // a unit and the width is 16 units. The picture, 1600 by 500 at 100 pixels per unit, is 16 by
    // 5 units and fills the lower half exactly.
    engine::Screen::SetResolution(160, 100);
    engine::render::RenderSystem::Install(true);
    // Asking for the instance also brings the shield up, so its camera takes part in the frames
    // below.
    ASSERT_NE(TB::QL::Core::AntiBlueRayController::Instance(), nullptr);
    auto* camera = engine::GameObject::Create("WorldCamera")->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.0f);
    // A lower depth draws earlier, which puts the world under the overlays.
    camera->SetDepth(-1.0f);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(engine::Color(0.0f, 0.0f, 1.0f, 1.0f));
    camera->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    // Red over the screen's lower half, world y -5 to 0.
    auto* picture = engine::GameObject::Create("Red")->AddComponent<engine::vector::SvgPicture>();
    picture->svg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1600 500"><rect width="1600" height="500" fill="#ff0000"/></svg>)";
    picture->pixelsPerUnit = 100;
    picture->sortingOrder = -50;
    picture->transform()->SetPosition({0.0f, -2.5f, 0.0f});
    const TB::QL::Core::UIOverlay screen = TB::QL::Core::UIOverlay::CreateForScene("Test");
    screen.KeepToCanvas();
    screen.canvas.Child("Corner").Anchors({0.0f, 0.0f}, {0.0f, 0.0f}).Position({100.0f, 100.0f}).Size({200.0f, 200.0f}).AddImage(engine::Color::white());
    RunFor(0.1f);
    // Each call renders a frame of its own, so a pixel read after the camera has moved comes from
    // the new view.
    const auto pixel = [](int x, int y) { return engine::render::RenderSystem::RenderFrame().GetPixel(x, y); };
    // Red alone cannot tell the white corner from the red picture, as it is 255 in both; the green
    // value on the next line does, being 255 for white and 0 for red.
    EXPECT_EQ(pixel(5, 5).r, 255);
    EXPECT_EQ(pixel(5, 5).g, 255) << "the screen's corner lies over the red world";
    EXPECT_EQ(pixel(80, 20).g, 0) << "the world is red below the middle";
    // Pixel row 20 lies 2 units above the bottom of the view. That was world y -3, inside the
    // picture; with the camera 5 units higher it is y 2, above the picture's top edge at 0, so the
    // blue background shows.
    camera->transform()->SetPosition({0.0f, 5.0f, -10.0f});
    RunFor(0.1f);
    EXPECT_EQ(pixel(80, 20).r, 0) << "the world camera looks above the red picture now";
    EXPECT_EQ(pixel(80, 20).b, 255);
    EXPECT_EQ(pixel(5, 5).g, 255);
}

}  // namespace
