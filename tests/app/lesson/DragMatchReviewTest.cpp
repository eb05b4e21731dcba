#include "app/lesson/activities/DragMatchInLessonReview.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "KitFixture.h"
#include "TBFramework/common/Input/TBDrag2D.h"
#include "app/lesson/LessonUtilsHolder.h"
#include "app/lesson/activities/LessonActivityLog.h"
#include "engine/graphics/TextMesh.h"

namespace TB::QL::Lesson {
namespace {

using engine::Vector3;

// Three cards in their envelopes below the table, three targets along the top and three places
// along the bottom that the cards are dealt to.
class DragMatchReviewTest : public testing::KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        auto* root = engine::GameObject::Create("Review");
        review = root->AddComponent<DragMatchInLessonReview>();
        review->visual = engine::GameObject::Create("Visual", root->transform());
        const char* names[3] = {"上", "下", "大"};
        for (int i = 0; i < 3; ++i) {
            const std::string n = std::to_string(i);
            auto* card = engine::GameObject::Create("Card" + n, root->transform());
            auto* renderer = card->AddComponent<DragMatchDataRenderer>();
            auto* component = card->AddComponent<DragMatchComponent>();
            auto* drag = DragOnTable("Drag" + n, {0, -8, 0});
            drag->transform()->SetParent(card->transform(), true);
            component->cardToDrag = drag;
            renderer->DragCard = drag->transform();
            renderer->CharacterText = engine::GameObject::Create("Text", drag->transform())->AddComponent<engine::TextMesh>();
            auto* envelope = engine::GameObject::Create("Envelope" + n, card->transform());
            envelope->transform()->SetPosition({-4.0f + 4.0f * i, -8, 0});
            renderer->Envelope = envelope->AddComponent<DragMatchEnvelope>();
            renderer->Envelope->upLip = engine::GameObject::Create("Up", envelope->transform())->transform();
            renderer->Envelope->downLip = engine::GameObject::Create("Down", envelope->transform())->transform();
            auto* target = engine::GameObject::Create("Target" + n, root->transform());
            target->transform()->SetPosition({-4.0f + 4.0f * i, 3, 0});
            component->attachArea = target->AddComponent<engine::BoxCollider2D>();
            static_cast<engine::BoxCollider2D*>(component->attachArea.get())->SetSize({2, 2});
            auto* place = engine::GameObject::Create("Place" + n, root->transform());
            place->transform()->SetPosition({-4.0f + 4.0f * i, -3, 0});
            review->cardPosList.push_back(place->transform());
            review->dataRendererList.push_back(renderer);
            characters.emplace_back(16 + i, names[i], "", "shang-4", 3, "", std::vector<int32_t>{}, std::vector<int32_t>{});
        }
        holder = engine::GameObject::Create("Holder")->AddComponent<LessonUtilsHolder>();
        holder->SetUtils(utils);
        LessonActivityLog::OnLogLine().Add([this](const std::string& line) { lines.push_back(line); });
    }

    void Begin() {
        review->InitializeActivity();
        review->StartActivity([this](Core::IActivity*) { ended = true; });
        // Entry 0.8 s, envelopes 0.3 + 0.5 s, the deal 0.6 s, the envelopes away 0.3 s.
        RunFor(2.7f);
    }

    Vector3 At(int card) const { return review->DragComponents()[static_cast<std::size_t>(card)]->cardToDrag->transform()->position(); }
    Vector3 Target(int card) const { return review->DragComponents()[static_cast<std::size_t>(card)]->attachArea->transform()->position(); }
    int Lines(const std::string& text) const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; }));
    }

    DragMatchInLessonReview* review = nullptr;
    LessonUtilsHolder* holder = nullptr;
    std::vector<Character> characters;
    std::vector<std::string> lines;
    bool ended = false;
};

// Each card leaves its open envelope for a place of its own; dropped on another card's target it
// flies back to that dealt place (not to its envelope), on its own target it stays; the third
// match plays the Big reward, and the game ends 0.8 s after the reward's callback.
TEST_F(DragMatchReviewTest, CardsAreDealtReturnToTheirPlaceAndTheLastMatchEndsTheGame) {
    review->SetInitData(nullptr, characters, holder);
    Begin();
    ASSERT_EQ(review->DragComponents().size(), 3u);
    std::vector<float> places;
    for (int i = 0; i < 3; ++i) {
        const auto* envelope = review->dataRendererList[static_cast<std::size_t>(i)]->Envelope.get();
        EXPECT_FLOAT_EQ(envelope->upLip->localScale().y, 1.0f);
        EXPECT_FLOAT_EQ(envelope->downLip->localScale().y, 0.0f);
        EXPECT_NEAR(At(i).y, -3.0f, 1e-3f) << "dealt";
        EXPECT_NEAR(review->DragComponents()[static_cast<std::size_t>(i)]->FallbackPos().x, At(i).x, 1e-3f);
        places.push_back(At(i).x);
    }
    std::sort(places.begin(), places.end());
    EXPECT_EQ(places, (std::vector<float>{-4, 0, 4})) << "one card per place";
    EXPECT_EQ(Lines("deals"), 3);
    EXPECT_EQ(review->dataRendererList[1]->CharacterText->text(), "下");

    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Vector3 dealt = At(i);
        DragTo(dealt, Target((i + 1) % 3));
        RunFor(1.0f);
        EXPECT_NEAR(At(i).x, dealt.x, 1e-3f);
        EXPECT_NEAR(At(i).y, dealt.y, 1e-3f);
        DragTo(dealt, Target(i));
        RunFor(0.6f);
        EXPECT_NEAR(At(i).x, Target(i).x, 1e-3f);
        DragTo(At(i), dealt);
        EXPECT_NEAR(At(i).y, 3.0f, 1e-3f) << "a matched card cannot be picked up";
    }
    EXPECT_EQ(Lines("flies back"), 3);
    EXPECT_EQ(Lines("says"), 6) << "each pick-up is heard";
    EXPECT_EQ(Lines("plays its Big reward"), 1);
    EXPECT_EQ(review->UnmatchedCount(), 0u);
    // The last flight ended about half a second ago; the exit lasts 0.8 s.
    EXPECT_FALSE(ended);
    RunFor(0.5f);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(review->gameObject()->activeSelf());
}

// Cards beyond the characters are left out with their targets (none is shown without a
// character); a game left with no card ends after its entry instead of waiting for matches
// that cannot come.
TEST_F(DragMatchReviewTest, CardsWithoutACharacterAreLeftOut) {
    characters.pop_back();
    review->SetInitData(nullptr, characters, holder);
    Begin();
    EXPECT_EQ(review->DragComponents().size(), 2u);
    EXPECT_FALSE(review->dataRendererList[2]->gameObject()->activeSelf());
    EXPECT_FALSE(review->dataRendererList[2]->GetComponent<DragMatchComponent>()->attachArea->gameObject()->activeSelf());
}

TEST_F(DragMatchReviewTest, AGameWithoutCardsEndsAfterItsEntry) {
    review->SetInitData(nullptr, {}, holder);
    Begin();
    EXPECT_TRUE(review->DragComponents().empty());
    RunFor(1.0f);
    EXPECT_TRUE(ended);
    EXPECT_EQ(Lines("has no card to match"), 1);
    // Its object is inactive now, where no routine runs: an exit asked for then goes on at once.
    bool out = false;
    review->BackgroundAnimateOut([&] { out = true; });
    EXPECT_TRUE(out);
}

}  // namespace
}  // namespace TB::QL::Lesson
