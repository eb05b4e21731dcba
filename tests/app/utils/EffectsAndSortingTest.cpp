/*
 * Checks how effects are played and how drawing order is worked out, on small scenes built in
 * code. The effect tests share one template and a factory for players, then follow a player
 * through start, delay, stop and self-destruction by moving game time. The sorting tests set
 * positions, orders or drag events, let a frame pass where the component works per frame, and read
 * the result from the transform, sorting group or renderer. Several objects are built inactive or
 * configured before the first Step, because their components read their settings when they wake or
 * start.
 */
#include <gmock/gmock.h>

#include "TBFramework/common/Input/TBDrag2D.h"
#include "app/lesson/LessonAnimal.h"
#include "app/lesson/LessonAnimalHolder.h"
#include "app/utils/ChangeOrderWhenDrag.h"
#include "app/utils/Collider2DSortingHelper.h"
#include "app/utils/EffectPlayer.h"
#include "app/utils/EffectPlayerAutoDestroy.h"
#include "app/utils/EffectPlayerPro.h"
#include "app/lesson/HideObjectByName.h"
#include "app/utils/MeshRenderSortingConfig.h"
#include "app/utils/MeshRenderSortingHelper.h"
#include "app/utils/SortingGroupSortingHelper.h"
#include "app/utils/SortingHelper.h"
#include "app/utils/ZSortingManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/ParticleSystemRenderer.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SortingGroup.h"
#include "engine/graphics/SortingLayer.h"
#include "engine/testing/EngineTest.h"

using engine::GameObject;
using engine::ParticleSystem;
using engine::Vector3;
using TB::QL::Utils::EffectPlayer;

namespace {

// A sparkle effect: a burst with a child trail of sparks as its sub-emitter, drawn at orders 1 and 2.
// Built inactive, so its systems wake with their settings.
engine::Prefab SparkleTemplate() {
    return engine::Prefab("FX/Sparkle", [](engine::Transform* parent) {
        auto* root = GameObject::Create("Sparkle", parent);
        root->SetActive(false);
        auto* burst = root->AddComponent<ParticleSystem>();
        // Neither system starts by itself, so whatever plays in a test was started by a player.
        burst->SetPlayOnAwake(false);
        burst->SetLoop(false);
        burst->SetDuration(0.25f);
        // Emission of 0.25 s plus a particle life of 0.25 s ends the burst after 0.5 s at the
        // latest; the run times in the tests rely on this.
        burst->SetStartLifetime(0.25f);
        root->AddComponent<engine::ParticleSystemRenderer>()->SetSortingOrder(1);
        auto* sparks = GameObject::Create("Sparks", root->transform());
        auto* sub = sparks->AddComponent<ParticleSystem>();
        sub->SetPlayOnAwake(false);
        sub->SetLoop(false);
        sub->SetDuration(0.25f);
        sub->SetStartLifetime(0.25f);
        sparks->AddComponent<engine::ParticleSystemRenderer>()->SetSortingOrder(2);
        burst->AddSubEmitter(sub);
        root->SetActive(true);
        return root;
    });
}

class EffectsAndSortingTest : public engine::testing::EngineTest {
protected:
    // The player type is a parameter so that derived players get the same setup. The template is
    // passed by address and has to exist when Play uses it, as the fixture's sparkle does; null
    // stands for a player without an effect.
    template <class T = EffectPlayer>
    T* NewPlayer(const engine::Prefab* prefab) {
        auto* go = GameObject::Create("Player");
        // Differs from the default layer, so a test can see that the player hands its own layer
        // down to the effect's objects.
        go->SetLayer(8);
        auto* player = go->AddComponent<T>();
        player->particlePrefab = prefab;
        return player;
    }
    // Lists the root system before its sub-emitter, so an untouched sparkle gives {1, 2}.
    std::vector<int> Orders(EffectPlayer* player) {
        std::vector<int> orders;
        for (auto* system : player->Particles()) orders.push_back(system->renderer()->sortingOrder());
        return orders;
    }
    engine::Prefab sparkle = SparkleTemplate();
};

TEST_F(EffectsAndSortingTest, ADelayedStartCountsAsPlayingAndAPlayNowReplacesIt) {
    auto* player = NewPlayer(&sparkle);
    EXPECT_FALSE(player->IsPlaying());
    player->Play(0.5f);
    // The player counts as playing from the moment a start is scheduled, although the particle
    // system itself is still idle. Callers that wait for IsPlaying to turn false thus do not stop
    // waiting during the delay.
    EXPECT_TRUE(player->IsPlaying());
    ASSERT_EQ(player->Particles().size(), 2u);
    EXPECT_FALSE(player->Particles()[0]->isPlaying());
    EXPECT_EQ(player->Particles()[1]->gameObject()->layer(), 8);
    RunFor(0.25f, 8.0f);
    // Comes 0.25 s before the scheduled start and takes its place.
    player->Play(0.0f);
    EXPECT_TRUE(player->Particles()[0]->isPlaying());
    RunFor(0.75f, 8.0f);  // the cancelled start never comes
    EXPECT_FALSE(player->IsPlaying());
    // Two calls of Play left one child, so the effect instance is reused rather than created
    // again.
    EXPECT_EQ(player->transform()->childCount(), 1);

    player->Play();
    // Stop takes effect at once, without a frame in between.
    player->Stop();
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(EffectsAndSortingTest, EffectsAreDrawnAtTheOrderAskedFor) {
    auto* pooled = NewPlayer(&sparkle);
    // Without a sorting group the order has to be written to the renderers themselves.
    pooled->addSortingGroup = false;
    pooled->Play(0.0f, 10);
    EXPECT_THAT(Orders(pooled), ::testing::ElementsAre(1, 2));  // the template's orders at first
    // Later plays shift the renderers by the change in the requested order: 12 - 10 = 2 turns {1,
    // 2} into {3, 4}, and going back to 10 takes the 2 off again. The distance between burst and
    // sparks is kept, so the sparks stay in front.
    pooled->Play(0.0f, 12);
    EXPECT_THAT(Orders(pooled), ::testing::ElementsAre(3, 4));
    pooled->Play(0.0f, 10);
    EXPECT_THAT(Orders(pooled), ::testing::ElementsAre(1, 2));

    // With the default setting a SortingGroup on the player carries the requested order itself,
    // and a second play updates it from 3 to 7.
    auto* grouped = NewPlayer(&sparkle);
    grouped->Play(0.0f, 3);
    grouped->Play(0.0f, 7);
    EXPECT_EQ(grouped->GetComponent<engine::SortingGroup>()->sortingOrder(), 7);
    grouped->SetSortingOrder(5);
    // Play without an order keeps the one set before, here 5.
    grouped->Play();
    EXPECT_EQ(grouped->GetComponent<engine::SortingGroup>()->sortingOrder(), 5);
}

TEST_F(EffectsAndSortingTest, WithoutATemplateNothingPlaysAndAnAutoDestroyingPlayerGoesAtOnce) {
    auto* empty = NewPlayer(nullptr);
    empty->Play();
    EXPECT_FALSE(empty->IsPlaying());

    auto* gone = NewPlayer<TB::QL::Utils::EffectPlayerAutoDestroy>(nullptr);
    // A Ref turns false once its object is destroyed, so it can be tested after the player is
    // gone, which a raw pointer could not.
    engine::Ref<GameObject> goneObject(gone->gameObject());
    // With nothing to play there is no end of an effect to wait for, so the object is gone after
    // one frame.
    gone->Play();
    Step();
    EXPECT_FALSE(goneObject);

    auto* burst = NewPlayer<TB::QL::Utils::EffectPlayerAutoDestroy>(&sparkle);
    engine::Ref<GameObject> burstObject(burst->gameObject());
    burst->Play();
    // Halfway through the 0.5 s effect the player must still exist; at 0.75 s it has removed
    // itself.
    RunFor(0.25f, 8.0f);
    EXPECT_TRUE(burstObject);
    RunFor(0.5f, 8.0f);
    EXPECT_FALSE(burstObject);
}

TEST_F(EffectsAndSortingTest, ATintedPlayerColoursEveryParticleSystemUnlessItsColourIsWhite) {
    auto* white = NewPlayer<TB::QL::Utils::EffectPlayerPro>(&sparkle);
    white->Play();
    EXPECT_EQ(white->Particles()[0]->startColor(), engine::Color::white());
    auto* red = NewPlayer<TB::QL::Utils::EffectPlayerPro>(&sparkle);
    red->_particleColor = engine::Color::red();
    red->Play();
    // Index 1 is the sub-emitter, which shows that the tint reaches beyond the root system.
    EXPECT_EQ(red->Particles()[1]->startColor(), engine::Color::red());
}

TEST_F(EffectsAndSortingTest, NamedObjectsHideOnceEveryMascotHasAppeared) {
    auto* scene = GameObject::Create("Scene");
    // Inactive while it is put together, so that the holders exist and the names are filled in
    // before the hider wakes.
    scene->SetActive(false);
    auto* first = GameObject::Create("Tobrik", scene->transform())->AddComponent<TB::QL::Lesson::LessonAnimalHolder>();
    auto* second = GameObject::Create("Nubo", scene->transform())->AddComponent<TB::QL::Lesson::LessonAnimalHolder>();
    auto* hint = GameObject::Create("Hint", scene->transform());
    auto* hider = scene->AddComponent<TB::QL::Utils::HideObjectByName>();
    hider->_objectNames = {"Hint"};
    scene->SetActive(true);
    Step();
    first->InitializeAnimal(GameObject::Create("TobrikAnimal")->AddComponent<TB::QL::Lesson::LessonAnimal>());
    // One of two holders has its animal, which is not enough; the second call below hides the hint
    // straight away, without a Step.
    EXPECT_TRUE(hint->activeSelf());
    second->InitializeAnimal(GameObject::Create("NuboAnimal")->AddComponent<TB::QL::Lesson::LessonAnimal>());
    EXPECT_FALSE(hint->activeSelf());

    // With no holder left to wait for, the named object is hidden within one frame.
    auto* alone = GameObject::Create("Alone");
    auto* named = GameObject::Create("Hint", alone->transform());
    alone->AddComponent<TB::QL::Utils::HideObjectByName>()->_objectNames = {"Hint"};
    Step();
    EXPECT_FALSE(named->activeSelf());
}

// The references span height 0 to 10, with z going from 1 to 5, order from 10 to 3 and scale from
// 1 to 0.5. An item at height 5 is halfway: z = 1 + 0.5 * 4 = 3, scale 0.75, and order 10 - 3.5 =
// 6.5, which becomes the integer 6.
TEST_F(EffectsAndSortingTest, FakeDepthInterpolatesBetweenTheReferencesByHeight) {
    auto* manager = GameObject::Create("Floor")->AddComponent<TB::QL::Common::ZSortingManager>();
    auto* nearPoint = GameObject::Create("Near");
    auto* farPoint = GameObject::Create("Far");
    nearPoint->transform()->SetPosition({0, 0, 1});
    farPoint->transform()->SetPosition({0, 10, 5});
    nearPoint->transform()->SetLocalScale({1, 1, 1});
    farPoint->transform()->SetLocalScale({0.5f, 0.5f, 1});
    auto* nearGroup = nearPoint->AddComponent<engine::SortingGroup>();
    auto* farGroup = farPoint->AddComponent<engine::SortingGroup>();
    nearGroup->SetSortingOrder(10);
    farGroup->SetSortingOrder(3);
    manager->nearPoint = nearPoint->transform();
    manager->farPoint = farPoint->transform();
    manager->nearSortingGroup = nearGroup;
    manager->farSortingGroup = farGroup;

    struct Case {
        float y;
        float z;
        int order;
        float scale;
    };
    // Heights outside the span are clamped to the nearer reference: 20 takes the far values and -4
    // the near ones.
    for (const Case& c : {Case{0, 1, 10, 1}, Case{5, 3, 6, 0.75f}, Case{20, 5, 3, 0.5f}, Case{-4, 1, 10, 1}}) {
        auto* item = GameObject::Create("Item");
        item->transform()->SetPosition({7, c.y, 0});
        auto* group = item->AddComponent<engine::SortingGroup>();
        manager->AddToDynamicSorting(item->transform());
        // Adding a transform twice keeps one entry, as the size check below shows.
        manager->AddToDynamicSorting(item->transform());
        manager->AddToDynamicSortingGroup(group);
        manager->dynamicScaleList.emplace_back(item->transform());
        Step();
        EXPECT_EQ(manager->dynamicSortingList.size(), 1u);
        // The x and y set above come back unchanged; sorting moves an item in z alone.
        EXPECT_EQ(item->transform()->position(), Vector3(7, c.y, c.z)) << c.y;
        EXPECT_EQ(group->sortingOrder(), c.order) << c.y;
        EXPECT_FLOAT_EQ(item->transform()->localScale().x, c.scale) << c.y;
        // Clears the lists for the next item; a leftover entry would break the size check in the
        // next round.
        manager->RemoveFromDynamicSorting(item->transform());
        manager->RemoveFromDynamicSortingGroup(group);
        manager->dynamicScaleList.clear();
    }

    // Equal heights leave a span of 0, by which no fraction can be computed.
    farPoint->transform()->SetPosition({0, 0, 5});  // level with near: everything takes the near values
    auto* level = GameObject::Create("Level");
    level->transform()->SetPosition({0, 3, 0});
    manager->SortZ(level->transform());
    EXPECT_EQ(level->transform()->position().z, 1.0f);
    // A null transform is tolerated and ignored.
    manager->SortZ(nullptr);
}

TEST_F(EffectsAndSortingTest, RaycastSortingProxiesReportTheirDrawingOrder) {
    // The layer value is the position in this list, so Default is 0 and Front is 1.
    engine::SortingLayer::SetLayers({"Default", "Front"});
    auto* receiver = GameObject::Create("Receiver");
    auto* fixed = receiver->AddComponent<TB::QL::Core::SortingHelper>();
    fixed->SetOrder(5);
    // Read through the interface, as a raycast receiver would see it.
    TBCommon::ITBRaycastReceiverSortingProxy* proxy = fixed;
    EXPECT_EQ(proxy->GetSortingLayerValue(), 0);
    EXPECT_EQ(proxy->GetOrderInLayer(), 5);

    auto* byGroup = receiver->AddComponent<TB::QL::Core::SortingGroupSortingHelper>();
    // Until a group is assigned the helper answers 0 for both values instead of failing; the
    // renderer-based helper below does the same for its order.
    EXPECT_EQ(byGroup->GetSortingLayerValue(), 0);
    EXPECT_EQ(byGroup->GetOrderInLayer(), 0);
    auto* group = receiver->AddComponent<engine::SortingGroup>();
    group->SetSortingLayerName("Front");
    group->SetSortingOrder(9);
    byGroup->sortingGroup = group;
    EXPECT_EQ(byGroup->GetSortingLayerValue(), 1);
    EXPECT_EQ(byGroup->GetOrderInLayer(), 9);

    auto* byRenderer = receiver->AddComponent<TB::QL::Core::Collider2DSortingHelper>();
    EXPECT_EQ(byRenderer->GetOrderInLayer(), 0);
    auto* renderer = receiver->AddComponent<engine::MeshRenderer>();
    renderer->SetSortingOrder(-2);
    renderer->SetSortingLayerName("Front");
    byRenderer->SetRenderer(renderer);
    // A negative order is passed on as it is, not clamped to 0.
    EXPECT_EQ(byRenderer->GetOrderInLayer(), -2);
    EXPECT_EQ(byRenderer->GetSortingLayerValue(), 1);
}

TEST_F(EffectsAndSortingTest, TheRenderersOfAModelAreOrderedByTheirDepthInsideIt) {
    // Parts one unit of depth apart end up 5000 orders apart, the larger z getting the higher
    // order. Parts at equal depth have no spread, so both get just their offset of 3.
    for (const auto& [depths, orders] : std::vector<std::pair<std::vector<float>, std::vector<int>>>{
             {{0, 1, 2}, {-5000, 0, 5000}}, {{1, 2, 3}, {0, 5000, 10000}}, {{4, 4}, {3, 3}}}) {
        auto* model = GameObject::Create("Model");
        auto* helper = model->AddComponent<TB::QL::Common::MeshRenderSortingHelper>();
        std::vector<engine::MeshRenderer*> renderers;
        for (float depth : depths) {
            auto* part = GameObject::Create("Part", model->transform());
            part->transform()->SetLocalPosition({0, 0, depth});
            renderers.push_back(part->AddComponent<engine::MeshRenderer>());
            auto* config = part->AddComponent<TB::QL::Common::MeshRenderSortingConfig>();
            // An offset is used in the two-part model alone, where it is the whole result.
            config->offset = depths.size() == 2 ? 3 : 0;
            helper->configs.push_back(config);
        }
        Step();
        for (size_t i = 0; i < depths.size(); ++i) EXPECT_EQ(renderers[i]->sortingOrder(), orders[i]) << depths[i];
    }
}

TEST_F(EffectsAndSortingTest, ADraggedObjectIsDrawnInFrontAndGoesBackToItsOrder) {
    auto* card = GameObject::Create("Card");
    auto* drag = card->AddComponent<TBCommon::TBDrag2D>();
    auto* group = card->AddComponent<engine::SortingGroup>();
    group->SetSortingOrder(4);
    card->AddComponent<TB::QL::Utils::ChangeOrderWhenDrag>();
    // Gives the component a frame to start before the drag events are raised by hand.
    Step();
    drag->OnDragStart.Invoke(drag);
    EXPECT_EQ(group->sortingOrder(), 5);
    // Changes the order in mid-drag to show that the end restores the 4 remembered at the start,
    // rather than subtracting one from the current value, which would give 19.
    group->SetSortingOrder(20);
    drag->OnDragEnd.Invoke(drag);
    EXPECT_EQ(group->sortingOrder(), 4);
}

}  // namespace
