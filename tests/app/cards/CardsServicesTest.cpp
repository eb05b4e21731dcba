/*
 * Covers the hub's input blocking and the analytics sent by its buttons. A blocker hands out ids
 * from a limited range, and the hub permits interaction while none is held, so whoever adds a
 * blocker must remove it by the id received. The analytics calls are checked through the text they
 * leave in the log, which is why SetUp prepares logging and the run mode first.
 */
#include <gmock/gmock.h>

#include <string>

#include "app/core/RunModes.h"
#include "TBFramework/testmode/TBBaseTestMode.h"
#include "app/cards/CardsAnalytics.h"
#include "app/cards/MainHub.h"
#include "app/cards/MainHubInputBlocker.h"
#include "app/core/QLLogger.h"
#include "engine/testing/EngineTest.h"

namespace TB::QL::Cards {
namespace {

using ::testing::ElementsAre;

class CardsServicesTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TB::Base::TBBaseTestMode::Instance()->SetEnabled(true);
        QLLogger::Initialize();
        // A scene started on its own sends no product events; these come as from the loader.
        RunModes::EditorDirectRunMode = false;
    }
};

TEST_F(CardsServicesTest, BlockersTakeTheSmallestFreeIdAndAFullListAnswersMinusOne) {
    MainHubInputBlocker blocker(3);
    EXPECT_EQ(blocker.AddBlocker(), 0);
    EXPECT_EQ(blocker.AddBlocker(), 1);
    EXPECT_EQ(blocker.AddBlocker(), 2);
    // With a limit of 3 the ids run from 0 to 2. Each refused call returns -1 and logs the message
    // again, hence the count of 2 below.
    EXPECT_EQ(blocker.AddBlocker(), -1);
    EXPECT_EQ(blocker.AddBlocker(), -1);
    EXPECT_EQ(log().Count("blockers reach max number 3."), 2) << log().Dump();
    EXPECT_THAT(blocker.Blockers(), ElementsAre(0, 1, 2)) << "a full list is left as it was";

    blocker.RemoveBlocker(1);
    // Ids that are not held, 7 and the refusal value -1, are ignored, so a caller may pass back
    // whatever AddBlocker returned.
    blocker.RemoveBlocker(7);
    blocker.RemoveBlocker(-1);
    EXPECT_THAT(blocker.Blockers(), ElementsAre(0, 2));
    EXPECT_EQ(blocker.AddBlocker(), 1) << "the freed id is the smallest free one";
    // The list keeps the order of adding, not of number: the reused id 1 goes to the end.
    EXPECT_THAT(blocker.Blockers(), ElementsAre(0, 2, 1));
}

TEST_F(CardsServicesTest, TheHubAllowsInteractionOnlyWhileItsBlockerHoldsNoId) {
    EXPECT_TRUE(MainHub::IsAllowToInteract());
    auto& blocker = MainHub::InputBlocker();
    EXPECT_TRUE(log().Contains("initialize with max number 100."));
    const int first = blocker.AddBlocker();
    const int second = blocker.AddBlocker();
    EXPECT_FALSE(MainHub::IsAllowToInteract());
    // One id is still held, so the hub stays blocked until the second is removed as well.
    blocker.RemoveBlocker(first);
    EXPECT_FALSE(MainHub::IsAllowToInteract());
    blocker.RemoveBlocker(second);
    EXPECT_TRUE(MainHub::IsAllowToInteract());

    // Both earlier ids were given back, so numbering starts at 0 again and the hundred calls yield
    // 0 to 99.
    for (int i = 0; i < MainHub::InputBlockerMaxNumber; ++i) ASSERT_EQ(blocker.AddBlocker(), i);
    EXPECT_EQ(blocker.AddBlocker(), -1);
    EXPECT_TRUE(log().Contains("blockers reach max number 100."));
}

TEST_F(CardsServicesTest, ButtonEventsCarryTheLearnedCount) {
    CardsAnalytics::LogMyCenter(12);
    CardsAnalytics::LogWelfareCenter(0);
    CardsAnalytics::LogWelfareCenterJump(2, "qlapp://referral");
    // The searched text stops after the value, so the event may carry further fields.
    EXPECT_TRUE(log().Contains("LogEvent MyCenter_Tap { CharProgress : 12")) << log().Dump();
    EXPECT_TRUE(log().Contains("LogEvent GiftCenter_Tap { CharProgress : 0"));
    EXPECT_TRUE(log().Contains("LogEvent GiftCenter_EnterEvent { EventOrder : 2 , EventJumpTo : qlapp://referral"));
}

}  // namespace
}  // namespace TB::QL::Cards
