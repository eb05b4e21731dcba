#include "app/activities/ExchangeDragItemBehaviour.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineTest.h"

namespace TB::QL::Core {
namespace {

using ExchangeDragItemBehaviourTest = engine::testing::EngineTest;

// A slot that held one item gets another: the first goes back to the newcomer's slot, which
// becomes its own; a slot holding only the newcomer changes nothing.
TEST_F(ExchangeDragItemBehaviourTest, TheItemASlotHeldGoesToTheNewcomersSlot) {
    auto* home = engine::GameObject::Create("HomeSlot")->transform();
    auto* slot = engine::GameObject::Create("Slot")->transform();
    auto* held = engine::GameObject::Create("Held", slot);
    auto* heldSwap = held->AddComponent<ExchangeDragItemBehaviour>();
    heldSwap->orgPos = slot;
    auto* newcomer = engine::GameObject::Create("Newcomer", slot);
    auto* swap = newcomer->AddComponent<ExchangeDragItemBehaviour>();
    swap->orgPos = home;
    newcomer->transform()->SetSiblingIndex(0);

    swap->StartInteract({});
    EXPECT_EQ(newcomer->transform()->parent(), slot);
    EXPECT_EQ(newcomer->transform()->GetSiblingIndex(), 0) << "the only child left";
    EXPECT_EQ(held->transform()->parent(), home);
    EXPECT_EQ(heldSwap->orgPos.get(), home) << "its slot is now the newcomer's";
    EXPECT_TRUE(log().Contains("the exchanged item:Held"));

    swap->StartInteract({});
    EXPECT_EQ(newcomer->transform()->parent(), slot) << "alone in its slot: nothing to swap";
    EXPECT_EQ(held->transform()->parent(), home);
}

}  // namespace
}  // namespace TB::QL::Core
