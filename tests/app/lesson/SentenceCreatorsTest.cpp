#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KitFixture.h"
#include "TBFramework/common/Input/TBDrag2D.h"
#include "app/activities/ChangeColorBehaviour.h"
#include "app/activities/CustomBehavior.h"
#include "app/lesson/activities/GeneralAttachActivity.h"
#include "app/lesson/activities/SentenceActivityCreator.h"
#include "app/lesson/activities/LightUpSentenceBehaviour.h"
#include "app/lesson/activities/SentenceGameCreator.h"
#include "engine/graphics/TextMesh.h"

namespace TB::QL::Lesson {
namespace {

using engine::Vector3;

// A sentence game as the content scene holds it: blanks under "AttachGroup" (with the sentence
// text and a background), cards under "DragGroup", each with one cell holding a text.
class SentenceCreatorsTest : public testing::KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        auto* root = engine::GameObject::Create("Sector");
        attach = engine::GameObject::Create("Attach", root->transform())->AddComponent<GeneralAttachActivity>();
        auto* game = engine::GameObject::Create("Game", root->transform());
        creator = game->AddComponent<SentenceGameCreator>();
        auto* attachGroup = engine::GameObject::Create("AttachGroup", game->transform());
        engine::GameObject::Create("Sentence", attachGroup->transform())->AddComponent<engine::TextMesh>();
        engine::GameObject::Create("Background", attachGroup->transform());
        auto* blank = engine::GameObject::Create("Blank", attachGroup->transform());
        engine::GameObject::Create("cell", blank->transform());
        attach->areas.push_back(blank->AddComponent<LessonAttachArea>());
        auto* dragGroup = engine::GameObject::Create("DragGroup", game->transform());
        engine::GameObject::Create("SentencePhoto", game->transform());
        auto* card = engine::GameObject::Create("Card", dragGroup->transform());
        card->AddComponent<engine::BoxCollider2D>();
        card->AddComponent<TBCommon::TBRaycastReceiver>();
        card->AddComponent<TBCommon::TBDrag2D>();
        auto* cell = engine::GameObject::Create("cell", card->transform());
        engine::GameObject::Create("text", cell->transform())->AddComponent<engine::TextMesh>();
        card->AddComponent<LessonDragItem>();
    }

    std::vector<engine::Transform*> Cards() const {
        std::vector<engine::Transform*> cards;
        for (auto* item : creator->transform()->Find("DragGroup")->gameObject()->GetComponentsInChildren<LessonDragItem>(true))
            cards.push_back(item->transform());
        return cards;
    }

    GeneralAttachActivity* attach = nullptr;
    SentenceGameCreator* creator = nullptr;
};

// The words make one blank and one card each, the jam words cards only; a two-character word
// gets two cells cardWidth apart around the card's middle, each showing its character, and the
// attach activity takes the blanks and the jam cards.
TEST_F(SentenceCreatorsTest, TheGameMakesABlankAndACardPerWordWithOneCellPerCharacter) {
    creator->wordList = {"小鸟", "说"};
    creator->jamList = {"大"};
    ASSERT_TRUE(creator->init());
    const auto cards = Cards();
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(cards[0]->gameObject()->name(), "Game_DragItem_1");
    EXPECT_EQ(cards[2]->gameObject()->name(), "Game_JamItem_3");
    ASSERT_EQ(cards[0]->childCount(), 2);
    EXPECT_NEAR(cards[0]->GetChild(0)->localPosition().x, -0.7f, 1e-5f);
    EXPECT_NEAR(cards[0]->GetChild(1)->localPosition().x, 0.7f, 1e-5f);
    EXPECT_EQ(cards[0]->GetChild(1)->GetChild(0)->gameObject()->GetComponent<engine::TextMesh>()->text(), "鸟");
    EXPECT_EQ(cards[1]->childCount(), 1);
    EXPECT_NEAR(cards[1]->GetChild(0)->localPosition().x, 0.0f, 1e-5f);
    ASSERT_EQ(attach->areas.size(), 2u);
    EXPECT_EQ(attach->areas[0]->transform()->childCount(), 2);
    EXPECT_EQ(attach->jamItems.size(), 1u);
    EXPECT_EQ(attach->areas[1]->allowedItems.front()->transform(), cards[1]);
}

// One word, or none at all: no crash, the template card stays (hidden when unused) and the
// activity gets as many blanks as words.
TEST_F(SentenceCreatorsTest, OneOrNoWordsBuildWithoutLosingTheTemplate) {
    creator->wordList = {"说"};
    ASSERT_TRUE(creator->init());
    EXPECT_EQ(Cards().size(), 1u);
    EXPECT_EQ(attach->areas.size(), 1u);
    creator->wordList.clear();
    ASSERT_TRUE(creator->init());
    ASSERT_EQ(Cards().size(), 1u);
    EXPECT_FALSE(Cards()[0]->gameObject()->activeSelf());
    EXPECT_TRUE(attach->areas.empty());
    creator->wordList = {"小鸟", "说"};
    ASSERT_TRUE(creator->init()) << "the kept template serves again";
    EXPECT_EQ(Cards().size(), 2u);
}

struct LayoutCase {
    int lines;
    float backgroundY, backgroundScaleY, dragGroupY;
};

// The layout of a one- and a two-line sentence.
TEST_F(SentenceCreatorsTest, TheLayoutOfOneAndTwoLineSentences) {
    creator->wordList = {"小鸟"};
    ASSERT_TRUE(creator->init());
    for (const LayoutCase c : {LayoutCase{1, -0.1f, 0.8621874f, -1.66f}, LayoutCase{2, 0.04f, 1.1125f, -1.59f}}) {
        SCOPED_TRACE(c.lines);
        ASSERT_TRUE(creator->getAllCompnent(c.lines));
        const auto* background = creator->transform()->Find("AttachGroup/Background");
        EXPECT_NEAR(background->localPosition().y, c.backgroundY, 1e-5f);
        EXPECT_NEAR(background->localScale().y, c.backgroundScaleY, 1e-5f);
        EXPECT_NEAR(creator->transform()->Find("DragGroup")->localPosition().y, c.dragGroupY, 1e-5f);
        EXPECT_NEAR(creator->transform()->Find("SentencePhoto")->localPosition().y, 2.03f, 1e-5f);
        EXPECT_NEAR(creator->theTextMesh->characterSize(), 0.3f, 1e-6f);
        const auto* card = Cards()[0];
        EXPECT_NEAR(card->GetChild(0)->localScale().x, 0.6f, 1e-6f);
        EXPECT_NEAR(card->GetChild(1)->localPosition().x, 0.7f, 1e-5f);
    }
}

// Fitting a text to a width, in the sentence mesh's font (here the headless metrics at size
// 10: a Chinese character or the suffix's full stops 10 wide, a Latin letter 5). A stripped text
// keeps the character that crosses the width when it overshoots by no more than it would fall
// short without it; with the suffix, the suffix's own width is taken off first.
TEST_F(SentenceCreatorsTest, TextsAreFittedToAWidthByTheirFontsAdvances) {
    creator->theTextMesh = creator->transform()->Find("AttachGroup/Sentence")->gameObject()->GetComponent<engine::TextMesh>();
    creator->theTextMesh->SetFontSize(10);
    creator->Init();
    EXPECT_EQ(creator->suffixLength, 30);
    EXPECT_FLOAT_EQ(creator->CalculateLengthOfText("ab小鸟"), 30.0f);

    struct Case {
        const char* text;
        float maximum;
        bool withSuffix;
        const char* expected;
    };
    for (const Case& c : {
             Case{"ab小鸟", 24, false, "ab小"},                 // overshoot 6 > shortfall 4
             Case{"ab小鸟", 26, false, "ab小鸟"},               // overshoot 4 <= shortfall 6
             Case{"ab小鸟", 100, false, "ab小鸟"},
             Case{"", 10, false, ""},
             Case{"早上好", 30, true, "早上好"},                // fits exactly
             Case{"小鸟在树上唱歌", 60, true, "小鸟在。。。"},  // stripped to 60 - 30
             Case{"小鸟在树上唱歌", 20, true, "。。。"},        // narrower than the suffix
             Case{"", 0, true, ""},
         }) {
        SCOPED_TRACE(std::string(c.text) + " to " + std::to_string(c.maximum));
        EXPECT_EQ(c.withSuffix ? creator->StripLengthWithSuffix(c.text, c.maximum) : creator->StripLength(c.text, c.maximum), c.expected);
    }

    // At the sentence's own font size 89: the sample keeps what fits 460 beside the suffix.
    creator->theTextMesh->SetFontSize(89);
    creator->Init();
    creator->sampleText3 = "小鸟在树上唱歌";
    creator->ShowText();
    EXPECT_EQ(creator->theTextMesh->text(), "小鸟。。。") << "460 - 267 leaves 193: two characters and a bit";
}

// The sentence records' arithmetic: lines split at a backslash-n, blanks under every match of
// their word, words spaced out of the text, and cards spread from -5 to 5 (one in the middle,
// none for no card).
TEST_F(SentenceCreatorsTest, LinesBlanksSpacesAndCardPlacesOfTheSentenceRecords) {
    SentenceActivityCreator::SentenceInfo info;
    info.text = "小鸟飞\\n大鸟叫";
    info.wordList = {"鸟"};
    SentenceActivityCreator::MeasureLines(info);
    EXPECT_EQ(info.sentenceLength, 2);
    EXPECT_EQ(info.line1Length, 3);
    EXPECT_EQ(info.line2Length, 2);
    auto* maker = engine::GameObject::Create("Maker")->AddComponent<SentenceActivityCreator>();
    maker->oneCharOffset = 1.0f;
    maker->SetAreasPosition(info, 0.20835f, 1.0f);
    ASSERT_EQ(info.areasPosition.size(), 2u);
    EXPECT_EQ(info.wordsPosion, (std::vector<int>{1, 5}));
    EXPECT_NEAR(info.areasPosition[0].x, 1 - 6.5f + 1, 1e-4f);
    EXPECT_NEAR(info.areasPosition[0].y, 0.45f - 2, 1e-4f);
    EXPECT_NEAR(info.areasPosition[1].x, (5 - 3) - 6.5f + 1, 1e-4f);
    EXPECT_NEAR(info.areasPosition[1].y, -0.45f - 2, 1e-4f);

    EXPECT_EQ(SentenceActivityCreator::CreateSpace("我说小鸟好", {"说", "小鸟"}), "我" + std::string(9, ' ') + std::string(18, ' ') + "好");
    EXPECT_EQ(SentenceActivityCreator::CardPositions(3), (std::vector<float>{-5, 0, 5}));
    EXPECT_EQ(SentenceActivityCreator::CardPositions(1), (std::vector<float>{0}));
    EXPECT_TRUE(SentenceActivityCreator::CardPositions(0).empty());
}

// Each sentence's voice goes to every light-up under its own game, inactive ones included: the
// template reads the first record's, each copy its own.
TEST_F(SentenceCreatorsTest, EachGamesLightUpTakesItsSentencesVoice) {
    auto* maker = engine::GameObject::Create("Maker")->AddComponent<SentenceActivityCreator>();
    auto* games = engine::GameObject::Create("Games", maker->transform());
    auto* game = engine::GameObject::Create("Game", games->transform());
    auto* logic = engine::GameObject::Create("LogicPart", game->transform());
    engine::GameObject::Create("Creator", logic->transform())->AddComponent<SentenceGameCreator>();
    auto* reader = engine::GameObject::Create("Reader", game->transform());
    reader->AddComponent<LightUpSentenceBehaviour>();
    reader->SetActive(false);
    for (const char* voice : {"Voice_First", "Voice_Second"}) {
        SentenceActivityCreator::SentenceInfo info;
        info.text = "我有书";
        info.vo = voice;
        maker->sentencesInfo.push_back(info);
    }

    maker->GenerateSentences();

    const auto readers = games->GetComponentsInChildren<LightUpSentenceBehaviour>(true);
    ASSERT_EQ(readers.size(), 2u);
    EXPECT_EQ(readers[0]->VO(), "Voice_First");
    EXPECT_EQ(readers[1]->VO(), "Voice_Second");
}

// The reading's colour chain: one delayed action per word, each starting its own card's colour
// change when the voice reaches the word (character interval × text index + index × 0.05 s);
// the change takes every text of that card. A second build replaces the list.
TEST_F(SentenceCreatorsTest, EachWordsCardChangesColourWhenTheReadingReachesIt) {
    Core::ActivitySoundManager::AddSoundPlayer(TBCommon::testing::MakePlayer({{TBCommon::testing::Info("Sentence_VO", {2.65f})}}, "Voices"));
    auto* maker = engine::GameObject::Create("Maker")->AddComponent<SentenceActivityCreator>();
    auto* game = engine::GameObject::Create("Game", engine::GameObject::Create("Games", maker->transform())->transform());
    const auto child = [](engine::GameObject* parent, const std::string& path) {
        engine::GameObject* at = parent;
        for (std::size_t from = 0; from <= path.size();) {
            const std::size_t to = std::min(path.find('/', from), path.size());
            const std::string name = path.substr(from, to - from);
            engine::Transform* found = at->transform()->Find(name);
            at = found ? found->gameObject() : engine::GameObject::Create(name, at->transform());
            from = to + 1;
        }
        return at;
    };
    child(game, "LogicPart/Creator")->AddComponent<SentenceGameCreator>();
    auto* sentence = child(game, "DisplayPart/AttachGame/AttachGroup/Sentence")->AddComponent<engine::TextMesh>();
    auto* reading = child(game, "LogicPart/PlayVO")->AddComponent<LightUpSentenceBehaviour>();
    reading->sentenceTexeMesh = sentence;
    auto* chain = child(game, "LogicPart/ChangeCardsColor")->AddComponent<Core::CustomBehavior>();
    std::vector<Core::ChangeColorBehaviour*> changes;
    std::vector<std::vector<engine::TextMesh*>> cardTexts;
    for (int a = 0; a < 2; ++a) {
        changes.push_back(child(game, "LogicPart/ChangeCardsColor/ChangeCardColor" + std::to_string(a))->AddComponent<Core::ChangeColorBehaviour>());
        const std::string card = "DisplayPart/AttachGame/DragGroup/AttachGame_DragItem_" + std::to_string(a + 1);
        cardTexts.push_back({child(game, card + "/bg/text")->AddComponent<engine::TextMesh>(),
                             child(game, card + "/bg2/text")->AddComponent<engine::TextMesh>()});
    }
    SentenceActivityCreator::SentenceInfo info;
    info.text = "我有书和笔";
    info.vo = "Sentence_VO";
    info.wordList = {"书", "笔"};
    maker->sentencesInfo.push_back(info);

    for (int build = 0; build < 2; ++build) {
        SCOPED_TRACE(build);
        maker->GenerateSentences();
        // 2.65 s of voice less the 0.65 s lead-in over five characters: 0.4 s each.
        EXPECT_FLOAT_EQ(reading->CharacterInterval(), 0.4f);
        const float delays[] = {2 * 0.4f + 2 * 0.05f, 4 * 0.4f + 4 * 0.05f};
        ASSERT_EQ(chain->ActionList.size(), 2u);
        for (std::size_t a = 0; a < 2; ++a) {
            const auto& action = chain->ActionList[a];
            EXPECT_EQ(action.ActionType, Core::CustomBehavior::CustomActionType::RefAction) << a;
            EXPECT_EQ(action.RefAction.get(), changes[a]) << a;
            EXPECT_NEAR(action.Delay, delays[a], 1e-5f) << a;
            ASSERT_EQ(changes[a]->texts.size(), 2u) << a;
            EXPECT_EQ(changes[a]->texts[0].get(), cardTexts[a][0]) << a;
            EXPECT_EQ(changes[a]->texts[1].get(), cardTexts[a][1]) << a;
        }
        EXPECT_EQ(sentence->text(), "我有" + std::string(9, ' ') + "和" + std::string(9, ' ')) << "the words give way to gaps after the timing";
    }
}

}  // namespace
}  // namespace TB::QL::Lesson
