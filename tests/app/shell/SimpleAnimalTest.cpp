/*
 * Exercises the figures handed out by the animal controller: their reuse through its pool, the tap
 * reaction of the clickable kind, and the loader component that holds one figure. A request is
 * answered asynchronously, so Get runs frames until it completes. RecycleAnimal puts a figure into
 * the pool, and the tests then compare pointers and PoolCount to see whether a later request
 * reused it. The controller is reached through a shared instance and the expected counts are
 * absolute, so each test that checks them relies on starting with an empty pool.
 */
#include <gtest/gtest.h>

#include "app/activities/TapChecker.h"
#include "app/shell/SimpleAnimal/ClickableSimpleAnimalView.h"
#include "app/shell/SimpleAnimal/SimpleAnimalController.h"
#include "app/shell/SimpleAnimal/SimpleAnimalLoader.h"
#include "app/shell/SimpleAnimal/SimpleAnimalView.h"
#include "engine/animation/Animation.h"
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
    // The figure once the controller has answered.
    engine::GameObject* Get(const SimpleAnimalData& data, SimpleAnimalLoadType type) {
        // A request still open after one second records a failure and yields null. The test itself
        // carries on, which is why callers assert on the pointer before using it.
        auto request = controller().GetAnimal(data, type);
        EXPECT_TRUE(RunUntil([&] { return request.IsCompleted(); }, 1.0f));
        return request.IsCompleted() ? request.Result() : nullptr;
    }
};

TEST_F(SimpleAnimalTest, GivenBackFiguresAreReusedOnlyForTheSameAnimalOutfitsAndLoadType) {
    const SimpleAnimalData kesh{SimpleAnimalType::Kesh, "Shirt", "Jeans"};
    auto* first = Get(kesh, SimpleAnimalLoadType::Simple);
    ASSERT_NE(first, nullptr);
    // Parent, position and scale are all moved off their defaults, so that the checks below can
    // tell a reset figure from an untouched one.
    auto* parent = engine::GameObject::Create("Holder");
    first->transform()->SetParent(parent->transform(), false);
    first->transform()->SetLocalPosition(engine::Vector3(3.0f, 1.0f, 0.0f));
    first->transform()->SetLocalScale(engine::Vector3(2.0f, 2.0f, 2.0f));
    controller().RecycleAnimal(first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(first->transform()->parent(), nullptr);
    EXPECT_EQ(controller().PoolCount(), 1);

    // The other load type, or other outfits, build a new figure and leave the pooled one.
    auto* clickable = Get(kesh, SimpleAnimalLoadType::Clickable);
    // Differs from the pooled figure in the top alone, so a match that ignored this outfit would
    // hand out the pooled one.
    auto* otherTop = Get({SimpleAnimalType::Kesh, "Coat", "Jeans"}, SimpleAnimalLoadType::Simple);
    EXPECT_NE(clickable, first);
    EXPECT_NE(otherTop, first);
    // Still one: neither of the two misses took the pooled figure out.
    EXPECT_EQ(controller().PoolCount(), 1);

    auto* again = Get(kesh, SimpleAnimalLoadType::Simple);
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->activeSelf());
    // The figure was left at (3, 1, 0) with scale 2, so these values show that it was reset
    // somewhere between being given back and being handed out.
    EXPECT_EQ(again->transform()->localPosition(), engine::Vector3::zero());
    EXPECT_EQ(again->transform()->localScale(), engine::Vector3::one());
    EXPECT_EQ(controller().PoolCount(), 0);
}

TEST_F(SimpleAnimalTest, APooledFigureDestroyedMeanwhileIsPassedOverAndMissingPicturesLeaveEmptyParts) {
    const SimpleAnimalData prisa{SimpleAnimalType::Prisa, "Dress", "Skirt"};
    auto* figure = Get(prisa, SimpleAnimalLoadType::Simple);
    ASSERT_NE(figure, nullptr);
    controller().RecycleAnimal(figure);
    // The object dies at once while the pool still lists it, so the next request for the same data
    // meets a dead entry.
    engine::DestroyImmediate(figure);
    auto* fresh = Get(prisa, SimpleAnimalLoadType::Simple);
    // Checked for existence rather than against the old pointer: that object is gone and its
    // memory may be used again, so differing addresses would prove nothing.
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(controller().PoolCount(), 1);  // the dead entry stays listed
    auto* view = fresh->GetComponent<SimpleAnimalView>();
    EXPECT_EQ(view->AnimalData(), prisa);
    EXPECT_EQ(view->_face->sprite(), "");  // the content ships no pictures

    EXPECT_EQ(SimpleAnimalView::CheerVoice(SimpleAnimalType::Quen), "QL_VO_Role_Quen_Aha");
    EXPECT_EQ(SimpleAnimalView::CheerVoice(static_cast<SimpleAnimalType>(9)), "");
}

TEST_F(SimpleAnimalTest, APooledFigureDueToBeDestroyedAtTheFrameEndIsNotHandedOut) {
    const SimpleAnimalData wess{SimpleAnimalType::Wess, "Shirt", "Jeans"};
    auto* figure = Get(wess, SimpleAnimalLoadType::Simple);
    ASSERT_NE(figure, nullptr);
    controller().RecycleAnimal(figure);
    // A Ref turns false once its object is destroyed, which a raw pointer can't show.
    engine::Ref<engine::GameObject> pooled(figure);
    engine::Destroy(figure);  // e.g. its scene going away; the object lives until the frame ends
    // At this point the pooled figure matches the request and is still alive. Were it handed out,
    // this reference would turn false together with the other one when the frame ends.
    engine::Ref<engine::GameObject> fresh(Get(wess, SimpleAnimalLoadType::Simple));
    RunFor(0.1f);
    EXPECT_FALSE(pooled);
    EXPECT_TRUE(fresh) << "the requester's figure must outlive the frame";
}

TEST_F(SimpleAnimalTest, AFigureGivenBackTwiceIsPooledOnceSoTwoRequestsNeverShareIt) {
    const SimpleAnimalData tunn{SimpleAnimalType::Tunn, "Shirt", "Jeans"};
    auto* figure = Get(tunn, SimpleAnimalLoadType::Simple);
    ASSERT_NE(figure, nullptr);
    controller().RecycleAnimal(figure);
    // A second entry for the same figure would let the two requests below both receive it.
    controller().RecycleAnimal(figure);
    EXPECT_EQ(controller().PoolCount(), 1);
    auto* first = Get(tunn, SimpleAnimalLoadType::Simple);
    // The first request emptied the pool, so this one has to be answered with a newly built
    // figure.
    auto* second = Get(tunn, SimpleAnimalLoadType::Simple);
    EXPECT_EQ(first, figure);
    EXPECT_NE(second, first);
}

TEST_F(SimpleAnimalTest, AClickableFigureCheersWithItsAnimalsVoiceWhenTappedAndReportsTheCheersEnd) {
    auto* figure = Get({SimpleAnimalType::Tunn, "Shirt", "Jeans"}, SimpleAnimalLoadType::Clickable);
    ASSERT_NE(figure, nullptr);
    auto* clickable = figure->GetComponent<ClickableSimpleAnimalView>();
    ASSERT_NE(clickable, nullptr);
    EXPECT_EQ(clickable->AnimalData().AnimalType, SimpleAnimalType::Tunn);
    EXPECT_EQ(clickable->LoadType(), SimpleAnimalLoadType::Clickable);
    auto* view = figure->GetComponent<SimpleAnimalView>();

    // The checker's event is raised directly, so no touch or screen position is involved.
    clickable->_tapChecker->OnTap.Invoke(Core::TapInfo{});
    EXPECT_EQ(view->LastClip(), "Cheer");
    EXPECT_TRUE(view->_animalAnimator->IsPlaying("Cheer"));

    int ends = 0;
    view->PlayAction(SimpleAnimalAction::Cheer, [&ends] { ++ends; });
    // Brackets the length of the cheer: no end reported after 0.5 s, exactly one by 1.2 s. The
    // cheer begun by the tap adds no extra report.
    RunFor(0.5f);
    EXPECT_EQ(ends, 0);
    RunFor(0.7f);
    EXPECT_EQ(ends, 1);
    // Idle reports its end within the call, before any frame runs, unlike the cheer.
    int idle = 0;
    view->PlayAction(SimpleAnimalAction::Idle, [&idle] { ++idle; });
    EXPECT_EQ(idle, 1);
    EXPECT_TRUE(view->_animalAnimator->IsPlaying("Idle"));
}

TEST_F(SimpleAnimalTest, ALoaderHoldsOnlyItsLatestFigureAndDropsOneThatArrivesTooLate) {
    auto* loader = engine::GameObject::Create("Stage")->AddComponent<SimpleAnimalLoader>();
    // Both fields are set before a frame runs, so the loader finds them when it loads by itself.
    loader->_autoLoad = true;
    loader->_data = {SimpleAnimalType::Loka, "Shirt", "Jeans"};
    RunFor(0.1f);
    // Held as a Ref so that the test can still ask about this figure after the loader has let it
    // go.
    engine::Ref<engine::GameObject> first(loader->Animal());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->transform()->parent(), loader->transform());

    // Two loads in a row: the held figure goes at once, and only the second load's figure stays.
    loader->Load({SimpleAnimalType::Gaspo, "Shirt", "Jeans"}, SimpleAnimalLoadType::Simple);
    // No frame runs between the two calls, so the first request can be overtaken by the second.
    loader->Load({SimpleAnimalType::Dru, "Shirt", "Jeans"}, SimpleAnimalLoadType::Clickable);
    RunFor(0.1f);
    EXPECT_FALSE(first);
    ASSERT_NE(loader->Animal(), nullptr);
    EXPECT_EQ(loader->Animal()->GetComponentInChildren<SimpleAnimalView>()->AnimalData().AnimalType, SimpleAnimalType::Dru);
    // Animal() names just the current figure; the child count would also reveal the overtaken one
    // if it had been attached late.
    EXPECT_EQ(loader->transform()->childCount(), 1);

    loader->Unload();
    // Frames run before counting, because a destroyed object stays in place until its frame ends.
    RunFor(0.1f);
    EXPECT_EQ(loader->transform()->childCount(), 0);
    EXPECT_EQ(controller().PoolCount(), 0);  // held figures are not pooled
}

}  // namespace
}  // namespace TB::QL::SimpleAnimal
