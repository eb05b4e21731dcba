/*
 * Sends hand-made touch events to a carousel of eight cards and checks where its pointer, card
 * positions, scales and sorting orders end up. The pointer is the one value behind them: cards sit
 * 1.6 pointer units apart, so card i is in the centre when the pointer is i × 1.6. A drag changes
 * the pointer at once, while the glide to a card after the lift needs frames, so the tests read it
 * both before and after letting time run. The last test covers sliding cards out of view and back
 * with a completion callback.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "TBFramework/common/Input/TBInput.h"
#include "TBFramework/common/Input/TBTouch.h"
#include "app/core/IInputBlocker.h"
#include "app/core/InputBlocker.h"
#include "app/minigames/Menu/ScrollCardsMenu.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/testing/EngineTest.h"

namespace TB::QL::MainHub {
namespace {

using TBCommon::TBInput;
using TBCommon::TBTouch;

// Refuses swipes but lets taps through, so a test that uses it sees the effect of a blocked swipe
// alone.
struct SwipeBlocker : Core::IInputBlocker {
    bool BlockTap() const override { return false; }
    bool BlockSwap() const override { return true; }
};

// Eight cards on the menu's flat carousel, seen by an orthographic camera of size 5 centred on
// x = 0 over a 1000-pixel-high screen.
class CardCarouselTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetResolution(1600, 1000);
        auto* eye = engine::GameObject::Create("camera");
        eye->transform()->SetPosition({0, 0, -10});
        auto* camera = eye->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5.0f);
        eye->SetTag("MainCamera");
        std::vector<engine::Transform*> cards;
        for (int i = 0; i < 8; ++i) cards.push_back(engine::GameObject::Create("Card" + std::to_string(i))->transform());
        menu = std::make_unique<ScrollCardsMenu>(cards, engine::Vector2{0.0f, 0.0f});
        // Spacing 2.25 and pointer step 1.6 put neighbouring cards 3.6 world units apart; 1.7 is
        // the scale in the centre, falling to 1 at a distance of 4.5. The expected numbers in the
        // tests below follow from these values.
        menu->SetCardInterval(2.25f, 1.7f, 4.5f, 0);
        RunFor(1.0f);
        menu->ToggleFunction(true);
    }
    // The menu is destroyed while the engine and the card objects still stand; left to the
    // fixture's destructor, it would go only after the engine's teardown.
    void TearDown() override {
        menu.reset();
        EngineTest::TearDown();
    }
    // One finger pressed, moved by `pixels` horizontally in steps, and optionally lifted.
    void Drag(int finger, float pixels, bool lift = true) {
        // The same touch object serves the whole gesture, and the movement is carried by
        // deltaPosition alone: its position stays at the press point. With lift false the finger
        // stays down, and the caller has to send the matching OnTouchUp.
        TBTouch touch(finger, engine::TouchPhase::Began, {800, 500}, {0, 0}, 0.016f, false, false);
        TBInput::OnTouchDown.Invoke(&touch);
        for (int i = 0; i < 10; ++i) {
            touch.deltaPosition = {pixels / 10.0f, 0.0f};
            TBInput::OnTouching.Invoke(&touch);
        }
        if (lift) TBInput::OnTouchUp.Invoke(&touch);
    }
    float CenterCardScale() const {
        const auto* card = const_cast<ScrollCardsMenu&>(*menu).GetCardClosestToScreenCenter();
        return card->visual->localScale().x;
    }

    std::unique_ptr<ScrollCardsMenu> menu;
};

// Dragging left by a pixel moves the pointer right by 5 / 1000 * 0.8 logical units.
TEST_F(CardCarouselTest, DraggingStopsAtTheEndsAndTheReleaseGlidesBackToTheLastCard) {
    // 100000 pixels × 0.004 would be 400 units, far beyond the last card at 11.2, so the result
    // shows the limit of 12.2 and not the drag's length.
    Drag(0, -100000.0f, false);
    EXPECT_FLOAT_EQ(menu->Pointer, 7 * 1.6f + 1.0f) << "the pointer runs at most one unit past the last card";
    // A new touch object can end the drag because it carries the same finger id, 0.
    TBTouch up(0, engine::TouchPhase::Ended, {800, 500}, {0, 0}, 0.016f, false, false);
    TBInput::OnTouchUp.Invoke(&up);
    RunFor(1.0f);
    EXPECT_NEAR(menu->Pointer, 7 * 1.6f, 1e-4f);
    EXPECT_NEAR(menu->Cards[7].visual->position().x, 0.0f, 1e-3f);
    EXPECT_NEAR(CenterCardScale(), 1.7f, 1e-3f);
    Drag(0, 100000.0f);
    // The finger is already up here, but no frame has run since, so the overshoot can still be
    // read before the glide takes it back to 0.
    EXPECT_FLOAT_EQ(menu->Pointer, -1.0f);
    RunFor(1.0f);
    EXPECT_NEAR(menu->Pointer, 0.0f, 1e-4f);
}

TEST_F(CardCarouselTest, AReleaseHalfwayBetweenTwoCardsPicksTheEarlierOne) {
    // At 0.8 card 0 stands at −0.8 × 2.25 = −1.8 and card 1 at +1.8, a tie that goes to the lower
    // index.
    menu->SetPointerValue(0.8f);  // cards 0 and 1 equally far from the centre
    ASSERT_NEAR(std::fabs(menu->Cards[0].visual->position().x), std::fabs(menu->Cards[1].visual->position().x), 1e-4f);
    EXPECT_EQ(menu->GetCardClosestToScreenCenter()->index, 0);
}

TEST_F(CardCarouselTest, CardsGrowTowardsTheCentre) {
    struct Case {
        float distance;
        float scale;
    };
    // Scale falls linearly with distance: at 2.25, half of 4.5, it is 1.7 − 0.7 × 0.5 = 1.35. The
    // case at 6 shows that it stops at 1 and does not shrink on.
    for (const Case c : {Case{0.0f, 1.7f}, Case{2.25f, 1.35f}, Case{4.5f, 1.0f}, Case{6.0f, 1.0f}}) {
        menu->Cards[0].visual->SetPosition({c.distance, 0.0f, 0.0f});
        EXPECT_NEAR(menu->Cards[0].CaculateScale(1.7f, 4.5f), c.scale, 1e-4f) << c.distance;
    }
}

// With card 2 in the centre (the pointer at 2 x 1.6), each card stands 1.6 intervals a place from
// it and draws above the cards farther out: every place its own sorting order, 25 − round(1.6 ×
// places), far ones included.
TEST_F(CardCarouselTest, EveryCardStandsAndSortsByItsPlace) {
    menu->SetPointerValue(2 * 1.6f);
    menu->SetPointerValue(2 * 1.6f);  // the scales follow the positions of the update before
    for (int i = 0; i < 8; ++i) {
        const auto& card = menu->Cards[static_cast<size_t>(i)];
        const int place = std::abs(i - 2);
        EXPECT_NEAR(card.visual->position().x, (i - 2) * 1.6f * 2.25f, 1e-3f) << i;
        // One place out gives 25 − floor(1.6 + 0.5) = 23, two places 22 and five places 17. Adding
        // 0.5 before floor does the rounding to the nearest whole number.
        EXPECT_EQ(card.sortingGroup->sortingOrder(), 25 - static_cast<int>(std::floor(1.6f * static_cast<float>(place) + 0.5f))) << i;
    }
    EXPECT_NEAR(menu->Cards[2].visual->localScale().x, 1.7f, 1e-4f);
    // Card 3 is one place out, at 3.6, which gives 1.7 − 0.56 = 1.14.
    EXPECT_NEAR(menu->Cards[3].visual->localScale().x, 1.7f - 0.7f * 3.6f / 4.5f, 1e-4f);
    EXPECT_LT(menu->Cards[7].sortingGroup->sortingOrder(), menu->Cards[6].sortingGroup->sortingOrder()) << "far cards keep their order";
    EXPECT_NEAR(menu->Cards[7].visual->localScale().x, 1.0f, 1e-4f);
}

TEST_F(CardCarouselTest, ASecondFingerNeitherDragsNorSnaps) {
    TBTouch first(0, engine::TouchPhase::Began, {800, 500}, {0, 0}, 0.016f, false, false);
    TBInput::OnTouchDown.Invoke(&first);
    // 400 pixels make 1.6 units, exactly one card, so if this finger were followed the pointer
    // would come to rest on card 1. The first finger is never lifted, so no snap is due from it
    // either.
    Drag(1, -400.0f);
    EXPECT_FLOAT_EQ(menu->Pointer, 0.0f);
    RunFor(1.0f);
    EXPECT_FLOAT_EQ(menu->Pointer, 0.0f);
}

TEST_F(CardCarouselTest, ABlockedSwipeDoesNotMoveTheCardsButTheReleaseStillSnaps) {
    // 1.0 lies 0.6 from card 1 and 1.0 from card 0, so a snap must end at 1.6. A drag that got
    // through would have moved the pointer to 2.6 first.
    menu->SetPointerValue(1.0f);
    SwipeBlocker blocker;
    Core::InputBlocker::AddBlocker(&blocker);
    Drag(0, -400.0f);
    // The blocker is a local registered by address in state shared beyond this test, so it has to
    // be taken out before the function ends.
    Core::InputBlocker::RemoveBlocker(&blocker);
    EXPECT_FLOAT_EQ(menu->Pointer, 1.0f);
    RunFor(1.0f);
    EXPECT_NEAR(menu->Pointer, 1.6f, 1e-4f);
}

TEST_F(CardCarouselTest, HidingSlidesTheOtherCardsOutOfViewAndShowingBringsThemBack) {
    // One counter serves all three moves: 1 after the hide, 2 after the show, 3 after the lone
    // card's hide.
    int called = 0;
    menu->Hide(true, true, 3, [&] { ++called; });
    RunFor(0.15f);
    EXPECT_EQ(called, 0);
    RunFor(0.25f);
    EXPECT_EQ(called, 1);
    for (const auto& card : menu->Cards) {
        if (card.index == 3) {
            EXPECT_TRUE(card.visual->gameObject()->activeSelf());
            EXPECT_EQ(card.sortingGroup->sortingOrder(), RotateCardsMenu::CardShowSortingOrder);
            continue;
        }
        EXPECT_FALSE(card.visual->gameObject()->activeSelf());
        EXPECT_NEAR(card.visual->position().y, -10.0f, 1e-4f) << "twice the camera size down";
    }
    menu->Show(false, true, 3, [&] { ++called; });
    RunFor(0.4f);
    EXPECT_EQ(called, 2);
    EXPECT_TRUE(menu->Cards[0].visual->gameObject()->activeSelf());
    EXPECT_NEAR(menu->Cards[0].visual->position().y, 0.0f, 1e-4f);
    // Nothing to move is a move that is over at once.
    RotateCardsMenu lone({menu->Cards[0].visual.get()}, {0, 0});
    // The only card in this menu is the one that is kept, so nothing slides, and the callback has
    // to come from inside Hide: no frame runs before the check.
    lone.Hide(true, true, 0, [&] { ++called; });
    EXPECT_EQ(called, 3);
}

}  // namespace
}  // namespace TB::QL::MainHub
