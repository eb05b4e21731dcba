#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/lesson/LessonRegistry.h"
#include "app/lesson/activities/CollectRiceWriting.h"
#include "app/lesson/activities/PhaseCharacterRangeWriter.h"
#include "app/lesson/activities/WordCard.h"
#include "app/lesson/activities/WriteCharacterLesson.h"
#include "app/lesson/activities/WriteCharacterUtility.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/SortingGroup.h"
#include "engine/graphics/TextMesh.h"
#include "engine/testing/EngineTest.h"
#include "engine/vector/VectorRenderer.h"

namespace TB::QL::Lesson {
namespace {

class WriteCharacterFinishTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LessonRegistry::RegisterTypes();
    }
};

// A rice writing whose special finish a test can start on its own.
class RiceProbe : public CollectRiceWriting {
public:
    void Fly(std::function<void()> done) { DoFinishSpecialLogic(std::move(done)); }
};

TEST_F(WriteCharacterFinishTest, RiceGrainsLeaveOneAfterAnotherAndTheLastOneWaitsOneStepMore) {
    EXPECT_EQ(CollectRiceWriting::GrainDelays(4), (std::vector<float>{0.0f, 0.05f, 0.1f, 0.2f}));
    EXPECT_EQ(CollectRiceWriting::GrainDelays(1), (std::vector<float>{0.05f}));

    auto* rice = engine::GameObject::Create("Rice")->AddComponent<RiceProbe>();
    auto* target = engine::GameObject::Create("Bowl")->transform();
    target->SetPosition(engine::Vector3(10, 0, 0));
    rice->flyTarget = target;
    for (int i = 0; i < 4; ++i) rice->rices.emplace_back(engine::GameObject::Create("Grain")->transform());
    bool arrived = false;
    rice->Fly([&arrived] { arrived = true; });
    const auto moved = [&rice](int i) { return rice->rices[static_cast<std::size_t>(i)]->position().x > 0.0f; };
    RunFor(0.08f);
    EXPECT_TRUE(moved(0));
    EXPECT_TRUE(moved(1));
    EXPECT_FALSE(moved(2));
    RunFor(0.07f);
    EXPECT_TRUE(moved(2));
    EXPECT_FALSE(moved(3)) << "the last grain leaves at 0.2 s";
    RunFor(0.5f);
    EXPECT_FALSE(arrived);
    RunFor(0.1f);
    EXPECT_TRUE(arrived) << "the step goes on as the last grain lands (0.7 s)";
    EXPECT_NEAR(rice->rices[3]->position().x, 10.0f, 1e-3f);
}

TEST_F(WriteCharacterFinishTest, AMaskedBackgroundDrawsAtOrderOneThousandAndGetsItsOwnOrderBack) {
    struct Case {
        const char* name;
        bool hasGroup;
    };
    for (const Case c : {Case{"with a drawing group of order 5", true}, Case{"without a drawing group", false}}) {
        SCOPED_TRACE(c.name);
        auto* background = engine::GameObject::Create("Background");
        if (c.hasGroup) background->AddComponent<engine::SortingGroup>()->SetSortingOrder(5);
        auto* picture = engine::GameObject::Create("Picture", background->transform())->AddComponent<engine::vector::VectorRenderer>();
        auto* kept = engine::GameObject::Create("Frame", background->transform());
        kept->SetTag(WriteCharacterUtility::IgnoreTag);
        auto* frame = kept->AddComponent<engine::vector::VectorRenderer>();
        auto* place = engine::GameObject::Create("Place")->transform();

        WriteCharacterLesson::CharacterWritingConfigs config;
        config.overrideBackground = background;
        config.PositionReference = place;
        config.HandleStartWriting();
        ASSERT_NE(background->GetComponent<engine::SortingGroup>(), nullptr);
        EXPECT_EQ(background->GetComponent<engine::SortingGroup>()->sortingOrder(), WriteCharacterLesson::WritingMaskSortingOrder);
        ASSERT_TRUE(picture->sharedMaterial());
        EXPECT_EQ(picture->sharedMaterial()->name(), WriteCharacterUtility::MaskMaterialPath);
        EXPECT_FALSE(frame->sharedMaterial()) << "\"Ignore\" keeps its look";
        EXPECT_TRUE(place->gameObject()->activeSelf());
        RunFor(0.1f);
        EXPECT_NE(background->transform()->Find(std::string(WriteCharacterLesson::DefaultWritingMask) + "(Clone)"), nullptr)
            << "without a character of its own the background gets the default mask";

        config.HideCharacter();
        auto* group = background->GetComponent<engine::SortingGroup>();
        if (c.hasGroup) {
            ASSERT_NE(group, nullptr);
            EXPECT_EQ(group->sortingOrder(), 5);
        } else {
            EXPECT_EQ(group, nullptr) << "the group it was given goes again";
        }
        EXPECT_EQ(picture->sharedMaterial()->name(), WriteCharacterUtility::SVGMaterialPath);
        EXPECT_FALSE(place->gameObject()->activeSelf());
        // A second hide (a skip after the end) leaves the background alone.
        config.HideCharacter();
        EXPECT_EQ(background->GetComponent<engine::SortingGroup>() != nullptr, c.hasGroup);
    }
}

TEST_F(WriteCharacterFinishTest, ABackgroundWhoseTurnNeverCameKeepsItsDrawingGroup) {
    auto* background = engine::GameObject::Create("Background");
    background->AddComponent<engine::SortingGroup>()->SetSortingOrder(5);
    WriteCharacterLesson::CharacterWritingConfigs config;
    config.overrideBackground = background;
    config.HideCharacter();
    ASSERT_NE(background->GetComponent<engine::SortingGroup>(), nullptr);
    EXPECT_EQ(background->GetComponent<engine::SortingGroup>()->sortingOrder(), 5);
}

TEST_F(WriteCharacterFinishTest, AWordCardsTextSizeFollowsItsLength) {
    const std::pair<const char*, float> cases[] = {{"马", 0.04f}, {"马车", 0.07f}, {"大马车", 0.055f}, {"小马过河", 0.04f}};
    for (const auto& [text, size] : cases) {
        SCOPED_TRACE(text);
        EXPECT_FLOAT_EQ(WordCard::TextSize(text), size);
    }
    auto* card = engine::GameObject::Create("Card")->AddComponent<WordCard>();
    card->wordtext = engine::GameObject::Create("Text", card->transform())->AddComponent<engine::TextMesh>();
    Word word;
    word.ID = 7;
    word.WordName = "大马车";
    card->Init(word, {});
    EXPECT_EQ(card->wordtext->text(), "大马车");
    EXPECT_FLOAT_EQ(card->wordtext->characterSize(), 0.055f);
}

TEST_F(WriteCharacterFinishTest, ThePhaseRangesAreWrittenIntoEachPhasesTexts) {
    auto* writer = engine::GameObject::Create("Ranges")->AddComponent<PhaseCharacterRangeWriter>();
    writer->format = "第[range]字";
    writer->phase1TextMesh.emplace_back(engine::GameObject::Create("P1")->AddComponent<engine::TextMesh>());
    writer->phase3TextMesh.emplace_back(engine::GameObject::Create("P3")->AddComponent<engine::TextMesh>());
    Step();
    EXPECT_EQ(writer->phase1TextMesh[0]->text(), "第1-230字");
    EXPECT_EQ(writer->phase3TextMesh[0]->text(), "第592-1213字");
    EXPECT_EQ(writer->PhaseText(2), "第231-591字");
}

}  // namespace
}  // namespace TB::QL::Lesson
