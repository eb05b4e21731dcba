/*
 * Builds small courses from three stage templates and three content templates, then checks the
 * layout, the choice of content, the walk through the scenes and the visibility of stages.
 * InitCourse fills stageList from the round count, MoveToNextScene advances the stage and scene
 * indices, and SetStagesVisibility shows the stages around the current one. Nearly all checks read
 * the public state of the course directly after a call, without running time. The last test leaves
 * the course aside and steps and copies looks between two skins.
 */
#include "app/minigames/Surfing/SurfingCourse.h"

#include <gmock/gmock.h>

#include <set>
#include <string>
#include <vector>

#include "app/minigames/GameSkin.h"
#include "app/minigames/Surfing/ChangeSkinBehaviour.h"
#include "app/minigames/Surfing/CopySkinBehaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/testing/EngineTest.h"

namespace TB::QL::Minigame::Surfing {
namespace {

using ::testing::ElementsAre;
using T = GameContentType;

// Combines kinds into one bit mask, the form AcceptableType takes; a scene accepts a kind when the
// kind's bit is in the mask.
constexpr int Accept(std::initializer_list<T> types) {
    int flags = 0;
    for (const T type : types) flags |= static_cast<int>(type);
    return flags;
}

// Stage A: two scenes of width 8 (accepting whales or squids, then anything of the sea); stage B:
// three scenes of width 6, the middle one taking nothing; the end stage: one scene of width 10.
// Content templates: a whale, a squid and a drift bottle.
class SurfingCourseTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Fixes the random choice of content; the test of content kinds reseeds for each of its
        // passes.
        engine::Random::InitState(7);
        auto* root = engine::GameObject::Create("Surfing");
        course = root->AddComponent<SurfingCourse>();
        course->StageLayer = engine::GameObject::Create("StageLayer", root->transform())->transform();
        auto* templates = engine::GameObject::Create("Templates", root->transform());
        // The inactive parent keeps the stage and content templates themselves out of the active
        // scene. The end stage goes into the stage layer instead, because the course uses it
        // directly.
        templates->SetActive(false);
        const int sea = Accept({T::Whale, T::Squid, T::DriftBottle});
        course->StageAPrefab = Stage(templates->transform(), "StageA", 8.0f, {Accept({T::Whale, T::Squid}), sea});
        course->StageBPrefab = Stage(templates->transform(), "StageB", 6.0f, {sea, Accept({T::None}), sea});
        course->StageEnd = Stage(course->StageLayer.get(), "StageEnd", 10.0f, {sea});
        for (const T type : {T::Whale, T::Squid, T::DriftBottle}) {
            auto* content = engine::GameObject::Create(ToString(type), templates->transform())->AddComponent<GameContent>();
            content->ContentType = type;
            course->gameContentPrefabList.emplace_back(content);
        }
    }
    // The scenes of a stage all stay at its origin and overlap, so a stage is as wide as one scene
    // however many it has: 8 for A, 6 for B and 10 for the end. The positions expected below rest
    // on this.
    static GameStage* Stage(engine::Transform* parent, const char* name, float width, std::vector<int> accepts) {
        auto* stage = engine::GameObject::Create(name, parent)->AddComponent<GameStage>();
        for (size_t i = 0; i < accepts.size(); ++i) {
            auto* object = engine::GameObject::Create("Scene" + std::to_string(i), stage->transform());
            object->AddComponent<engine::BoxCollider2D>()->SetSize({width, 4.0f});
            auto* scene = object->AddComponent<GameScene>();
            scene->AcceptableType = accepts[i];
            stage->SceneList.emplace_back(scene);
        }
        return stage;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& stage : course->stageList) names.push_back(stage->gameObject()->name());
        return names;
    }
    // Positions are local to the stage layer, so a shift of the layer itself would not change
    // them.
    std::vector<float> Xs() const {
        std::vector<float> xs;
        for (const auto& stage : course->stageList) xs.push_back(stage->transform()->localPosition().x);
        return xs;
    }
    SurfingCourse* course = nullptr;
};

// Stages alternate A, B, A … edge to edge from the origin; with 2 rounds the end stage alone
// stands at the origin; the stages next to the first are shown.
TEST_F(SurfingCourseTest, StagesAlternateAndStandEdgeToEdge) {
    struct Case {
        int rounds;
        std::vector<size_t> scenes;
        std::vector<float> xs;
        std::vector<bool> shown;
    };
    // A course of n rounds has n - 1 stages here, the end stage included. Each x is the one before
    // plus half of both widths: for 5 rounds 0, then 4 + 3 = 7, then 7 + 3 + 4 = 14, then 14 + 4 +
    // 5 = 23. For 3 rounds the end stage follows A directly at 4 + 5 = 9.
    for (const Case& c : {Case{2, {1}, {0.0f}, {true}}, Case{3, {2, 1}, {0.0f, 9.0f}, {true, true}},
                          Case{5, {2, 3, 2, 1}, {0.0f, 7.0f, 14.0f, 23.0f}, {true, true, false, false}}}) {
        // The same course is initialised again for each case; the exact sizes below also show that
        // stageList does not keep the stages of the case before.
        course->InitCourse(c.rounds);
        std::vector<size_t> scenes;
        for (const auto& stage : course->stageList) scenes.push_back(stage->SceneList.size());
        EXPECT_EQ(scenes, c.scenes) << c.rounds;
        EXPECT_EQ(Xs(), c.xs) << c.rounds;
        EXPECT_EQ(Names().back(), "StageEnd");
        // Copies are named after their index in the course, while the end stage keeps its own name
        // because it is not copied.
        if (c.rounds == 5) {
            EXPECT_THAT(Names(), ElementsAre("Stage_0", "Stage_1", "Stage_2", "StageEnd"));
        }
        std::vector<bool> shown;
        for (const auto& stage : course->stageList) shown.push_back(stage->gameObject()->activeSelf());
        EXPECT_EQ(shown, c.shown) << c.rounds;
    }
}

// Every acceptable kind is used before any repeats; a scene taking only None stays empty; a scene
// gets only kinds it accepts.
TEST_F(SurfingCourseTest, FreshKindsComeFirstAndScenesGetOnlyWhatTheyAccept) {
    // Twenty seeds try different draws, since the rules must hold whichever content the random
    // choice picks.
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        engine::Random::InitState(seed);
        course->InitCourse(5);
        const auto& used = course->UsedContentTypes();
        // Guards the iterator arithmetic below, which needs at least three entries.
        ASSERT_EQ(used.size(), 7u) << "2 + 2 of 3 + 2 + 1 scenes take content";
        // Three kinds exist, so the first three choices must all differ. If the first scene takes
        // the whale, the second can only take the squid or the bottle, and the first scene of
        // stage B gets the kind left over.
        EXPECT_EQ(std::set<T>(used.begin(), used.begin() + 3).size(), 3u) << seed;
        for (const auto& stage : course->stageList)
            for (const auto& scene : stage->SceneList) {
                if (scene->AcceptsNothing()) {
                    EXPECT_FALSE(scene->TheGameContent);
                    continue;
                }
                ASSERT_TRUE(scene->TheGameContent);
                // A shared bit between the kind and the mask means the scene accepts it.
                EXPECT_NE(static_cast<int>(scene->TheGameContent->ContentType) & scene->AcceptableType, 0);
                EXPECT_EQ(scene->TheGameContent->transform()->parent(), scene->transform());
                EXPECT_TRUE(scene->TheGameContent->gameObject()->activeSelf());
            }
        // The copied stages are destroyed whole, but the end stage serves again in the next pass,
        // so only the content put into its scenes is removed.
        for (auto& stage : course->stageList)
            if (stage != course->StageEnd) engine::Destroy(stage->gameObject());
        for (auto& scene : course->StageEnd->SceneList)
            if (scene->TheGameContent) engine::Destroy(scene->TheGameContent->gameObject());
        // Gives the engine a little time to process the destructions before the next seed builds a
        // new course.
        RunFor(0.02f);
    }
}

// Rounds take the scenes in course order; moving on shows the previous, current and next stage.
TEST_F(SurfingCourseTest, MovingOnWalksTheScenesAndShowsTheNeighbouringStages) {
    course->InitCourse(5);
    // The starting scene is recorded first because MoveToNextScene reports only after it has
    // moved; its false at the end of the course stops the loop. The list has 2 + 3 + 2 + 1 = 8
    // entries and includes {1, 1}: a scene without content is visited like the others.
    std::vector<std::pair<int, int>> visited{{course->curStageIndex, course->curSceneIndex}};
    while (course->MoveToNextScene()) visited.emplace_back(course->curStageIndex, course->curSceneIndex);
    EXPECT_THAT(visited, ElementsAre(std::pair{0, 0}, std::pair{0, 1}, std::pair{1, 0}, std::pair{1, 1}, std::pair{1, 2}, std::pair{2, 0},
                                     std::pair{2, 1}, std::pair{3, 0}));
    // The walk ended on stage 3, the last one. It has no next stage, so only stages 2 and 3 are
    // shown.
    course->SetStagesVisibility(0, 4);
    std::vector<bool> shown;
    for (const auto& stage : course->stageList) shown.push_back(stage->gameObject()->activeSelf());
    EXPECT_THAT(shown, ElementsAre(false, false, true, true));
}

// A skin asked for the look after its last wraps to the first; the tap behaviours step and copy looks.
TEST_F(SurfingCourseTest, SkinsWrapAndTheirBehavioursStepAndCopyLooks) {
    // The looks are created before getAllChild is called, so that they are there to be gathered.
    const auto skin = [](const char* name) {
        auto* object = engine::GameObject::Create(name);
        for (int i = 0; i < 3; ++i) engine::GameObject::Create("Look" + std::to_string(i), object->transform());
        auto* made = object->AddComponent<GameSkin>();
        made->getAllChild();
        return made;
    };
    GameSkin* main = skin("Main");
    GameSkin* copy = skin("Copy");
    EXPECT_EQ(main->SetView(0)->name(), "Look0");
    // With three looks, index 3 wraps to 0 and 5 to 2, but a negative index does not wrap: it
    // gives null.
    EXPECT_EQ(main->SetView(3)->name(), "Look0");
    EXPECT_EQ(main->SetView(5)->name(), "Look2");
    EXPECT_EQ(main->SetView(-1), nullptr);
    // Look2 was the one chosen by SetView(5), so its being inactive now shows that the request for
    // -1 hid it.
    EXPECT_FALSE(main->transform()->GetChild(2)->gameObject()->activeSelf());
    auto* change = main->gameObject()->AddComponent<ChangeSkinBehaviour>();
    change->mainSkin = main;
    // Starts from the last look, so that the step has to wrap to 0.
    main->SetView(2);
    bool changed = false;
    // The callback has run by the time StartInteract returns; no time passes before the check.
    change->StartInteract([&](Core::FinishListener*) { changed = true; });
    EXPECT_TRUE(changed);
    EXPECT_EQ(main->CurrentIndex(), 0);
    auto* copier = copy->gameObject()->AddComponent<CopySkinBehaviour>();
    copier->fromSkin = main;
    copier->toSkin = copy;
    main->SetView(1);
    // Copying works without a listener. The look is matched by index, so the copy ends on its own
    // second look and not on an object of the main skin.
    copier->StartInteract(nullptr);
    EXPECT_EQ(copy->CurrentIndex(), 1);
    EXPECT_TRUE(copy->transform()->GetChild(1)->gameObject()->activeSelf());
}

}  // namespace
}  // namespace TB::QL::Minigame::Surfing
