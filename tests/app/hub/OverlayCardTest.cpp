/*
 * Checks a character card's proficiency display against numbers worked out by hand: the bar's
 * colour and fill for a given value, the unlearnt state, and the animation that follows a practice
 * result. The fixture builds the card from bare objects and fills its public fields itself. The
 * static tests read the card straight after a call. The animation tests step time with RunFor and
 * sample the value, marks and scale on the way, so each check depends on the time used up by the
 * steps before it.
 */
#include <gmock/gmock.h>

#include "LibraryFixture.h"
#include "app/hub/CharacterLibrary/OverlayCard.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace TB::QL::CharacterLibrary {
namespace {

using engine::Color;

class OverlayCardTest : public LibraryFixture {
protected:
    void SetUp() override {
        LibraryFixture::SetUp();
        auto* root = engine::GameObject::CreateUI("Card");
        card = root->AddComponent<OverlayCard>();
        auto* bar = engine::GameObject::CreateUI("Bar", root->transform());
        // Scale() reads this bar, while the fill's offset is read from its child, so growth and
        // filling are checked on separate objects.
        card->progressBar = bar->transform();
        auto* fill = engine::GameObject::CreateUI("Fill", bar->transform());
        fill->AddComponent<engine::ui::Image>();
        card->progressImage = engine::RectTransform::Ensure(fill);
        // With this range the fill's right offset is simply the proficiency minus 900: 450 gives
        // -450 and 900 gives 0.
        card->progressWidthRange = {-900.0f, 0.0f};
        // The first colour holds up to 300 and each later one is reached 100 further on, the sixth
        // at 800. So 450 is halfway between red at 400 and green at 500, which gives (0.5, 0.5,
        // 0).
        card->colors = {Color(0, 0, 0, 1), Color(1, 0, 0, 1), Color(0, 1, 0, 1), Color(0, 0, 1, 1), Color(1, 1, 0, 1), Color(1, 1, 1, 1)};
        card->progress = engine::GameObject::CreateUI("Progress", root->transform());
        card->buttons = engine::GameObject::CreateUI("Buttons", root->transform());
        card->descriptionText = engine::GameObject::CreateUI("Description", root->transform())->AddComponent<engine::ui::Text>();
        card->addScore = engine::GameObject::CreateUI("Add", root->transform())->AddComponent<engine::ui::Image>();
        card->minusScore = engine::GameObject::CreateUI("Minus", root->transform())->AddComponent<engine::ui::Image>();
    }
    float Scale() const { return card->progressBar->localScale().x; }
    OverlayCard* card = nullptr;
};

TEST_F(OverlayCardTest, BarColourBlendsBetweenHundredsFromThreeHundred) {
    const std::pair<float, Color> cases[] = {
        {0.0f, Color(0, 0, 0, 1)},   {299.0f, Color(0, 0, 0, 1)}, {350.0f, Color(0.5f, 0, 0, 1)},
        {450.0f, Color(0.5f, 0.5f, 0, 1)}, {750.0f, Color(1, 1, 0.5f, 1)}, {800.0f, Color(1, 1, 1, 1)}, {900.0f, Color(1, 1, 1, 1)},
    };
    for (const auto& [p, colour] : cases) {
        const Color got = card->GetColorByProficiency(p);
        EXPECT_NEAR(got.r, colour.r, 1e-5f) << p;
        EXPECT_NEAR(got.g, colour.g, 1e-5f) << p;
        EXPECT_NEAR(got.b, colour.b, 1e-5f) << p;
    }
    card->UpdateProficiencyVisual(900.0f);
    EXPECT_FLOAT_EQ(card->progressImage->offsetMax().x, 0.0f);
    card->UpdateProficiencyVisual(450.0f);
    EXPECT_FLOAT_EQ(card->progressImage->offsetMax().x, -450.0f);
}

TEST_F(OverlayCardTest, AnUnlearntCharacterShowsNoBarAndNoButtons) {
    card->UpdateVisual(nullptr, 0, CharacterGrid::Type::Gray, 0);
    EXPECT_FALSE(card->progress->activeSelf());
    EXPECT_FALSE(card->buttons->activeSelf());
    EXPECT_EQ(card->descriptionText->text(), "还没有学到这个字");
}

// −75 at 400: the bar starts at 475; after 1 s the falling mark fades in over 0.3 s, then the
// bar falls to 400 over 0.75 + 0.7 = 1.45 s, then the mark fades out over 0.7 s. Nothing scales.
TEST_F(OverlayCardTest, AFallingPracticeResultAnimatesDownOverItsDuration) {
    card->UpdateVisual(nullptr, 400, CharacterGrid::Type::White, -75);
    EXPECT_FLOAT_EQ(card->ShownProficiency(), 475.0f);
    EXPECT_TRUE(card->minusScore->gameObject()->activeSelf());
    EXPECT_FALSE(card->addScore->gameObject()->activeSelf());
    // At 1.2 s the mark is still fading in, which lasts until 1.3 s, so the value must not have
    // moved yet.
    RunFor(1.2f);
    EXPECT_FLOAT_EQ(card->ShownProficiency(), 475.0f);
    RunFor(0.15f + 0.7f);  // halfway through the fall
    EXPECT_GT(card->ShownProficiency(), 400.0f);
    EXPECT_LT(card->ShownProficiency(), 475.0f);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    // 2.85 s in all: the fall ended at 2.75 s, but the mark fades until 3.45 s and is still
    // active.
    RunFor(0.8f);
    EXPECT_FLOAT_EQ(card->ShownProficiency(), 400.0f);
    EXPECT_TRUE(card->minusScore->gameObject()->activeSelf());
    RunFor(0.8f);
    EXPECT_FALSE(card->minusScore->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(OverlayCardTest, ARisingPracticeResultGrowsTheBarWhileItRises) {
    // The first argument is the value after the gain, so the bar starts at 450 - 50 = 400.
    card->ShowScoreChangeEffect(450, 50);
    EXPECT_FLOAT_EQ(card->ShownProficiency(), 400.0f);
    EXPECT_TRUE(card->addScore->gameObject()->activeSelf());
    RunFor(1.35f);
    EXPECT_NEAR(Scale(), 1.2f, 1e-3f);
    // 2.65 s in all. The 1.3 s run here is longer than the 1.2 s rise, so the end value is exact.
    RunFor(1.2f + 0.1f);  // 0.5 + 0.7 s of rise
    EXPECT_FLOAT_EQ(card->ShownProficiency(), 450.0f);
    RunFor(1.2f);
    EXPECT_NEAR(Scale(), 1.0f, 1e-3f);
    EXPECT_FALSE(card->addScore->gameObject()->activeSelf());
}

}  // namespace
}  // namespace TB::QL::CharacterLibrary
