#include <gtest/gtest.h>

#include <memory>

#include "app/activities/TapChecker.h"
#include "app/hub/AudioLibrary.h"
#include "app/hub/BirdClickFly.h"
#include "app/hub/EasterEggCrab.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineTest.h"

namespace TB::QL::MainHub {
namespace {

class HubDecorationsTest : public engine::testing::EngineTest {};

// A bird with a 2 s flight: a tap during the flight changes nothing, one after it flies again.
TEST_F(HubDecorationsTest, ABirdIgnoresTapsWhileItFlies) {
    auto* bird = engine::GameObject::Create("Bird");
    auto* animation = bird->AddComponent<engine::Animation>();
    animation->AddClip(std::make_shared<engine::AnimationClip>("Fly", 2.0f, engine::AnimationClip::Sampler([](engine::GameObject&, float) {})),
                       "Fly");
    animation->SetPlayAutomatically(false);
    auto* fly = bird->AddComponent<BirdClickFly>();
    RunFor(0.1f);
    fly->onTap(Core::TapInfo{});
    RunFor(0.5f);
    ASSERT_TRUE(animation->isPlaying());
    const float into = animation->GetState("Fly")->time();
    fly->onTap(Core::TapInfo{});
    RunFor(0.1f);
    EXPECT_GT(animation->GetState("Fly")->time(), into) << "the flight was not restarted";
    RunFor(2.0f);
    EXPECT_FALSE(animation->isPlaying());
    fly->onTap(Core::TapInfo{});
    RunFor(0.1f);
    EXPECT_TRUE(animation->isPlaying()) << "landed: a tap flies again";
}

TEST_F(HubDecorationsTest, ACrabWithoutWayPointsOnlyPanicsInPlace) {
    auto* crab = engine::GameObject::Create("Crab");
    crab->transform()->SetPosition({2.0f, 1.0f, 0.0f});
    auto* egg = crab->AddComponent<EasterEggCrab>();
    RunFor(0.1f);
    egg->Play();
    RunFor(0.25f);
    EXPECT_GT(crab->transform()->position().y, 1.0f) << "it jumps";
    RunFor(2.0f);
    EXPECT_NEAR(crab->transform()->position().x, 2.0f, 1e-4f);
    EXPECT_NEAR(crab->transform()->position().y, 1.0f, 1e-4f);

    auto* point = engine::GameObject::Create("Rock");
    point->transform()->SetPosition({5.0f, 1.0f, 0.0f});
    egg->WayPointList.push_back({point->transform(), EasterEggCrab::MoveType::Run, 1.0f});
    egg->Play();
    RunFor(2.5f);
    EXPECT_NEAR(crab->transform()->position().x, 5.0f, 1e-3f) << "then it runs to its way point";
}

TEST(AudioLibraryTest, EntriesAreFoundByTheirLowerCaseNamesOnly) {
    AudioLibrary library;
    auto info = std::make_shared<TBCommon::SoundInfo>();
    info->name = "Book_Page";
    library.entries.push_back(info);
    library.OnEnable();
    EXPECT_EQ(library.ResolveInfo("book_page"), info);
    EXPECT_FALSE(library.ContainSound("Book_Page")) << "keys are matched exactly against the lower-cased names";
}

}  // namespace
}  // namespace TB::QL::MainHub
