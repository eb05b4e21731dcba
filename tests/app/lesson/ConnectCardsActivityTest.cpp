/*
 * Drives a connect-the-words activity from loading to finish with simulated drags, then checks its
 * layout arithmetic and card text directly. The fixture builds the board from one card and one
 * envelope template. A test calls Words, which writes the dictionary and sets the character, and
 * then Start, which initializes the activity, starts it and lets its opening run. What happens is
 * read from three records: the answer callbacks, the log lines and the journal, where the finish
 * appears. The layout and text tests need no board, since they call static functions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ConnectBoardFixture.h"
#include "KitFixture.h"
#include "TBFramework/common/Input/TBDrag2D.h"
#include "app/data/Character.h"
#include "app/data/CharacterDictionary.h"
#include "app/lesson/activities/ConnectCardsActivity.h"
#include "app/lesson/activities/LessonActivityLog.h"
#include "app/lesson/activities/LessonDragItem.h"
#include "engine/text/Json.h"

namespace TB::QL::Lesson {
namespace {

using engine::Vector3;

// A board of one card template (its word half a drag item on it) and one envelope template; the
// sample voices are not served here, so the cards skip the envelopes and go straight to the column.
class ConnectCardsActivityTest : public testing::KitTest {
protected:
    // The base set-up comes first because utils and the table that DragOnTable uses are needed
    // below. Only one card template goes into areas, so a second card on the board is a copy made
    // by the activity.
    void SetUp() override {
        KitTest::SetUp();
        LessonActivityLog::OnLogLine().Add([this](const std::string& line) { log.push_back(line); });
        utils->soundPlayer = TBCommon::testing::MakePlayer({{TBCommon::testing::Info("Reward", {5.0f})}});
        auto* root = engine::GameObject::Create("Connect");
        activity = root->AddComponent<ConnectCardsActivity>();
        activity->playHintVoOnStart = false;
        // Both callbacks write to one list, which keeps their relative order: "solved" at the back
        // means that no answer was reported after it.
        activity->SetChallengeCallback(
            [this](const Character& c, bool right) { answers.push_back(c.CharacterName + (right ? " right" : " wrong")); },
            [this](bool solved) { answers.push_back(solved ? "solved" : "failed"); });
        auto* board = engine::GameObject::Create("Board", root->transform());
        activity->visual = board;
        activity->areas.push_back(testing::AddConnectTemplates<ConnectWordsCard>(board, DragOnTable("Half", {0, 0, 0}), activity->envelops));
    }

    // An id in ids with no entry in words gives a character whose word can't be looked up. WordIDs
    // is set before big is copied into the dictionary, so the stored character and the one handed
    // to the activity agree. Call it before Start.
    void Words(std::vector<int32_t> ids, const std::vector<std::pair<int, std::string>>& words) {
        CharacterDictionary dictionary;
        Character big(1, "大", "大", "da-4", 3, "大", {}, {});
        big.WordIDs = ids;
        dictionary.characters = {big};
        for (const auto& [id, name] : words) {
            Word word;
            word.ID = id;
            word.WordName = name;
            dictionary.words.push_back(word);
        }
        WriteResource("CharacterAssets/CharacterDictionary.json", engine::Json::ToJson(dictionary));
        activity->SetCharacter(big);
    }

    // The loop has to follow InitializeActivity, which fills Cards(), and starts at 1 because card
    // 0 keeps the half that DragOnTable made. With no cards it does nothing.
    void Start() {
        activity->InitializeActivity();
        // The copies' halves drag over the table too (the fixture gives it at run time).
        for (std::size_t i = 1; i < activity->Cards().size(); ++i)
            activity->Cards()[i]->cardToDrag->dragAreaController.AddDragCollider(Table()->GetComponent<engine::BoxCollider2D>());
        activity->StartActivity({});
        RunFor(4.0f);
    }

    Vector3 HalfOf(int card) const { return activity->Cards()[static_cast<std::size_t>(card)]->Half()->position(); }
    Vector3 CardAt(int card) const { return activity->Cards()[static_cast<std::size_t>(card)]->transform()->position(); }

    // The copies' drags follow the finger at their default speed: the finger waits for them.
    void Carry(Vector3 from, Vector3 to) {
        Down(0, from);
        Step();
        Move(0, to);
        for (int i = 0; i < 40; ++i) Step();
        Up(0);
        Step();
    }

    // The player made in SetUp holds only the Reward event, so its event count stands for the
    // number of rewards.
    int Rewards() const { return utils->soundPlayer->liveEventCount(); }

    ConnectCardsActivity* activity = nullptr;
    std::vector<std::string> answers;
    std::vector<std::string> log;
};

TEST_F(ConnectCardsActivityTest, HalvesMatchOnlyTheirOwnCardsAndTheRewardPlaysOnceBeforeTheReadOut) {
    Words({101, 102}, {{101, "大人"}, {102, "大火"}});
    Start();
    ASSERT_EQ(activity->CardCount(), 2);
    EXPECT_FALSE(activity->PlayDescription()) << "no description voice: no envelopes";
    EXPECT_NE(std::find(log.begin(), log.end(), "ConnectCardsActivity: word halves to match: 2"), log.end());
    // The column: two cards 0.7 of the anchors' height apart, every half waiting away from its card.
    EXPECT_NEAR(CardAt(0).y - CardAt(1).y, 0.7f * 4.7f, 1e-3f);
    EXPECT_GT((HalfOf(0) - CardAt(0)).magnitude(), 1.0f);

    // The waiting place is read once and reused: each later drag picks the half up there only if
    // the wrong drop before it sent the half back.
    const Vector3 first = HalfOf(0);
    for (int wrong = 0; wrong < 3; ++wrong) {
        DragTo(first, CardAt(1));
        RunFor(1.0f);
    }
    // The leading space is expected: a wrong answer reaches the callback with an empty
    // CharacterName.
    EXPECT_EQ(answers, (std::vector<std::string>{" wrong", " wrong", " wrong"})) << "a half on another card is wrong";
    auto* item = activity->Cards()[0]->AllowItems().front();
    EXPECT_EQ(item->WrongCount(), 3);

    DragTo(HalfOf(0), CardAt(0));
    RunFor(1.0f);
    EXPECT_EQ(activity->Cards()[0]->CurrentAttachedItemCount(), 1);
    // One of two halves is matched, so the activity must not have finished yet.
    EXPECT_TRUE(journal.empty());
    // Card 1's half is a copy that lags behind the finger, hence Carry instead of DragTo.
    Carry(HalfOf(1), CardAt(1));
    RunFor(1.0f);
    EXPECT_EQ(answers.back(), "solved");
    EXPECT_EQ(Rewards(), 1) << "the reward plays at the last match";
    EXPECT_TRUE(journal.empty()) << "the words are read out first";
    RunFor(4.0f);
    EXPECT_EQ(journal, std::vector<std::string>{"finish Connect"});
    EXPECT_EQ(Rewards(), 1) << "and the general finish plays no second one";
    EXPECT_FALSE(activity->gameObject()->activeSelf()) << "the board has gone";
}

TEST_F(ConnectCardsActivityTest, AWordTheDictionaryLacksLeavesItsCardEmptyAndTheMatchingStillEnds) {
    Words({101, 999}, {{101, "大人"}});
    Start();
    ASSERT_EQ(activity->CardCount(), 2);
    EXPECT_NE(std::find(log.begin(), log.end(), "ConnectCardsActivity: word 999 is missing; its card stays empty"), log.end());
    EXPECT_FALSE(activity->Cards()[1]->Bound());
    DragTo(HalfOf(0), CardAt(0));
    RunFor(1.0f);
    // The unbound card still has a half to match, and the finish comes only after it is placed.
    Carry(HalfOf(1), CardAt(1));
    RunFor(6.0f);
    EXPECT_EQ(journal, std::vector<std::string>{"finish Connect"});
}

TEST_F(ConnectCardsActivityTest, ACharacterWithoutWordsEndsAtItsStartWithoutReward) {
    Words({}, {});
    Start();
    EXPECT_EQ(journal, std::vector<std::string>{"finish Connect"});
    EXPECT_EQ(Rewards(), 0);
    EXPECT_EQ(activity->CardCount(), 0);
    EXPECT_NE(std::find(log.begin(), log.end(), "ConnectCardsActivity: 大 has no words: nothing to connect"), log.end());
}

TEST_F(ConnectCardsActivityTest, AnActivityTheLoaderDidNotAllowEndsAtItsStartWithoutCards) {
    Words({101}, {{101, "大人"}});
    // The character does have a word here, so the early end comes from this switch and not from an
    // empty word list.
    activity->SetEnableActivity(false);
    Start();
    EXPECT_EQ(journal, std::vector<std::string>{"finish Connect"});
    EXPECT_EQ(Rewards(), 0);
    EXPECT_EQ(activity->CardCount(), 0);
}

TEST(ConnectCardsLayoutTest, RowsColumnsAndScalesByWordCount) {
    struct Case {
        int n;
        std::vector<float> xs;
        float y, step, cardScale;
    };
    // Three scales serve any number of cards: 1 takes 1.0, 2 takes 0.9, and both 4 and 5 take the
    // last, 0.8.
    const std::vector<float> scales = {1.0f, 0.9f, 0.8f};
    for (const Case& c : {Case{1, {-0.15f}, 0.92f, 0.0f, 1.0f}, Case{2, {-2.325f, 2.025f}, 2.56f, -3.29f, 0.9f},
                          Case{4, {-4.5f, -1.6f, 1.3f, 4.2f}, 3.5f, -4.7f / 3.0f, 0.8f},
                          Case{5, {-4.5f, -2.325f, -0.15f, 2.025f, 4.2f}, 3.5f, -4.7f / 4.0f, 0.8f}}) {
        SCOPED_TRACE(c.n);
        // The anchors span 3.5 to -1.2 in y (4.7) and -4.5 to 4.2 in x (8.7). Four words fill both
        // spans: x steps by 8.7 / 3 = 2.9, and y falls by 4.7 / 3 from 3.5 to end at -1.2. Two
        // words sit at a quarter and three quarters of the width, -4.5 + 2.175 = -2.325 and 2.025,
        // and are 0.7 * 4.7 = 3.29 apart in y.
        const auto layout = ConnectCardsActivity::LayoutFor(c.n, 3.5f, -1.2f, -4.5f, 4.2f, scales, scales);
        ASSERT_EQ(layout.envelopeX.size(), c.xs.size());
        for (std::size_t i = 0; i < c.xs.size(); ++i) EXPECT_NEAR(layout.envelopeX[i], c.xs[i], 1e-4f);
        EXPECT_NEAR(layout.connectPosition.y, c.y, 1e-4f);
        EXPECT_NEAR(layout.connectOffset.y, c.step, 1e-4f);
        EXPECT_FLOAT_EQ(layout.cardScale, c.cardScale);
        // Compared with cardScale because the same list was passed for both scales.
        EXPECT_FLOAT_EQ(layout.envelopeScale, c.cardScale);
    }
}

TEST(ConnectWordsCardTest, TheTextShowsTheCharacterOrTheWholeWordInRedAndShrinksWithLength) {
    EXPECT_EQ(ConnectWordsCard::RichText("大人", "大", true, false), "<color=red>大</color>人");
    EXPECT_EQ(ConnectWordsCard::RichText("大人", "大", false, true), "<color=red>大人</color>");
    // A word that doesn't contain the character comes back without colour tags.
    EXPECT_EQ(ConnectWordsCard::RichText("人口", "大", true, false), "人口");
    // The three sizes are 0.18 divided by the length: 0.18 / 2 = 0.09, 0.18 / 3 = 0.06 and 0.18 /
    // 4 = 0.045.
    EXPECT_FLOAT_EQ(ConnectWordsCard::CharacterSizeFor(2), 0.09f);
    EXPECT_FLOAT_EQ(ConnectWordsCard::CharacterSizeFor(3), 0.06f);
    EXPECT_FLOAT_EQ(ConnectWordsCard::CharacterSizeFor(4), 0.045f);
}

}  // namespace
}  // namespace TB::QL::Lesson
