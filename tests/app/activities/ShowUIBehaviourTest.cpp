/*
 * Drives show/hide panels through preparation, animated and immediate toggles, timeline parameters
 * and a group that takes its panels in turn. A panel records how its visuals look when shown as it
 * becomes active, then hides them, so the tests fill in its fields while it is inactive. Each
 * start plays the panel's current action and leaves the opposite one for the next start. Frames
 * are run by hand, and positions and scales are read between them.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "BehaviourProbe.h"
#include "app/activities/ShowUIBehaviour.h"
#include "app/activities/ShowUIGroupBehaviour.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineTest.h"

namespace TB::QL::Core {
namespace {

using testing::Reports;

// Behaviours made here get no DoInitialize, so a test that starts one through StartInteract calls
// it first.
class ShowUIBehaviourTest : public engine::testing::EngineTest {
protected:
    // A behaviour (not yet prepared) over `count` visuals at the given local places.
    ShowUIBehaviour* Make(ShowUIBehaviour::Type type, std::vector<engine::Vector3> places) {
        auto* go = engine::GameObject::Create("ShowUI");
        // Activation is what prepares the behaviour. Were it active from the start, it would
        // prepare with no visuals and the default type.
        go->SetActive(false);
        auto* behaviour = go->AddComponent<ShowUIBehaviour>();
        behaviour->type = type;
        for (std::size_t i = 0; i < places.size(); ++i) {
            auto* visual = engine::GameObject::Create("Visual" + std::to_string(i), go->transform())->transform();
            // Places are set before activation because preparation takes them as the shown places.
            visual->SetLocalPosition(places[i]);
            behaviour->uiVisuals.push_back(visual);
        }
        go->SetActive(true);
        return behaviour;
    }
    Reports reports;
};

TEST_F(ShowUIBehaviourTest, HidePlacesMirrorAcrossTheNearerEdgeOfTheView) {
    struct Case {
        engine::Vector3 shown;
        engine::Vector3 vertical;
        engine::Vector3 horizontal;
    };
    // Half the view's height and width, so the edges lie at y = ±5 and x = ±8.
    const float h = 5.0f, w = 8.0f;
    // Hidden = 2 × edge - shown, with the edge on the visual's own side: y = -1 gives -10 + 1 =
    // -9, and x = -2 gives -16 + 2 = -14. A coordinate of 0 is equally near both edges and goes to
    // the positive one, as 0 to 16 shows.
    for (const Case& c : {Case{{1, 0, 0}, {1, 10, 0}, {15, 0, 0}}, Case{{-2, -1, 3}, {-2, -9, 3}, {-14, -1, 3}},
                          Case{{0, 2, 0}, {0, 8, 0}, {16, 2, 0}}}) {
        EXPECT_EQ(ShowUIBehaviour::VerticalHidePosition(c.shown, h), c.vertical);
        EXPECT_EQ(ShowUIBehaviour::HorizontalHidePosition(c.shown, w), c.horizontal);
    }
}

TEST_F(ShowUIBehaviourTest, MoveVisualsWaitAboveTheViewAndSlideInOnTheFirstStart) {
    // The camera has to exist before Make, since the hide places are worked out from its view
    // during activation.
    auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    camera->gameObject()->SetTag("MainCamera");
    camera->SetOrthographicSize(4.0f);
    // With edges at ±4 the second visual's mirror place would be -7, and the first one, at 0, goes
    // up to 8.
    auto* behaviour = Make(ShowUIBehaviour::Type::Move, {{0, 0, 0}, {1, -1, 0}});
    EXPECT_EQ(behaviour->uiVisuals[0]->localPosition(), (engine::Vector3{0, 8, 0})) << "prepared when made";
    EXPECT_EQ(behaviour->uiVisuals[1]->localPosition(), (engine::Vector3{1, -7, 0}));
    behaviour->DoInitialize();
    behaviour->StartInteract(reports.Callback());
    RunFor(1.0f, 60);
    EXPECT_EQ(reports.count, 1);
    EXPECT_NEAR(behaviour->uiVisuals[1]->localPosition().y, -1.0f, 1e-4f);
    EXPECT_EQ(behaviour->action, ShowUIBehaviour::Action::Hide) << "the next start hides";
}

TEST_F(ShowUIBehaviourTest, ASecondPreparationKeepsTheShownFormsOfVisualsTheFirstOneHid) {
    for (auto type : {ShowUIBehaviour::Type::Scale, ShowUIBehaviour::Type::Move, ShowUIBehaviour::Type::HorizontalMove}) {
        auto* behaviour = Make(type, {{1, 2, 0}, {-1, -2, 0}});
        // Set after the first preparation, which for the scale type had already shrunk the
        // visuals. The later one must take up the new 2 for this visual, yet keep 1 for the other,
        // which it finds at its hidden scale.
        behaviour->uiVisuals[0]->SetLocalScale({2, 2, 2});
        behaviour->InitializeUI();  // hideOnAwake prepared it once already
        behaviour->InitializeUI();
        // The last argument turns the animation off: no frame runs before the checks, so the shown
        // form has to be there on return.
        behaviour->ToggleUI(true, {}, false);
        for (std::size_t i = 0; i < 2; ++i) {
            // Type and visual share one number in the trace: type 1, visual 0 prints 10.
            SCOPED_TRACE(static_cast<int>(type) * 10 + static_cast<int>(i));
            EXPECT_EQ(behaviour->uiVisuals[i]->localPosition(), i == 0 ? (engine::Vector3{1, 2, 0}) : (engine::Vector3{-1, -2, 0}));
            if (type == ShowUIBehaviour::Type::Scale) {
                EXPECT_EQ(behaviour->uiVisuals[i]->localScale(), i == 0 ? (engine::Vector3{2, 2, 2}) : engine::Vector3::one());
            }
        }
    }
}

TEST_F(ShowUIBehaviourTest, TheScaleFormCallsBackAfterEveryIntervalAndSaysEachVisual) {
    auto* behaviour = Make(ShowUIBehaviour::Type::Scale, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    std::vector<std::string> said;
    behaviour->OnUIReadyToShow.Add([&](engine::Transform* visual) { said.push_back(visual->gameObject()->name()); });
    EXPECT_EQ(behaviour->uiVisuals[2]->localScale(), (engine::Vector3{0, 0, 0}));
    bool done = false;
    // Callback and animation are both asked for. With 0.2 s per visual the callback is due at 0.6
    // s, between the checks at 0.55 s and 0.65 s.
    behaviour->ToggleUI(true, [&] { done = true; }, true);
    RunFor(0.55f, 100);
    EXPECT_FALSE(done) << "three intervals of 0.2 s";
    RunFor(0.1f, 100);
    EXPECT_TRUE(done);
    EXPECT_THAT(said, ::testing::ElementsAre("Visual0", "Visual1", "Visual2"));
    EXPECT_LT(behaviour->uiVisuals[2]->localScale().x, 1.0f) << "the last scale-in still runs after the callback";
    RunFor(0.5f, 100);
    EXPECT_NEAR(behaviour->uiVisuals[2]->localScale().x, 1.0f, 1e-3f);
}

TEST_F(ShowUIBehaviourTest, SetStateThenAStartHidesAndATimelineParameterChoosesTheAction) {
    auto* behaviour = Make(ShowUIBehaviour::Type::Scale, {{0, 0, 0}});
    // Takes effect without a frame, and also turns the next start into a hide.
    behaviour->SetState(true);
    EXPECT_EQ(behaviour->uiVisuals[0]->localScale(), engine::Vector3::one());
    behaviour->DoInitialize();
    behaviour->StartInteract(reports.Callback());
    RunFor(1.0f, 60);
    EXPECT_NEAR(behaviour->uiVisuals[0]->localScale().x, 0.0f, 1e-4f);
    // The parameter picks the action whatever the last start did; the event name is left empty.
    behaviour->OnStart("", "SHOW");
    RunFor(1.0f, 60);
    EXPECT_NEAR(behaviour->uiVisuals[0]->localScale().x, 1.0f, 1e-3f);
    // Back to the state before any start: hidden at once, with Show as the next action.
    behaviour->ResetState();
    EXPECT_EQ(behaviour->uiVisuals[0]->localScale(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(behaviour->action, ShowUIBehaviour::Action::Show);
}

TEST_F(ShowUIBehaviourTest, AGroupShowsAndHidesItsPanelsInTurnAndWraps) {
    auto* group = engine::GameObject::Create("Group")->AddComponent<ShowUIGroupBehaviour>();
    group->playType = FinishListener::PlayType::Once;
    for (int i = 0; i < 3; ++i) group->uiList.push_back(Make(ShowUIBehaviour::Type::Scale, {{0, 0, 0}}));
    group->DoInitialize();
    std::vector<std::string> seen;
    // One digit per panel, 1 when it is active and its visual is past half scale; "010" means that
    // just the second panel is up.
    const auto shown = [&] {
        std::string state;
        for (auto* panel : group->uiList) state += panel->gameObject()->activeSelf() && panel->uiVisuals[0]->localScale().x > 0.5f ? "1" : "0";
        return state;
    };
    // Three panels take six starts, a show and a hide for each, so the seventh proves the wrap to
    // the first.
    for (int start = 0; start < 7; ++start) {
        group->StartInteract(nullptr);
        // A full second outlasts the scaling, so no start meets a panel still in motion.
        RunFor(1.0f, 30);
        seen.push_back(shown());
    }
    EXPECT_THAT(seen, ::testing::ElementsAre("100", "000", "010", "000", "001", "000", "100"));
}

}  // namespace
}  // namespace TB::QL::Core
