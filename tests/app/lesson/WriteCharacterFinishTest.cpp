/*
 * Runs the end of a character writing and the word-card parts of a lesson against small scenes
 * built by hand. Simulated time moves only through RunFor and Step, so the delays, flights and
 * voice lengths below can be checked just before and just after they are due. The background tests
 * drive one writing config through start and hide and compare the background's sorting group and
 * materials at each stage. The word-card tests swap in a downloader with voices that are ready at
 * once, then follow a tap through sound, tap lock and release.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../downloads/DownloaderStandIn.h"
#include "KitFixture.h"
#include "app/data/CharacterSoundPlayer.h"
#include "app/downloads/RemoteContentsManager.h"
#include "app/lesson/LessonRegistry.h"
#include "app/lesson/activities/CollectRiceWriting.h"
#include "app/lesson/activities/PhaseCharacterRangeWriter.h"
#include "app/lesson/activities/WordCard.h"
#include "app/lesson/activities/WriteCharacterLesson.h"
#include "app/lesson/activities/WriteCharacterUtility.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/SortingGroup.h"
#include "engine/graphics/TextMesh.h"
#include "engine/testing/EngineTest.h"
#include "engine/vector/VectorRenderer.h"

namespace TB::QL::Lesson {
namespace {

// The lesson's types are registered after the engine fixture is up and before a test body creates
// its objects.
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

// Grain i leaves at i * 0.05 s and the last one gets one further step. With four grains the last
// leaves at 3 * 0.05 + 0.05 = 0.2 s; a single grain is also the last, so it waits 0 + 0.05 s.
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
    // The grains start at x 0 and the bowl is at x 10, so a positive x shows that a grain has
    // left.
    const auto moved = [&rice](int i) { return rice->rices[static_cast<std::size_t>(i)]->position().x > 0.0f; };
    // At 0.08 s the delays 0 and 0.05 have passed and 0.1 has not.
    RunFor(0.08f);
    EXPECT_TRUE(moved(0));
    EXPECT_TRUE(moved(1));
    EXPECT_FALSE(moved(2));
    // The total is now 0.15 s, between the third grain's delay of 0.1 and the last one's 0.2.
    RunFor(0.07f);
    EXPECT_TRUE(moved(2));
    EXPECT_FALSE(moved(3)) << "the last grain leaves at 0.2 s";
    // The total is 0.65 s. The last grain leaves at 0.2 and flies for 0.5 s, so the callback is
    // not due before 0.7; the next 0.1 s takes the clock past that.
    RunFor(0.5f);
    EXPECT_FALSE(arrived);
    RunFor(0.1f);
    EXPECT_TRUE(arrived) << "the step goes on as the last grain lands (0.7 s)";
    EXPECT_NEAR(rice->rices[3]->position().x, 10.0f, 1e-3f);
}

// A background is borrowed for the writing: its sorting order and materials change at the start
// and must come back at the hide. Both cases matter because a group that was there gets its old
// order back, while one added for the writing has to be removed.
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
        // The tag exempts this renderer from the material swap although it sits under the same
        // background as the picture, which shows that the tag and not the place in the tree
        // decides.
        kept->SetTag(WriteCharacterUtility::IgnoreTag);
        auto* frame = kept->AddComponent<engine::vector::VectorRenderer>();
        auto* place = engine::GameObject::Create("Place")->transform();

        WriteCharacterLesson::CharacterWritingConfigs config;
        config.overrideBackground = background;
        config.PositionReference = place;
        // Starting adds a sorting group when the background has none, raises the order, puts the
        // mask material on the untagged renderers and shows the position object.
        config.HandleStartWriting();
        ASSERT_NE(background->GetComponent<engine::SortingGroup>(), nullptr);
        EXPECT_EQ(background->GetComponent<engine::SortingGroup>()->sortingOrder(), WriteCharacterLesson::WritingMaskSortingOrder);
        ASSERT_TRUE(picture->sharedMaterial());
        EXPECT_EQ(picture->sharedMaterial()->name(), WriteCharacterUtility::MaskMaterialPath);
        EXPECT_FALSE(frame->sharedMaterial()) << "\"Ignore\" keeps its look";
        EXPECT_TRUE(place->gameObject()->activeSelf());
        // The mask is looked for only after a short run, by the name an instantiated prefab
        // carries, with \"(Clone)\" at its end.
        RunFor(0.1f);
        EXPECT_NE(background->transform()->Find(std::string(WriteCharacterLesson::DefaultWritingMask) + "(Clone)"), nullptr)
            << "without a character of its own the background gets the default mask";

        config.HideCharacter();
        // The group is fetched again instead of kept from before the hide, since in the second
        // case the component no longer exists and an old pointer would dangle.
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
        // If the second hide restored again, it could remove a group the background owned from the
        // beginning; the presence of the group must still match the case.
        EXPECT_EQ(background->GetComponent<engine::SortingGroup>() != nullptr, c.hasGroup);
    }
}

// HideCharacter runs here without HandleStartWriting before it. There is no saved order to
// restore, so the hide must not treat the existing group as one it added, nor write another order
// into it. PositionReference is not set here either, so the hide has to manage without it.
TEST_F(WriteCharacterFinishTest, ABackgroundWhoseTurnNeverCameKeepsItsDrawingGroup) {
    auto* background = engine::GameObject::Create("Background");
    background->AddComponent<engine::SortingGroup>()->SetSortingOrder(5);
    WriteCharacterLesson::CharacterWritingConfigs config;
    config.overrideBackground = background;
    config.HideCharacter();
    ASSERT_NE(background->GetComponent<engine::SortingGroup>(), nullptr);
    EXPECT_EQ(background->GetComponent<engine::SortingGroup>()->sortingOrder(), 5);
}

// The size does not simply shrink with the length: one character gets 0.04, two get the largest
// size 0.07, three 0.055 and four 0.04 again. Length means characters, not bytes, as each of these
// takes three bytes in UTF-8.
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
    // Only the text mesh is set on this card and the tap callback is empty, so Init must work
    // without the buttons, voice behaviours and effect.
    card->Init(word, {});
    EXPECT_EQ(card->wordtext->text(), "大马车");
    EXPECT_FLOAT_EQ(card->wordtext->characterSize(), 0.055f);
}

// The three ranges join without gap or overlap: 1-230, 231-591 and 592-1213. Each text is the
// format with [range] replaced. Phase 2 has no mesh here, so its text is asked for directly.
TEST_F(WriteCharacterFinishTest, ThePhaseRangesAreWrittenIntoEachPhasesTexts) {
    auto* writer = engine::GameObject::Create("Ranges")->AddComponent<PhaseCharacterRangeWriter>();
    writer->format = "第[range]字";
    writer->phase1TextMesh.emplace_back(engine::GameObject::Create("P1")->AddComponent<engine::TextMesh>());
    writer->phase3TextMesh.emplace_back(engine::GameObject::Create("P3")->AddComponent<engine::TextMesh>());
    // The texts are filled in by the running component, so one frame has to pass before they are
    // read.
    Step();
    EXPECT_EQ(writer->phase1TextMesh[0]->text(), "第1-230字");
    EXPECT_EQ(writer->phase3TextMesh[0]->text(), "第592-1213字");
    EXPECT_EQ(writer->PhaseText(2), "第231-591字");
}

// Word voices that load at once, under names the kit's sound hub knows; what is released is
// written down.
class WordVoices : public TB::QL::testing::DownloaderStandIn {
public:
    using DownloaderStandIn::ReleaseContent;
    // The address picks the voice: one containing \"Description\" gives the 2 s Second_VO, any
    // other the 1 s Hint_VO. The task is already complete when it is returned, so no download time
    // enters the timing checks.
    engine::Task<std::shared_ptr<TBCommon::SoundInfo>> LoadSoundInfo(const std::string& address) override {
        const bool description = address.find("Description") != std::string::npos;
        return engine::Task<std::shared_ptr<TBCommon::SoundInfo>>::FromResult(
            TBCommon::testing::Info(description ? "Second_VO" : "Hint_VO", {description ? 2.0f : 1.0f}));
    }
    void ReleaseContent(const std::shared_ptr<TBCommon::SoundInfo>& sound) override { released.push_back(sound->name); }
    // Names in order of release, with repeats kept, so a voice released twice or not at all shows
    // up.
    std::vector<std::string> released;
};

// Builds a card with the parts a tap needs and records each call of its tap callback. The template
// and the downloader are in place before Init, which is what asks for the voices.
class WordCardTest : public testing::KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        engine::Resources::RegisterPrefab(CharacterSoundPlayer::TemplatePath, &CharacterSoundPlayer::BuildTemplate);
        auto owned = std::make_unique<WordVoices>();
        // The manager takes ownership below, so a plain pointer is kept to read the release list
        // later.
        voices = owned.get();
        RemoteContentsManager::SetDownloader(std::move(owned));
        card = engine::GameObject::Create("Card")->AddComponent<WordCard>();
        // T appears only in the return type and cannot be deduced, which is why the calls below
        // spell out operator() with its type.
        const auto part = [this]<class T>(const char* name) { return engine::GameObject::Create(name, card->transform())->AddComponent<T>(); };
        const auto button = [this](const char* name) {
            auto* go = engine::GameObject::Create(name, card->transform());
            go->AddComponent<TBCommon::TBRaycastReceiver>();
            return go->AddComponent<Core::TapChecker>();
        };
        card->wordSoundChecker = button("WordButton");
        card->wordDescriptionChecker = button("DescriptionButton");
        card->playWordVO = part.operator()<Core::PlayVOBehaviour>("PlayWord");
        card->stopWordVO = part.operator()<Core::StopVOBehaviour>("StopWord");
        card->playClickEffect = part.operator()<Core::PlayEffectBehaviour>("Click");
        // Longer than the 0.1 s after which the test looks, so an effect that has started cannot
        // have finished by then.
        card->playClickEffect->duration = 5.0f;
        card->toggleEnableText = part.operator()<Core::EngineEventProxyBehaviour>("TextDone");
        Word word;
        word.WordName = "大人";
        card->Init(word, [this](bool on) { taps.push_back(on); });
        RunFor(0.1f);
    }

    WordVoices* voices = nullptr;
    WordCard* card = nullptr;
    // One entry for each callback: false when the card turns the page's taps off, true when they
    // come back on.
    std::vector<bool> taps;
};

TEST_F(WordCardTest, ATapPlaysTheWordWithItsClickAndItsTextEventTurnsThePagesTapsBackOn) {
    ASSERT_TRUE(card->HasWordSound());
    card->wordSoundChecker->OnTap.Invoke(Core::TapInfo{});
    RunFor(0.1f);
    EXPECT_EQ(taps, std::vector<bool>{false});
    EXPECT_FALSE(card->playClickEffect->IsFinish()) << "the click effect plays";
    // This makes 0.95 s since the tap, just short of the 1 s voice; the next 0.2 s reaches 1.15 s
    // and passes its end.
    RunFor(0.85f);
    EXPECT_EQ(taps, std::vector<bool>{false}) << "not before the 1 s voice has played";
    RunFor(0.2f);
    EXPECT_EQ(taps, (std::vector<bool>{false, true})) << "the text event turns them on";

    // The description has no event behaviour: the card turns the taps on itself, after 2 s.
    card->wordDescriptionChecker->OnTap.Invoke(Core::TapInfo{});
    RunFor(2.2f);
    EXPECT_EQ(taps, (std::vector<bool>{false, true, false, true}));
}

TEST_F(WordCardTest, TheVoiceBehavioursTakeTheLoadedVoiceAndTheCardReleasesItsVoicesWhenItGoes) {
    // Drops what was recorded so far, so the check below sees just the voice started here.
    sounds.clear();
    card->playWordVO->StartInteract({});
    EXPECT_EQ(sounds, std::vector<std::string>{"Hint_VO"}) << "the word's voice is the play behaviour's";
    // Init again (a reused card) does not double the text event's listener.
    Word word;
    word.WordName = "大人";
    card->Init(word, [this](bool on) { taps.push_back(on); });
    RunFor(0.1f);
    // A listener added by both Init calls would answer this single event with two entries instead
    // of one.
    card->toggleEnableText->StartInteract({});
    EXPECT_EQ(taps, std::vector<bool>{true});
    // Destroying at once makes the card release its voices before the next line reads the list.
    // The first pair in it comes from the second Init, the second pair from this destruction.
    engine::DestroyImmediate(card->gameObject());
    EXPECT_EQ(voices->released, (std::vector<std::string>{"Hint_VO", "Second_VO", "Hint_VO", "Second_VO"}))
        << "a second Init releases the voices it replaces; the card releases its own as it goes";
}

}  // namespace
}  // namespace TB::QL::Lesson
