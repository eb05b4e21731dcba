/*
 * Checks how the text of timeline events turns into camera moves, shakes, board pages and
 * background changes, and how chain steps reach the same services. The parser tests call static
 * functions with tables of text and need no scene. The fixture then wires a holder to the lesson
 * utilities, which drive a camera and a background loader. Its tests send an event or start a
 * step, let frames run, and read the outcome from the camera, the loader, the log or a count of
 * finish reports.
 */
#include "app/lesson/LessonUtilsHolder.h"

#include <gtest/gtest.h>

#include <string>

#include "app/lesson/LessonBackgroundLoader.h"
#include "app/lesson/LessonUtils.h"
#include "app/lesson/LessonUtilsHolderBehaviour.h"
#include "app/lesson/modularized/LoadingScreenHelper.h"
#include "app/lesson/modularized/LoadingWithLogoBehaviour.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineTest.h"

namespace TB::QL::Lesson {
namespace {

struct PositionCase {
    std::string text;
    engine::Vector3 position;
    float duration;
};

TEST(LessonUtilsHolderParsers, PositionsTakeTheNumbersInOrder) {
    const PositionCase cases[] = {
        {"1.5,-2,6,0.8", {1.5f, -2, 6}, 0.8f},
        {"", {0, 0, 0}, 0},
        {"3", {3, 0, 0}, 0},
        {"x=1; y=-0.5; size 4", {1, -0.5f, 4}, 0},
        {"1 2 3 4 5", {1, 2, 3}, 4},
        {"-.5,1.", {5, 1, 0}, 0},  // a point needs digits on both sides: "-" and "." separate
    };
    for (const auto& c : cases) {
        const auto event = LessonUtilsHolder::ParseStringToPosition(c.text);
        EXPECT_EQ(event.position, c.position) << c.text;
        EXPECT_FLOAT_EQ(event.duration, c.duration) << c.text;
    }
}

// The order is strength x, y, z, then duration, vibrato and randomness. Vibrato falls back to 10
// and randomness to 90 when the text ends early. Vibrato is cut toward zero, so 7.9 gives 7 and
// -3.7 gives -3, and a value too large for an int is held at 2147483647.
TEST(LessonUtilsHolderParsers, ShakesDefaultTheirVibratoAndRandomness) {
    struct Case {
        std::string text;
        engine::Vector3 strength;
        float duration;
        int vibrato;
        float randomness;
    };
    const Case cases[] = {
        {"0.5,0.5,0,1", {0.5f, 0.5f, 0}, 1, 10, 90},
        {"1,1,1,2,7.9,45", {1, 1, 1}, 2, 7, 45},
        {"1,1,1,2,-3.7", {1, 1, 1}, 2, -3, 90},
        {"0,0,0,1,99999999999999999999", {0, 0, 0}, 1, 2147483647, 90},
    };
    for (const auto& c : cases) {
        const auto event = LessonUtilsHolder::ParseStringToShake(c.text);
        EXPECT_EQ(event.strength, c.strength) << c.text;
        EXPECT_FLOAT_EQ(event.duration, c.duration) << c.text;
        EXPECT_EQ(event.vibrato, c.vibrato) << c.text;
        EXPECT_FLOAT_EQ(event.randomness, c.randomness) << c.text;
    }
}

// Unlike the number parsers, this one rejects the whole text for one malformed field. Fields are
// split at a bar or a comma, the full-width comma included; blanks around them are dropped and the
// flag ignores case. Separators with nothing between them are still valid and give page -1 without
// hiding.
TEST(LessonUtilsHolderParsers, PagesAreAnIndexAndAnOptionalHideFlag) {
    struct Case {
        std::string text;
        bool ok;
        int page;
        bool hide;
    };
    const Case cases[] = {
        {"2|true", true, 2, true},
        {"2", true, 2, false},
        {" 3 , FALSE ", true, 3, false},
        {"4，True", true, 4, true},
        {"||  ,", true, -1, false},
        {"", true, -1, false},
        {"-1|true|extra", true, -1, true},
        {"two|true", false, 0, false},
        {"2.5", false, 0, false},
        {"2|yes", false, 0, false},
        {"99999999999", false, 0, false},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto event = LessonUtilsHolder::ParseStringToTeachBoardData(c.text, error);
        // This has to be an ASSERT: the page and the flag are read through the optional below, and
        // an empty one must not be dereferenced.
        ASSERT_EQ(event.has_value(), c.ok) << c.text;
        if (!c.ok) {
            EXPECT_FALSE(error.empty()) << c.text;
            continue;
        }
        EXPECT_EQ(event->pageIndex, c.page) << c.text;
        EXPECT_EQ(event->hide, c.hide) << c.text;
    }
}

// A scene's lesson services with a camera and a background loader, and a sector's holder.
class LessonUtilsHolderTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* root = engine::GameObject::Create("LessonUtils");
        utils = root->AddComponent<LessonUtils>();
        auto* eye = engine::GameObject::Create("Camera");
        camera = eye->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        utils->mainCamera = camera;
        loader = engine::GameObject::Create("Backgrounds", root->transform())->AddComponent<LessonBackgroundLoader>();
        utils->backgroundLoader = loader;
        holder = engine::GameObject::Create("Sector")->AddComponent<LessonUtilsHolder>();
        holder->SetUtils(utils);
        Step();
    }
    LessonUtils* utils = nullptr;
    engine::Camera* camera = nullptr;
    LessonBackgroundLoader* loader = nullptr;
    LessonUtilsHolder* holder = nullptr;
};

TEST_F(LessonUtilsHolderTest, MoveCameraEventsMoveAndZoomAndALaterMoveCancelsTheEarlierCallback) {
    // The third number is the orthographic size, not a z coordinate: the camera goes to x 1.5, y
    // -2 and zooms to 6 within 0.8 s, so one second of frames is enough.
    holder->OnStart("MoveCamera", "1.5,-2,6,0.8");
    RunFor(1.0f);
    EXPECT_NEAR(camera->transform()->position().x, 1.5f, 1e-4f);
    EXPECT_NEAR(camera->transform()->position().y, -2.0f, 1e-4f);
    EXPECT_NEAR(camera->orthographicSize(), 6.0f, 1e-4f);

    int first = 0, second = 0;
    utils->MoveCamera({0, 0, 0}, 0.5f, [&first] { ++first; }, tween::Ease::Linear);
    Step();
    utils->MoveCamera({2, 2, -1}, 0.5f, [&second] { ++second; }, tween::Ease::Linear);
    RunFor(1.0f);
    EXPECT_EQ(first, 0) << "a killed move never calls back";
    EXPECT_EQ(second, 1);
    EXPECT_NEAR(camera->orthographicSize(), 5.0f, 1e-4f) << "a size of 0 or below zooms to 5";

    // Sixty nines are about 1e60, far above the largest float of about 3.4e38. The whole event is
    // dropped, so y keeps the 2 left by the previous move.
    const std::string tooLong(60, '9');
    holder->OnStart("MoveCamera", "1," + tooLong + ",5,1");
    RunFor(1.5f);
    EXPECT_NEAR(camera->transform()->position().y, 2.0f, 1e-4f) << "a number out of range moves nothing";
    EXPECT_TRUE(log().Contains("holds a number out of range"));
}

TEST_F(LessonUtilsHolderTest, AnUnknownBackgroundNameIsAnErrorAndCoversNothing) {
    EXPECT_FALSE(holder->ChangeBackground("Farm_99", Common::CameraTransitionType::None));
    EXPECT_FALSE(holder->ChangeBackground("farm_01", Common::CameraTransitionType::None)) << "names are exact";
    EXPECT_TRUE(log().Contains("\"Farm_99\" names no lesson background"));
    EXPECT_FALSE(loader->transitionIn);
    EXPECT_FALSE(loader->IsBackgroundLoading);

    holder->OnStart("ChangeBackground", "../../Secrets");  // a timeline event logs, never throws
    EXPECT_FALSE(loader->transitionIn);

    // The transition commands share the parameter with the background names but are not held to
    // exact case, whereas "farm_01" was refused above for its small letter. They switch the
    // loader's transitionIn on and off.
    EXPECT_TRUE(holder->ChangeBackground("TransitionIn", Common::CameraTransitionType::Fade));
    EXPECT_TRUE(loader->transitionIn);
    EXPECT_TRUE(holder->ChangeBackground("TRANSITIONOUT", Common::CameraTransitionType::Fade));
    EXPECT_FALSE(loader->transitionIn);
}

// Two separate durations are at work: the camera takes the 0.2 s inside the parameter, while the
// step finishes after its own 0.5 s. At 0.3 s the camera has arrived with no report yet, and by
// 0.6 s the report is there.
TEST_F(LessonUtilsHolderTest, AChainBehaviourSendsItsEventAndFinishesAfterItsDuration) {
    auto* behaviour = engine::GameObject::Create("Behaviour")->AddComponent<LessonUtilsHolderBehaviour>();
    behaviour->eventType = Core::QLTimelineEvent::MoveCamera;
    behaviour->param = "3,1,4,0.2";
    behaviour->duration = 0.5f;
    behaviour->utilsHolder = holder;
    int finished = 0;
    behaviour->StartInteract([&finished](Core::FinishListener*) { ++finished; });
    RunFor(0.3f);
    EXPECT_NEAR(camera->transform()->position().x, 3.0f, 1e-4f);
    EXPECT_EQ(finished, 0);
    RunFor(0.3f);
    EXPECT_EQ(finished, 1);
}

// The loading screen as a chain step: covered first, the logo played on the white cover while
// covered, then uncovered, and only then the chain goes on.
TEST_F(LessonUtilsHolderTest, TheLoadingWithLogoStepCoversPlaysTheLogoAndUncoversBeforeItFinishes) {
    auto* screen = engine::GameObject::Create("LoadingScreen");
    auto* helper = screen->AddComponent<Modularized::LoadingScreenHelper>();
    helper->whiteCover = engine::GameObject::Create("White", screen->transform());
    auto* logo = engine::GameObject::Create("Logo", screen->transform());
    logo->SetActive(false);
    helper->logos = {{Modularized::LoadingScreenHelper::Type::StoryTime, logo, nullptr, nullptr}};
    auto* step = engine::GameObject::Create("Loading")->AddComponent<Modularized::LoadingWithLogoBehaviour>();
    step->utilsHolder = holder;
    step->loadingScreenHelper = helper;
    step->logoTypeToShow = Modularized::LoadingScreenHelper::Type::StoryTime;
    int finished = 0;
    // Gathered with |= over both waits below, so a single frame that shows the logo on an
    // uncovered screen is remembered to the end.
    bool logoWhileUncovered = false;
    step->StartInteract([&finished](Core::FinishListener*) { ++finished; });
    EXPECT_TRUE(loader->transitionIn);
    ASSERT_TRUE(RunUntil([&] {
        logoWhileUncovered |= logo->activeSelf() && !loader->IsScreenCovered;
        return logo->activeSelf();
    }, 5.0f)) << "the logo shows";
    ASSERT_TRUE(RunUntil([&] {
        logoWhileUncovered |= logo->activeSelf() && !loader->IsScreenCovered;
        return finished > 0;
    }, 5.0f));
    EXPECT_FALSE(logoWhileUncovered);
    EXPECT_FALSE(logo->activeSelf());
    EXPECT_FALSE(loader->transitionIn) << "uncovered";
    EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace TB::QL::Lesson
