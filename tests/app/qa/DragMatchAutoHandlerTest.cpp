#include "app/qa/DragMatchAutoHandler.h"

#include <gtest/gtest.h>

namespace TB::QL::ContentTester {
namespace {

// Each card is first dropped where it does not belong: the first place other than its own, and
// a card that belongs nowhere on the first place; with a single place its own card has none.
TEST(DragMatchAutoHandlerTest, EachCardHasTheFirstPlaceThatIsNotItsOwnAsItsWrongPlace) {
    struct Case {
        std::vector<int> answers;
        int places;
        std::vector<int> wrong;
    };
    const Case cases[] = {
        {{0, -1, 1}, 2, {1, 0, 0}},
        {{0}, 1, {-1}},
        {{-1, 0}, 1, {0, -1}},
        {{2, 1, 0}, 3, {0, 0, 1}},
        {{0, 1}, 0, {-1, -1}},
    };
    for (const auto& c : cases) EXPECT_EQ(DragMatchAutoHandler::WrongPlaces(c.answers, c.places), c.wrong) << c.places;
}

}  // namespace
}  // namespace TB::QL::ContentTester
