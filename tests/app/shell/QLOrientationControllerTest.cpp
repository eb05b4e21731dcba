/*
 * Sends direction requests to the orientation controller, lets simulated frames pass, and checks
 * both what the callers are told and which way the screen ends up. The callbacks append to one
 * shared list, so a single comparison covers the results and their order. A test for a particular
 * channel has to set the platform before it asks for the rotation type, because later changes to
 * the platform data are not picked up.
 */
#include "app/shell/QLOrientationController.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/TBBase.h"
#include "app/shell/GameManager.h"
#include "app/shell/QLPlatformHelper.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/testing/EngineTest.h"

namespace TB::QL {
namespace {

using engine::Screen;
using engine::ScreenOrientation;
using ::testing::ElementsAre;

class QLOrientationControllerTest : public engine::testing::EngineTest {
protected:
    // A channel by its platform name; the rotation type is worked out once, on first use.
    void StartInChannel(const std::string& platform) {
        WriteResource("TBBaseRuntimeData.json", R"({"buildInformationData":{"platform":")" + platform + R"("}})");
        // The resource is written before this call so that the platform name is already there when
        // the base is brought up.
        Base::TBBase::Instance();
    }
    // The callback copies the name but keeps a pointer to the fixture, so it can run many frames
    // later as long as the test is still alive. A refused request named "portrait" is recorded as
    // "portrait false".
    std::function<void(bool)> Answer(const std::string& name) {
        return [this, name](bool ok) { answers.push_back(name + (ok ? " true" : " false")); };
    }
    std::vector<std::string> answers;
};

TEST_F(QLOrientationControllerTest, ARequestForTheShapeTheScreenHasAnswersFalseAtOnce) {
    auto* controller = QLOrientationController::Instance();
    EXPECT_EQ(controller->platformType(), PlatformRotationType::Normal);
    // No frame runs between this request and the check of its answer, so the callback must be
    // called inside ChangeOrientation itself.
    controller->ChangeOrientation(OrientationDirection::Landscape, Answer("landscape"));
    EXPECT_THAT(answers, ElementsAre("landscape false"));
    EXPECT_FALSE(controller->IsRotating());
    RunFor(0.2f);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
}

TEST_F(QLOrientationControllerTest, CallersThatAskDuringARotationAreAnsweredTogetherWhenItEnds) {
    auto* controller = QLOrientationController::Instance();
    // Four frames for the change leave room for the two steps below: the later callers join while
    // the screen is still turning, and nobody has been answered yet.
    Screen::SetOrientationChangeFrames(4);
    controller->ChangeOrientation(OrientationDirection::Portrait, Answer("first"));
    EXPECT_TRUE(controller->IsRotating());
    Step();
    controller->ChangeOrientation(OrientationDirection::Portrait, Answer("second"));
    controller->ChangeOrientation(OrientationDirection::Portrait, Answer("third"));
    controller->ChangeOrientation(OrientationDirection::Portrait);  // no callback: skipped
    Step();
    EXPECT_TRUE(answers.empty());
    RunFor(0.5f);
    EXPECT_THAT(answers, ElementsAre("first true", "second true", "third true"));
    EXPECT_LT(Screen::width(), Screen::height());
    EXPECT_FALSE(controller->IsRotating());
    // The log wording is matched as text, so rewording these messages in the controller fails the
    // test even if the rotation is right.
    EXPECT_TRUE(log().Contains("<debug> RotateToTarget, _orientationTarget is Portrait."));
    EXPECT_TRUE(log().Contains("<debug> OnRotationFinished, isSameOrientation is True."));
    // Portrait only, afterwards.
    EXPECT_TRUE(Screen::autorotateToPortrait());
    EXPECT_FALSE(Screen::autorotateToLandscapeLeft());
}

TEST_F(QLOrientationControllerTest, AForcedRotationRetargetedMidwayTurnsOnToTheLastDirection) {
    auto* controller = QLOrientationController::Instance();
    controller->ChangeOrientation(OrientationDirection::Portrait, Answer("portrait"), true);
    // No frame has passed since the portrait request, so this one changes the target of a turn
    // that has only just been asked for. Both callers are still answered true, in the order they
    // asked.
    controller->ChangeOrientation(OrientationDirection::Landscape, Answer("landscape"), true);
    engine::Input::SetAcceleration(engine::Vector3(0.5f, 0.0f, -1.0f));  // held turned right
    RunFor(1.0f);
    EXPECT_THAT(answers, ElementsAre("portrait true", "landscape true"));
    EXPECT_GT(Screen::width(), Screen::height());
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeRight);
    // The log shows that a rotation ended with the two directions differing, which is the case
    // that needs a further turn.
    EXPECT_TRUE(log().Contains("<debug> OnRotationFinished, isSameOrientation is False."));
}

TEST_F(QLOrientationControllerTest, ALockedChannelRefusesPortraitAndTurnsOnlyToLandscapeLeft) {
    StartInChannel("Hachi");
    auto* controller = QLOrientationController::Instance();
    EXPECT_EQ(controller->platformType(), PlatformRotationType::LockToLandscapeLeft);
    // The screen is put in portrait by hand so that the landscape request further down has a real
    // turn to make.
    Screen::SetCurrentOrientation(ScreenOrientation::Portrait);
    controller->ChangeOrientation(OrientationDirection::Portrait, Answer("portrait"));
    EXPECT_THAT(answers, ElementsAre("portrait false"));

    // The same tilt ends in LandscapeRight in the retargeting test above; here the channel's lock
    // has to win over it.
    engine::Input::SetAcceleration(engine::Vector3(0.5f, 0.0f, -1.0f));
    controller->ChangeOrientation(OrientationDirection::Landscape, Answer("landscape"), true);
    RunFor(1.0f);
    EXPECT_THAT(answers, ElementsAre("portrait false", "landscape true"));
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_FALSE(Screen::autorotateToLandscapeRight());
}

TEST_F(QLOrientationControllerTest, TheChannelRotationTypeIsWorkedOutOnce) {
    StartInChannel("IOS");
    EXPECT_EQ(GameManager::Platform().GetRotationType(), PlatformRotationType::LockToLandscape);
    // The platform is changed after the first question; the second answer must still be the one
    // worked out for "IOS".
    Base::TBBase::Current()->RuntimeCoreData().buildInformationData.platform = "GooglePlay";
    EXPECT_EQ(GameManager::Platform().GetRotationType(), PlatformRotationType::LockToLandscape);
}

}  // namespace
}  // namespace TB::QL
