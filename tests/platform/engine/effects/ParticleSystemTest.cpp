#include "engine/effects/ParticleSystem.h"

#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/effects/ParticleSystemRenderer.h"
#include "engine/testing/EngineTest.h"

using engine::GameObject;
using engine::ParticleSystem;

namespace {

class ParticleSystemTest : public engine::testing::EngineTest {
protected:
    ParticleSystem* NewSystem(const char* name = "Sparkles", engine::Transform* parent = nullptr) {
        auto* system = GameObject::Create(name, parent)->AddComponent<ParticleSystem>();
        system->Stop(false, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        system->SetLoop(false);
        system->SetDuration(1.0f);
        system->SetStartLifetime(0.5f);
        system->SetEmissionRate(10.0f);
        return system;
    }
    void Seconds(float seconds) { RunFor(seconds, 8.0f); }
};

TEST_F(ParticleSystemTest, WaitsItsDelayEmitsForItsDurationAndStopsPlayingWithItsLastParticle) {
    auto* system = NewSystem();
    system->SetStartDelay(0.5f);
    system->Play();
    EXPECT_TRUE(system->isPlaying());
    EXPECT_FALSE(system->isEmitting());
    Seconds(0.25f);
    EXPECT_TRUE(system->isPlaying());
    EXPECT_EQ(system->particleCount(), 0);
    Seconds(0.5f);  // 0.25 s of emission
    EXPECT_TRUE(system->isEmitting());
    EXPECT_EQ(system->particleCount(), 2);
    Seconds(1.0f);  // emission over at 1.5 s; particles live on
    EXPECT_FALSE(system->isEmitting());
    EXPECT_TRUE(system->isPlaying());
    EXPECT_TRUE(system->IsAlive());
    Seconds(0.5f);
    EXPECT_FALSE(system->isPlaying());
    EXPECT_FALSE(system->IsAlive());
    EXPECT_TRUE(system->isStopped());
}

TEST_F(ParticleSystemTest, StopEndsPlayingAtOnceWhileTheParticlesRunOut) {
    auto* system = NewSystem();
    system->SetLoop(true);
    system->Play();
    Seconds(1.0f);
    system->Stop();
    EXPECT_FALSE(system->isPlaying());
    EXPECT_TRUE(system->IsAlive());
    Seconds(0.625f);
    EXPECT_FALSE(system->IsAlive());
    system->Play();
    system->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(ParticleSystemTest, PauseAndTimeScaleHoldItWhileUnscaledEffectsGoOn) {
    auto* scaled = NewSystem("Scaled");
    auto* unscaled = NewSystem("Unscaled");
    unscaled->SetUseUnscaledTime(true);
    scaled->Play();
    unscaled->Play();
    Seconds(0.5f);
    scaled->Pause();
    Seconds(1.0f);
    EXPECT_TRUE(scaled->isPaused());
    EXPECT_FLOAT_EQ(scaled->time(), 0.5f);
    scaled->Play();
    engine::Time::SetTimeScale(0.0f);
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(scaled->time(), 0.5f);
    EXPECT_FLOAT_EQ(unscaled->time(), 2.5f);
}

TEST_F(ParticleSystemTest, ChildrenAndSubEmittersPlayAndStopWithItAndCopiesKeepTheirOwnSubEmitters) {
    auto* parent = NewSystem("Burst");
    auto* child = NewSystem("Child", parent->transform());
    auto* sub = NewSystem("Sub", parent->transform());
    parent->AddSubEmitter(sub);
    child->gameObject()->AddComponent<engine::ParticleSystemRenderer>()->SetSortingOrder(3);
    parent->Play(false);
    EXPECT_TRUE(sub->isPlaying());
    EXPECT_FALSE(child->isPlaying());
    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    parent->Stop();
    EXPECT_FALSE(child->isPlaying());
    EXPECT_FALSE(sub->isPlaying());

    auto* copy = engine::Instantiate(parent->gameObject())->GetComponent<ParticleSystem>();
    ASSERT_EQ(copy->subEmittersCount(), 1);
    EXPECT_NE(copy->GetSubEmitterSystem(0), sub);
    EXPECT_EQ(copy->GetSubEmitterSystem(0)->gameObject()->transform()->parent(), copy->transform());
    EXPECT_EQ(copy->transform()->GetChild(0)->GetComponent<ParticleSystem>()->renderer()->sortingOrder(), 3);
}

}  // namespace
