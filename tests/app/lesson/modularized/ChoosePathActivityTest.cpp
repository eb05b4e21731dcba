/*
 * Tests the shelf of books from which a path is chosen. CreateTapObjects takes one reference book
 * and a list of characters, lays the books out in rows and fills up with empty slots until the
 * minimum count is reached. The tests read the places, the visible parts and the turn of each
 * book, and one asks a book that was never set up.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "../KitFixture.h"
#include "app/lesson/modularized/ChoosePathActivity.h"
#include "app/lesson/modularized/ChoosePathObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace TB::QL::Lesson::Modularized {
namespace {

class ChoosePathActivityTest : public Lesson::testing::KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        shelf = engine::GameObject::Create("Shelf")->AddComponent<ChoosePathActivity>();
        auto* book = engine::GameObject::Create("Book", shelf->transform());
        book->transform()->SetLocalPosition({0, 0.5f, 1});
        // The signature and the empty part hang below the visual, so they turn with it when the
        // book is turned.
        reference = book->AddComponent<ChoosePathObject>();
        reference->visual = engine::GameObject::Create("Visual", book->transform())->transform();
        reference->signature = engine::GameObject::Create("Signature", reference->visual);
        reference->_emptyElements.push_back(engine::GameObject::Create("Empty", reference->visual));
    }

    // Lists the local position of each book on the shelf in order, empty slots included.
    std::vector<engine::Vector3> Places() const {
        std::vector<engine::Vector3> places;
        for (auto* book : shelf->ChoosePathObjects()) places.push_back(book->transform()->localPosition());
        return places;
    }

    ChoosePathActivity* shelf = nullptr;
    ChoosePathObject* reference = nullptr;
};

TEST_F(ChoosePathActivityTest, ShelvesTakeTwoBooksInTheFirstRowAndTheRestBelow) {
    struct Case {
        std::vector<std::string> characters;
        int minimum;
        std::vector<engine::Vector3> places;
    };
    // Two books stand 1.85 either side of the reference's x, and the second row lies 4.6 lower and
    // 3.5 less in z: 0.5 - 4.6 = -4.1 and 1 - 3.5 = -2.5. A third book alone in its row is
    // centred, but with a minimum of 4 an empty slot joins it and both move to the sides.
    const std::vector<Case> cases = {
        {{"一"}, 1, {{0, 0.5f, 1}}},
        {{"一", "二", "三"}, 0, {{-1.85f, 0.5f, 1}, {1.85f, 0.5f, 1}, {0, -4.1f, -2.5f}}},
        {{"一", "二", "三"}, 4, {{-1.85f, 0.5f, 1}, {1.85f, 0.5f, 1}, {-1.85f, -4.1f, -2.5f}, {1.85f, -4.1f, -2.5f}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.characters.size());
        // The minimum is read while the books are made, so it is set before the call.
        shelf->_minObjectCount = c.minimum;
        shelf->CreateTapObjects(reference, c.characters, {});
        const auto places = Places();
        ASSERT_EQ(places.size(), c.places.size());
        for (std::size_t i = 0; i < places.size(); ++i) {
            EXPECT_NEAR(places[i].x, c.places[i].x, 1e-4f) << i;
            EXPECT_NEAR(places[i].y, c.places[i].y, 1e-4f) << i;
            EXPECT_NEAR(places[i].z, c.places[i].z, 1e-4f) << i;
        }
        EXPECT_EQ(shelf->tapObjects.size(), c.characters.size()) << "empty slots are not tap objects";
        for (auto* book : shelf->ChoosePathObjects()) {
            // The copies go at once so that the next case counts its own books alone; the
            // reference stays because the next case is built from it.
            if (book != reference) engine::DestroyImmediate(book->gameObject());
        }
    }
}

TEST_F(ChoosePathActivityTest, BooksFaceAwayUntilTurnedAndAnEmptySlotShowsItsEmptyParts) {
    // One character with a minimum of two gives one real book followed by one empty slot.
    shelf->_minObjectCount = 2;
    shelf->CreateTapObjects(reference, {"一"}, {});
    ASSERT_EQ(shelf->ChoosePathObjects().size(), 2u);
    ChoosePathObject* real = shelf->ChoosePathObjects()[0];
    ChoosePathObject* empty = shelf->ChoosePathObjects()[1];
    EXPECT_EQ(real->CharacterName(), "一");
    EXPECT_FALSE(real->CheckIsEmpty());
    EXPECT_TRUE(empty->CheckIsEmpty());
    EXPECT_FALSE(real->_emptyElements[0]->activeSelf());
    EXPECT_TRUE(empty->_emptyElements[0]->activeSelf());
    EXPECT_FALSE(real->signature->activeSelf());
    EXPECT_NEAR(std::abs(real->visual->localEulerAngles().y - 180.0f), 0.0f, 1e-2f) << "turned away";
    real->TurnFrontImmediately();
    EXPECT_NEAR(real->visual->localEulerAngles().y, 0.0f, 1e-2f);
}

// The reference has not been through CreateTapObjects here. Asking it must give true and log an
// error, not fail.
TEST_F(ChoosePathActivityTest, ABookThatWasNeverSetUpCountsAsEmptyAndSaysSo) {
    EXPECT_TRUE(reference->CheckIsEmpty());
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Book not set up !"));
}

}  // namespace
}  // namespace TB::QL::Lesson::Modularized
