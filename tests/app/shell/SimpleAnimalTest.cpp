#include <gtest/gtest.h>

#include "app/shell/SimpleAnimal/SimpleAnimalController.h"
#include "app/shell/SimpleAnimal/SimpleAnimalView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/testing/EngineTest.h"

namespace TB::QL::SimpleAnimal {
namespace {

class SimpleAnimalTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SimpleAnimalController::RegisterTemplates();
    }
    SimpleAnimalController& controller() { return SimpleAnimalController::Instance(); }
};

TEST_F(SimpleAnimalTest, GivenBackFiguresAreReusedOnlyForTheSameAnimalOutfitsAndLoadType) {
    const SimpleAnimalData kesh{SimpleAnimalType::Kesh, "Shirt", "Jeans"};
    auto* first = controller().GetAnimal(kesh, SimpleAnimalLoadType::Simple);
    ASSERT_NE(first, nullptr);
    auto* parent = engine::GameObject::Create("Holder");
    first->transform()->SetParent(parent->transform(), false);
    first->transform()->SetLocalPosition(engine::Vector3(3.0f, 1.0f, 0.0f));
    first->transform()->SetLocalScale(engine::Vector3(2.0f, 2.0f, 2.0f));
    controller().RecycleAnimal(first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(first->transform()->parent(), nullptr);
    EXPECT_EQ(controller().PoolCount(), 1);

    // The other load type, or other outfits, build a new figure and leave the pooled one.
    auto* clickable = controller().GetAnimal(kesh, SimpleAnimalLoadType::Clickable);
    auto* otherTop = controller().GetAnimal({SimpleAnimalType::Kesh, "Coat", "Jeans"}, SimpleAnimalLoadType::Simple);
    EXPECT_NE(clickable, first);
    EXPECT_NE(otherTop, first);
    EXPECT_EQ(controller().PoolCount(), 1);

    auto* again = controller().GetAnimal(kesh, SimpleAnimalLoadType::Simple);
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->activeSelf());
    EXPECT_EQ(again->transform()->localPosition(), engine::Vector3::zero());
    EXPECT_EQ(again->transform()->localScale(), engine::Vector3::one());
    EXPECT_EQ(controller().PoolCount(), 0);
}

TEST_F(SimpleAnimalTest, APooledFigureDestroyedMeanwhileIsPassedOverAndMissingPicturesLeaveEmptyParts) {
    const SimpleAnimalData prisa{SimpleAnimalType::Prisa, "Dress", "Skirt"};
    auto* figure = controller().GetAnimal(prisa, SimpleAnimalLoadType::Simple);
    ASSERT_NE(figure, nullptr);
    controller().RecycleAnimal(figure);
    engine::DestroyImmediate(figure);
    auto* fresh = controller().GetAnimal(prisa, SimpleAnimalLoadType::Simple);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(controller().PoolCount(), 1);  // the dead entry stays listed
    auto* view = fresh->GetComponent<SimpleAnimalView>();
    EXPECT_EQ(view->AnimalData(), prisa);
    EXPECT_EQ(view->_face->sprite(), "");  // the content ships no pictures

    EXPECT_EQ(SimpleAnimalView::CheerVoice(SimpleAnimalType::Quen), "QL_VO_Role_Quen_Aha");
    EXPECT_EQ(SimpleAnimalView::CheerVoice(static_cast<SimpleAnimalType>(9)), "");
}

}  // namespace
}  // namespace TB::QL::SimpleAnimal
