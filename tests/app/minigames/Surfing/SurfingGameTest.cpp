/*
 * Plays whole surfing runs against a scene hierarchy built in code, then checks a few rules on
 * their own without a scene. A run test calls MakeRun for the rounds, MakeGame to build and wire
 * the objects, and Play to start; after that simulated time moves through RunFor and
 * WaitUntilTappable, and taps go in through TapRight and TapWrong. Results are read back from the
 * course indices, the buoys' positions, the carrier's position, the finish counter and the log.
 * The tap activity, the controller, the course and the game share one object graph, so a tap in
 * one shows up as movement in the others.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "../GameRunFixture.h"
#include "app/minigames/Surfing/NuboSurfingSceneCtrl.h"
#include "app/minigames/Surfing/NuboSurfingTap.h"
#include "app/minigames/Surfing/SurfingChoice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "tween/TweenAnimation.h"

namespace TB::QL::Minigame::Surfing {
namespace {

constexpr float UpY = -2.6f, DownY = -6.4f;

// The surfing game on a course of one-scene stages a screen wide (the end stage with two scenes),
// each scene holding a whale with Nubo's spot at x -4.5; four buoys that rise and sink through
// their "MoveUp" and "MoveDown" animations. The mascot's figure does not load in the tests, so
// Nubo's carrier stands for him.
class SurfingGameTest : public GameRunFixture {
protected:
    void SetUp() override {
        GameRunFixture::SetUp();
        Begin(MiniGameType::Surfing);
        // A fixed seed makes the shuffles and random draws repeat from run to run, so the exact
        // expectations below stay stable.
        engine::Random::InitState(11);
    }
    // Scene i stands at x = 16 * i and is 16 wide, so neighbouring scenes touch: the end stage's
    // two scenes are centred at 0 and 16 within the stage.
    GameStage* Stage(engine::Transform* parent, const char* name, int scenes) {
        auto* stage = engine::GameObject::Create(name, parent)->AddComponent<GameStage>();
        for (int i = 0; i < scenes; ++i) {
            auto* object = engine::GameObject::Create("Scene" + std::to_string(i), stage->transform());
            object->transform()->SetLocalPosition({16.0f * static_cast<float>(i), 0.0f, 0.0f});
            auto* bound = object->AddComponent<engine::BoxCollider2D>();
            bound->SetSize({16.0f, 10.0f});
            // The collider only supplies the size of the scene; it is disabled and takes no part
            // in touches.
            bound->SetEnabled(false);
            auto* scene = object->AddComponent<GameScene>();
            scene->AcceptableType = static_cast<int>(GameContentType::Whale);
            stage->SceneList.emplace_back(scene);
        }
        return stage;
    }
    // Builds and wires everything Play needs, and fills the pointers that the tests use; they are
    // null until this has run.
    void MakeGame() {
        auto* root = engine::GameObject::Create("Game");
        game = root->AddComponent<NuboSurfingTap>();
        // Four choices match the four buoys made below. With the configured number of wrong
        // answers in use, a round with WrongAnswerNum 1 deals two characters and leaves two buoys
        // blank.
        game->maxChoiceNum = 4;
        game->useConfigWrongAnswerNum = true;
        auto* sceneObject = engine::GameObject::Create("Scene", root->transform());
        ctrl_ = sceneObject->AddComponent<NuboSurfingSceneCtrl>();
        tap = sceneObject->AddComponent<TapActivity>();
        tap->noRepeatClick = true;
        // Taps stay closed while a wrong buoy plays its failure, which is why a test has to let
        // time pass between a wrong tap and the right one.
        tap->pauseGameWhenPlayFail = true;
        course = sceneObject->AddComponent<SurfingCourse>();
        course->StageLayer = engine::GameObject::Create("StageLayer", sceneObject->transform())->transform();
        auto* templates = engine::GameObject::Create("Templates", sceneObject->transform());
        // The stage and whale templates sit under an inactive parent, so they are not active in
        // the scene themselves.
        templates->SetActive(false);
        course->StageAPrefab = Stage(templates->transform(), "StageA", 1);
        course->StageBPrefab = Stage(templates->transform(), "StageB", 1);
        // Unlike A and B, the end stage is placed in the layer directly: the course uses this very
        // object as its last stage instead of a copy.
        course->StageEnd = Stage(course->StageLayer.get(), "StageEnd", 2);
        auto* whale = engine::GameObject::Create("Whale", templates->transform())->AddComponent<GameContent>();
        whale->ContentType = GameContentType::Whale;
        whale->PinyinTextList.emplace_back(engine::GameObject::Create("Pinyin", whale->transform())->AddComponent<engine::TextMesh>());
        auto* spot = engine::GameObject::Create("NuboSpot", whale->transform())->transform();
        spot->SetLocalPosition({-4.5f, -1.8f, 0.0f});
        whale->NuboTransform = spot;
        course->gameContentPrefabList.emplace_back(whale);
        // The carrier is a child of the stage layer, so moving the layer moves Nubo with it. He
        // starts at x -12, which leaves 7.5 units to ride to the first spot at -4.5.
        ctrl_->nuboCarrier = engine::GameObject::Create("NuboCarrier", course->StageLayer.get())->transform();
        ctrl_->nuboCarrier->SetLocalPosition({-12.0f, -1.8f, 0.0f});
        for (int i = 0; i < 4; ++i) {
            auto* object = MakeTapObject("Buoy" + std::to_string(i), sceneObject->transform())->gameObject();
            // The buoys stand at x 0, 2.5, 5 and 7.5, all starting in the sunken position.
            const float x = 2.5f * static_cast<float>(i);
            object->transform()->SetPosition({x, DownY, 0.0f});
            auto* buoy = object->AddComponent<SurfingChoice>();
            buoy->visual = engine::GameObject::Create("Visual", object->transform())->transform();
            buoy->svgCharacterTextMesh = engine::GameObject::Create("Text", buoy->visual.get())->AddComponent<engine::TextMesh>();
            buoy->FX_Success = engine::GameObject::Create("FX", object->transform());
            buoy->FX_Success->SetActive(false);
            // Both tweens live on the same object and are told apart by their id. Each ends at the
            // buoy's own x, so the movement is purely vertical, and autoPlay is off so that
            // neither starts by itself. The end values are local, but they equal world positions
            // because the parents stay at the origin; the tests compare world y with UpY and
            // DownY.
            for (const auto& [id, y] : {std::pair{"MoveUp", UpY}, std::pair{"MoveDown", DownY}}) {
                auto* move = object->AddComponent<tween::TweenAnimation>();
                move->animationType = tween::TweenAnimation::AnimationType::LocalMove;
                move->endValue = {x, y, 0.0f};
                move->duration = 0.4f;
                move->autoPlay = false;
                move->id = id;
            }
            ctrl_->ChoiceList.push_back(buoy);
        }
        // The references run both ways: the controller needs the game, the activity and the
        // course, and the game needs the controller and the activity. All must be set before Play.
        ctrl_->miniGame = game;
        ctrl_->tapActivity = tap;
        ctrl_->course = course;
        game->sceneCtrl = ctrl_;
        game->gameActivity = tap;
    }
    SurfingChoice* Buoy(TapObject* object) const { return object->GetComponent<SurfingChoice>(); }
    // Looks a buoy up by its place in ChoiceList, which is the order of creation, from left to
    // right.
    SurfingChoice* Buoy(int i) const { return dynamic_cast<SurfingChoice*>(ctrl_->ChoiceList[static_cast<size_t>(i)].get()); }

    NuboSurfingTap* game = nullptr;
    NuboSurfingSceneCtrl* ctrl_ = nullptr;
    SurfingCourse* course = nullptr;
};

// Three rounds: Nubo surfs into each scene in turn and waves only in the first; a wrong buoy shakes,
// sinks and stays down for the rest of the round, and its round counts wrong; at a round's end only
// the buoys still up sink. The stage layer keeps Nubo where he first arrived, and after the last
// round carries him to the origin before the game finishes and is scored.
TEST_F(SurfingGameTest, NuboSurfsSceneToSceneWrongBuoysSinkAndTheLastRoundFinishesTheGame) {
    // Each inner list holds the character of one round; the 2 of the first round comes back in the
    // score log at the end.
    MakeRun({{2}, {3}, {4}});
    MakeGame();
    Play(game);
    WaitUntilTappable();
    // The end stage brings two scenes and stage A one, which makes three scenes for three rounds;
    // stage B is not needed.
    EXPECT_EQ(Logged("the course has 2 stages for 3 rounds"), 1);
    RunFor(1.0f);
    const engine::Vector3 held = ctrl_->nuboCarrier->position();
    EXPECT_NEAR(held.x, -4.5f, 0.5f) << "Nubo on the first scene's spot, the stage layer having followed him a little before he arrived";
    EXPECT_EQ(Logged("Nubo waves hello"), 1);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(Buoy(i)->transform()->position().y, UpY, 1e-3f) << "buoy " << i << " rose";

    // Taken before the tap, because the checks below need the buoy that TapWrong hits, the first
    // of the wrong objects.
    SurfingChoice* wrong = Buoy(tap->GetWrongObjects().front());
    TapWrong();
    // 1.2 seconds outlast both the one-second hold on taps and the 0.4-second sinking.
    RunFor(1.2f);
    EXPECT_TRUE(wrong->hasMoveDown);
    EXPECT_NEAR(wrong->transform()->position().y, DownY, 1e-3f) << "the wrong buoy sank";
    EXPECT_TRUE(tap->Interactable()) << "the buoys open again a second after the wrong one";
    ASSERT_TRUE(tap->CorrectTap) << "asked slot " << game->correctIndex << " of " << tap->TheChooseList.size();
    // Kept in a variable because the next round may make another object the correct one, while the
    // success effect is still checked on this buoy.
    SurfingChoice* right = Buoy(tap->CorrectTap.get());
    TapRight();
    EXPECT_TRUE(right->FX_Success->activeSelf());
    RunFor(2.0f);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(Buoy(i)->transform()->position().y, DownY, 1e-3f) << "buoy " << i << " is down at the round's end";

    WaitUntilTappable();
    EXPECT_EQ(course->curStageIndex, 1) << "round 2 is the end stage's first scene";
    EXPECT_FALSE(right->FX_Success->activeSelf());
    EXPECT_FALSE(wrong->hasMoveDown) << "a new round raises every buoy";
    // The layer covers a tenth of the remaining way in each step, so it nears its target without a
    // sharp arrival; about 55 steps bring 16 units below the tolerance of 0.05.
    RunFor(3.0f);
    EXPECT_NEAR(ctrl_->nuboCarrier->position().x, ctrl_->focusDelta.x, 0.05f) << "the stage layer brought Nubo back to where he first arrived";
    // Carrier x is layer x plus his spot on the layer. Had he first arrived at exactly -4.5, the
    // layer would now stand at -16, one full scene to the left.
    EXPECT_NEAR(course->StageLayer->position().x, ctrl_->focusDelta.x - 11.5f, 0.05f) << "the second scene's spot is at 11.5 on the layer";
    TapRight();
    WaitUntilTappable();
    EXPECT_EQ(course->curSceneIndex, 1);
    TapRight();
    // Two checks bracket the finish: still none after four seconds, exactly one after twelve.
    RunFor(4.0f);
    EXPECT_EQ(finished, 0) << "the finish waits for Nubo's ride to the middle";
    RunFor(8.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Logged("Nubo waves hello"), 1) << "only in the very first scene";
    // The point the layer holds Nubo at has itself moved to the origin, and the carrier has
    // followed it there.
    EXPECT_NEAR(ctrl_->focusDelta.x, 0.0f, 1e-3f);
    EXPECT_NEAR(ctrl_->nuboCarrier->position().x, 0.0f, 0.05f) << "Nubo carried to the origin";
    // Only the first round had a wrong tap; its later right tap does not turn it into a right one,
    // so just rounds two and three are logged as right.
    EXPECT_EQ(Logged("MarkCharacterScore: character 2 wrong"), 1);
    EXPECT_EQ(Logged(" right, operation"), 2);
}

// With one wrong answer a round fills two buoys; the blank ones stay hidden, and the characters
// come first in the deal.
TEST_F(SurfingGameTest, ABlankBuoyStaysHiddenAtTheEndOfTheDeal) {
    MakeRun({{2}, {3}});
    // This is the fixture's ctrl, not the scene controller ctrl_. The change has to come after
    // MakeRun, which supplies the rounds, and before Play deals them.
    for (auto& round : ctrl->RoundList) round.DifficultyCfg.WrongAnswerNum = 1;
    MakeGame();
    Play(game);
    for (int round = 0; round < 2; ++round) {
        WaitUntilTappable();
        EXPECT_TRUE(Buoy(0)->HasCharacter());
        EXPECT_TRUE(Buoy(1)->HasCharacter());
        for (int i = 2; i < 4; ++i) {
            EXPECT_FALSE(Buoy(i)->HasCharacter());
            EXPECT_FALSE(Buoy(i)->gameObject()->activeSelf());
        }
        TapRight();
    }
    RunFor(12.0f);
    EXPECT_EQ(finished, 1);
}

// A run of one round is refused with an error but still laid out: the end stage alone.
TEST_F(SurfingGameTest, FewerThanTwoRoundsAreLoggedAndTheCourseIsTheEndStageAlone) {
    MakeRun({{2}});
    MakeGame();
    Play(game);
    RunFor(0.5f);
    EXPECT_EQ(log().Count("round count can't be less than 2"), 1);
    // Stops the test here on a wrong size, since the next line reads the first element.
    ASSERT_EQ(course->stageList.size(), 1u);
    EXPECT_EQ(course->stageList[0].get(), course->StageEnd.get());
}

TEST(SurfingRulesTest, NubosFaceAfterAWrongBuoyAndTheStageLayersStep) {
    struct Case {
        float draw;
        const char* face;
    };
    // The draw 0.5 still belongs to the first face and 0.5001 to the second, which pins the
    // boundary as inclusive below.
    for (const Case& c : {Case{0.0f, "Disappointed"}, Case{0.5f, "Disappointed"}, Case{0.5001f, "Incorrect"}, Case{0.99f, "Incorrect"}})
        EXPECT_STREQ(NuboSurfingSceneCtrl::FailAnimation(c.draw), c.face) << c.draw;
    // The first argument is the current place and the second the target: (-4 - 12) / 10 = -1.6.
    const engine::Vector3 step = NuboSurfingSceneCtrl::FollowStep({12.0f, -2.0f, 0.0f}, {-4.0f, -2.0f, 0.0f});
    EXPECT_NEAR(step.x, -1.6f, 1e-5f) << "a tenth of the remaining 16";
    EXPECT_NEAR(step.y, 0.0f, 1e-5f);
}

TEST(SurfingRulesTest, TheDealShufflesTheCharactersAndKeepsTheBlanksLast) {
    engine::Random::InitState(3);
    Character a, b, c;
    // The blanks start at places 0 and 2, so the deal must actually move them to reach the end.
    std::vector<ChoiceData> choices = {{false, nullptr}, {true, &a}, {false, nullptr}, {false, &b}, {false, &c}};
    NuboSurfingTap tapGame;
    std::set<std::vector<const Character*>> orders;
    for (int i = 0; i < 30; ++i) {
        // Each pass shuffles the result of the one before, so the blanks must also stay last when
        // they already are.
        tapGame.ShuffleData(choices);
        ASSERT_EQ(choices.size(), 5u);
        EXPECT_EQ(choices[3].Character, nullptr);
        EXPECT_EQ(choices[4].Character, nullptr);
        std::set<const Character*> front = {choices[0].Character, choices[1].Character, choices[2].Character};
        // Compared as a set, so any order passes, but a lost character, a repeated one or a blank
        // among the first three does not.
        EXPECT_EQ(front, (std::set<const Character*>{&a, &b, &c}));
        // Stored as a vector, which keeps the order; more than one entry after 30 passes shows
        // that the order changes.
        orders.insert({choices[0].Character, choices[1].Character, choices[2].Character});
    }
    EXPECT_GT(orders.size(), 1u) << "the characters are shuffled";
}

}  // namespace
}  // namespace TB::QL::Minigame::Surfing
