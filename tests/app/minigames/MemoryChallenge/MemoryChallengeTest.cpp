#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

#include "../GameRunFixture.h"
#include "TBFramework/common/Input/TBRaycastReceiver.h"
#include "app/minigames/MemoryChallenge/MemoChgRenderer.h"
#include "app/minigames/MemoryChallenge/MemoryChallenge.h"
#include "app/minigames/MemoryChallenge/MemoryChallengeGame.h"
#include "app/minigames/MemoryChallenge/MemoryChallengeSceneCtrl.h"

namespace TB::QL::Minigame {
namespace {

// The memory challenge on a card template with its turning node, two faces and check mark, and
// layouts of the given card counts (slots 1 unit apart along x, at y = 10 × count).
class MemoryChallengeTest : public GameRunFixture {
protected:
    void SetUp() override {
        GameRunFixture::SetUp();
        Begin(MiniGameType::Caterpillar);
    }
    void MakeGame(const std::vector<int>& layouts) {
        auto* root = engine::GameObject::Create("Game");
        game = root->AddComponent<MemoryChallenge>();
        scene = engine::GameObject::Create("Scene", root->transform())->AddComponent<MemoryChallengeSceneCtrl>();
        judge = engine::GameObject::Create("Judge", root->transform())->AddComponent<MemoryChallengeGame>();
        auto* card = engine::GameObject::Create("Card", scene->transform());
        auto* renderer = card->AddComponent<MemoChgRenderer>();
        renderer->Btn = card->AddComponent<TBCommon::TBRaycastReceiver>();
        card->AddComponent<Core::TapChecker>()->setupOnStart = false;
        renderer->rotateNode = engine::GameObject::Create("Rotate", card->transform())->transform();
        renderer->upSide = engine::GameObject::Create("Up", renderer->rotateNode.get());
        renderer->downSide = engine::GameObject::Create("Down", renderer->rotateNode.get());
        renderer->checkMark = engine::GameObject::Create("Check", renderer->upSide->transform())->transform();
        card->SetActive(false);
        scene->cardTemplate = renderer;
        scene->listParent = engine::GameObject::Create("Cards", scene->transform())->transform();
        scene->transformManager = engine::GameObject::Create("Layouts", scene->transform())->AddComponent<TransformManager>();
        for (int count : layouts) {
            auto* list = engine::GameObject::Create("Layout" + std::to_string(count), scene->transformManager->transform())->AddComponent<TransformList>();
            for (int i = 0; i < count; ++i) {
                auto* slot = engine::GameObject::Create("Slot", list->transform())->transform();
                slot->SetPosition({static_cast<float>(i), 10.0f * static_cast<float>(count), 0.0f});
                list->TheList.push_back(slot);
            }
            scene->transformManager->AllTransformList.push_back(list);
        }
        scene->game = judge;
        game->sceneCtrl = scene;
        game->gameActivity = judge;
    }
    std::vector<MemoChgRenderer*> Cards() const { return scene->Cards(); }
    MemoChgRenderer* PartnerOf(const MemoChgRenderer* card) const {
        for (auto* other : Cards())
            if (other != card && other->IsMatched(card)) return other;
        return nullptr;
    }
    MemoChgRenderer* NotMatching(const MemoChgRenderer* card) const {
        for (auto* other : Cards())
            if (other != card && !other->IsMatched(card) && !judge->IsLocked(other)) return other;
        return nullptr;
    }
    void Tap(MemoChgRenderer* card) { card->Btn->GetComponent<Core::TapChecker>()->OnTouch(); }
    void WaitForTaps() {
        for (int i = 0; i < 400 && !(judge->isInteractable && scene->canTapPinyin); ++i) RunFor(0.05f);
        ASSERT_TRUE(judge->isInteractable) << "the round never opened";
    }
    // Finds every pair of the round, waiting out each match.
    void FindAllPairs() {
        for (auto* card : Cards()) {
            if (judge->IsLocked(card)) continue;
            Tap(card);
            Tap(PartnerOf(card));
            RunFor(1.6f);
        }
    }

    MemoryChallenge* game = nullptr;
    MemoryChallengeSceneCtrl* scene = nullptr;
    MemoryChallengeGame* judge = nullptr;
};

// Two cards of each character, on the layout with exactly that many slots, else the largest.
TEST_F(MemoryChallengeTest, ARoundDealsTwoCardsOfEachCharacterOntoItsLayout) {
    struct Case {
        std::vector<int> characters;
        std::vector<int> layouts;
        int used;
    };
    for (const Case& c : {Case{{1, 2}, {4, 6}, 4}, Case{{1, 2, 3}, {4, 6, 8}, 6}, Case{{1, 2, 3}, {4, 8}, 8}}) {
        SCOPED_TRACE(c.used);
        MakeRun({c.characters});
        MakeGame(c.layouts);
        Play(game);
        const auto cards = Cards();
        ASSERT_EQ(cards.size(), 2 * c.characters.size());
        std::map<int, int> copies;
        for (size_t i = 0; i < cards.size(); ++i) {
            ++copies[cards[i]->choiceData.Character->ID];
            EXPECT_FLOAT_EQ(cards[i]->transform()->position().x, static_cast<float>(i));
            EXPECT_FLOAT_EQ(cards[i]->transform()->position().y, 10.0f * static_cast<float>(c.used));
        }
        for (int id : c.characters) EXPECT_EQ(copies[id], 2) << "character " << id;
        EXPECT_EQ(judge->RendererList.size(), cards.size());
        engine::Destroy(game->gameObject());
        RunFor(0.1f);
    }
}

// The cards show their faces for the look and turn back before taps are taken; a card's face is
// up from 90°.
TEST_F(MemoryChallengeTest, TheCardsAreShownThenTurnedBackBeforeTheFirstTap) {
    MakeRun({{1, 2}});
    MakeGame({4});
    Play(game);
    RunFor(1.6f);
    for (auto* card : Cards()) EXPECT_TRUE(card->upSide->activeSelf()) << "all face up during the look";
    EXPECT_FALSE(judge->isInteractable);
    WaitForTaps();
    RunFor(0.6f);
    for (auto* card : Cards()) {
        EXPECT_FALSE(card->upSide->activeSelf());
        EXPECT_TRUE(card->downSide->activeSelf());
    }
    auto* card = Cards().front();
    card->setRotate(89.0f);
    EXPECT_FALSE(card->upSide->activeSelf());
    card->setRotate(90.0f);
    EXPECT_TRUE(card->upSide->activeSelf());
    EXPECT_FALSE(card->downSide->activeSelf());
}

// A wrong pair locks both cards until both have closed; a third card tapped meanwhile opens as
// the first of a new pair; the waiting card and locked cards ignore taps; nothing is marked wrong.
TEST_F(MemoryChallengeTest, AWrongPairTurnsBackAndOnlyThenTakesTapsAgain) {
    MakeRun({{1, 2, 3}});
    MakeGame({6});
    Play(game);
    WaitForTaps();
    auto* first = Cards().front();
    Tap(first);
    Tap(first);
    EXPECT_EQ(judge->lastSelect.get(), first) << "the waiting card itself does nothing";
    auto* second = NotMatching(first);
    Tap(second);
    EXPECT_EQ(judge->lastSelect.get(), nullptr);
    EXPECT_TRUE(judge->IsLocked(first) && judge->IsLocked(second));
    MemoChgRenderer* third = nullptr;
    for (auto* card : Cards())
        if (!judge->IsLocked(card) && !card->IsMatched(first) && !card->IsMatched(second)) third = card;
    ASSERT_NE(third, nullptr);
    Tap(third);
    EXPECT_EQ(judge->lastSelect.get(), third) << "a new pair begins while the wrong one turns";
    RunFor(0.3f);
    Tap(first);
    EXPECT_EQ(judge->lastSelect.get(), third) << "a card of the wrong pair is still locked";
    RunFor(0.9f);
    EXPECT_FALSE(judge->IsLocked(first) || judge->IsLocked(second));
    EXPECT_FLOAT_EQ(first->getRoatet(), 0.0f);
    EXPECT_EQ(Logged("wrong"), 0);
}

// During a right pair taps are refused for the second card's turn, then taken again while the
// match plays; matched cards stay locked and each pair moves the progress on.
TEST_F(MemoryChallengeTest, ARightPairRefusesTapsWhileItsSecondCardTurns) {
    MakeRun({{1, 2, 3}});
    MakeGame({6});
    Play(game);
    WaitForTaps();
    auto* first = Cards().front();
    auto* partner = PartnerOf(first);
    Tap(first);
    RunFor(0.6f);
    Tap(partner);
    EXPECT_FALSE(judge->isInteractable);
    RunFor(0.3f);
    auto* other = NotMatching(first);
    Tap(other);
    EXPECT_EQ(judge->lastSelect.get(), nullptr) << "refused during the turn";
    RunFor(0.3f);
    EXPECT_TRUE(judge->isInteractable);
    Tap(other);
    EXPECT_EQ(judge->lastSelect.get(), other) << "taken again while the match plays";
    RunFor(1.2f);
    EXPECT_EQ(game->CurOperateIndex, 1);
    EXPECT_EQ(judge->lastPairNum, 2);
    EXPECT_FLOAT_EQ(first->rotateNode->localScale().x, 0.0f) << "shrunk away";
    Tap(first);
    EXPECT_EQ(judge->lastSelect.get(), other);
    EXPECT_TRUE(judge->IsLocked(first) && judge->IsLocked(partner));
}

// Two rounds played through with a wrong pair in each: every character of a round is scored right
// once, the run finishes after the last round and, typeless, adds to no score.
TEST_F(MemoryChallengeTest, ARunScoresEveryCharacterOfItsRoundsRightAndTypelessKeepsNoPoints) {
    MakeRun({{1, 2}, {3, 4, 5}});
    ctrl->TemplateAddress = "MiniGame/GamePrefabs/MiniGame_MemoryChallenge";
    MakeGame({4, 6});
    Play(game);
    for (int round = 0; round < 2; ++round) {
        WaitForTaps();
        auto* first = Cards().front();
        Tap(first);
        Tap(NotMatching(first));
        RunFor(1.1f);
        FindAllPairs();
        RunFor(round == 0 ? 0.5f : 3.0f);
    }
    for (int i = 0; i < 200 && finished == 0; ++i) RunFor(0.1f);
    EXPECT_EQ(finished, 1);
    for (int id : {1, 2, 3, 4, 5}) EXPECT_EQ(Logged("MarkCharacterScore: character " + std::to_string(id) + " right"), 1) << id;
    EXPECT_EQ(Logged(" wrong, operation"), 0);
    EXPECT_EQ(Logged("RecordScore.rank=2 points=0: template MiniGame_MemoryChallenge has no game type"), 1);
    int score = -1;
    MiniGameManager::Instance().GetMiniGameScore(MiniGameType::Caterpillar, score);
    EXPECT_EQ(score, 0);
    EXPECT_FLOAT_EQ(game->Scoring(), 1.0f);
}

}  // namespace
}  // namespace TB::QL::Minigame
