/*
 * Checks how the orientation controller turns the screen, in which order it reports this, and when
 * it completes without turning. The fixture listens to the controller and writes each event and
 * each completion into a journal, with the number of frames since `start`. Tests set up the
 * screen, platform or channel data, ask for an orientation, let frames pass and compare the
 * journal with the state of Screen. A real turn reports "will" during the request, and "changed"
 * and "done" once the platform has turned.
 */
#include "TBFramework/common/Orientation/TBBaseOrientationController.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "TBFramework/TBBase/TBBase.h"
#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineTest.h"

namespace TB::Base {
namespace {

using engine::Screen;
using engine::ScreenOrientation;
using ::testing::ElementsAre;

class TBBaseOrientationControllerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        start = engine::Time::frameCount();
    }
    // Subscribes on the first call only, since a second subscription would write each line twice.
    // Asking for the controller this late also lets a test write its channel data before the
    // controller is first used.
    TBBaseOrientationController& controller() {
        auto& c = TBBaseOrientationController::Instance();
        if (!listening) {
            listening = true;
            c.OnScreenOrientationWillChange.Add([this](ScreenOrientation o) { Note(std::string("will ") + ToString(o)); });
            c.OnScreenOrientationChanged.Add([this](ScreenOrientation o) { Note(std::string("changed ") + ToString(o)); });
        }
        return c;
    }
    std::function<void()> Done(const std::string& name) {
        return [this, name] { Note("done " + name); };
    }
    void Note(const std::string& what) { journal.push_back(what + " @" + std::to_string(engine::Time::frameCount() - start)); }
    // The file is written before TBBase is first asked for, so the data is in place when it
    // starts.
    void StartInChannel(const std::string& platform) {
        WriteResource("TBBaseRuntimeData.json", R"({"buildInformationData":{"platform":")" + platform + R"("}})");
        TBBase::Instance();
    }

    std::vector<std::string> journal;
    bool listening = false;
    int start = 0;
};

TEST_F(TBBaseOrientationControllerTest, TheSameFamilyCompletesAtOnceUnlessAskedNotToKeepIt) {
    Screen::SetCurrentOrientation(ScreenOrientation::LandscapeRight);
    // Both orientations are landscapes, so the completion runs inside the call and neither event
    // is raised.
    controller().ChangeOrientation(ScreenOrientation::LandscapeLeft, Done("kept"));
    EXPECT_THAT(journal, ElementsAre("done kept @0"));
    EXPECT_EQ(controller().PreviousScreenOrientation(), ScreenOrientation::LandscapeRight);

    journal.clear();
    // Counting starts again here, so that @0 means the frame of the second request.
    start = engine::Time::frameCount();
    const RotationChangeExtraConfig config(false);
    controller().ChangeOrientation(ScreenOrientation::LandscapeLeft, Done("turned"), &config);
    EXPECT_THAT(journal, ElementsAre("will LandscapeLeft @0"));
    EXPECT_TRUE(controller().IsChanging());
    RunFor(0.5f);
    // This has to be an ASSERT, because the lines below index into the journal. They compare only
    // the text before the frame number, which is left open.
    ASSERT_THAT(journal, ::testing::SizeIs(3));
    EXPECT_EQ(journal[1].substr(0, 22), "changed LandscapeLeft ");
    EXPECT_EQ(journal[2].substr(0, 12), "done turned ");
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
    // The turn is requested as a fixed orientation, and afterwards the screen is handed back to
    // automatic rotation.
    EXPECT_EQ(Screen::requestedOrientation(), ScreenOrientation::AutoRotation);
    // Automatic rotation is held to the landscapes, as the scheme had them.
    EXPECT_TRUE(Screen::autorotateToLandscapeLeft());
    EXPECT_TRUE(Screen::autorotateToLandscapeRight());
    EXPECT_FALSE(Screen::autorotateToPortrait());
    EXPECT_FALSE(Screen::autorotateToPortraitUpsideDown());
    EXPECT_FALSE(controller().IsChanging());
}

TEST_F(TBBaseOrientationControllerTest, ATurnWaitsForThePlatformAndFollowsTheScheme) {
    auto scheme = std::make_shared<TBBaseOrientationSchemeBase>();
    scheme->AutoRotatePortraitUpsideDown = false;
    controller().SetOrientationScheme(scheme);
    // The platform takes 5 frames to turn. After five Steps the journal still holds only "will",
    // and the sixth brings both "changed" and "done".
    Screen::SetOrientationChangeFrames(5);
    controller().ChangeOrientation(ScreenOrientation::Portrait, Done("portrait"));
    for (int i = 0; i < 5; ++i) Step();
    EXPECT_THAT(journal, ElementsAre("will Portrait @0"));  // the platform has not turned yet
    Step();
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    EXPECT_LT(Screen::width(), Screen::height());
    EXPECT_THAT(journal, ElementsAre("will Portrait @0", "changed Portrait @6", "done portrait @6"));
    EXPECT_TRUE(Screen::autorotateToPortrait());
    // Both the family and the scheme limit automatic rotation: the landscapes are off after a turn
    // to portrait, and the upside-down portrait is off because the scheme says so.
    EXPECT_FALSE(Screen::autorotateToPortraitUpsideDown());
    EXPECT_FALSE(Screen::autorotateToLandscapeLeft());
}

TEST_F(TBBaseOrientationControllerTest, ALaterRequestReplacesAWaitingOne) {
    // Ten frames are long enough for the first request to be still waiting when the second arrives
    // two Steps later.
    Screen::SetOrientationChangeFrames(10);
    controller().ChangeOrientation(ScreenOrientation::Portrait, Done("first"));
    Step();
    Step();
    controller().ChangeOrientation(ScreenOrientation::PortraitUpsideDown, Done("second"));
    RunFor(1.0f);
    EXPECT_THAT(journal, ::testing::Contains(::testing::StartsWith("done second")));
    EXPECT_THAT(journal, ::testing::Not(::testing::Contains(::testing::StartsWith("done first"))));
    // The space after Portrait matters: without it the pattern would also match "changed
    // PortraitUpsideDown".
    EXPECT_THAT(journal, ::testing::Not(::testing::Contains(::testing::StartsWith("changed Portrait "))));
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::PortraitUpsideDown);
}

TEST_F(TBBaseOrientationControllerTest, ChannelsThatCannotTurnCompleteAtOnceWithoutEvents) {
    StartInChannel("BuBuGao");
    EXPECT_FALSE(TBBaseOrientationController::IsRuntimeOrientationChangeSupported());
    controller().ChangeOrientation(ScreenOrientation::Portrait, Done("refused"));
    RunFor(0.5f);
    // The caller still gets its completion, so code that waits for it goes on although the screen
    // keeps its landscape.
    EXPECT_THAT(journal, ElementsAre("done refused @0"));
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);

    // The flag overrides the channel's refusal for this one request, and the turn then takes its
    // usual course.
    RotationChangeExtraConfig config;
    config.IgnoreRotationRestrictions = true;
    controller().ChangeOrientation(ScreenOrientation::Portrait, Done("forced"), &config);
    RunFor(0.5f);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    EXPECT_THAT(journal, ::testing::Contains(::testing::StartsWith("done forced")));
}

TEST_F(TBBaseOrientationControllerTest, IsLandscapeReadsTheOrientationOrInTheEditorTheShape) {
    EXPECT_TRUE(controller().IsLandscape());
    Screen::SetCurrentOrientation(ScreenOrientation::PortraitUpsideDown);
    EXPECT_FALSE(controller().IsLandscape());
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxEditor);
    // In the editor the shape decides: 1000 is wider than 800, so this is a landscape although the
    // orientation was last set to PortraitUpsideDown.
    Screen::SetResolution(1000, 800);
    EXPECT_TRUE(controller().IsLandscape());
    EXPECT_FALSE(TBBaseOrientationController::IsRuntimeOrientationChangeSupported());
}

}  // namespace
}  // namespace TB::Base
