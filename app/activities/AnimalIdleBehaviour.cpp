/*
 * Plays random animator states for idling and for taps, with one countdown shared by the idle
 * coroutine and the tap, so that a tap also puts off the next idle state.
 */
#include "app/activities/AnimalIdleBehaviour.h"

#include "app/utils/DelayInvoker.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace TB::QL::Core {

void AnimalIdleBehaviour::ResetIdleCounter() { countdown = engine::Random::Range(5.0f, 8.0f); }

void AnimalIdleBehaviour::PlayRandom(const std::vector<std::string>& states) {
    // An empty list has nothing to play.
    if (!animator || states.empty()) return;
    animator->SetFloat("RandomSeed", engine::Random::value());
    animator->Play(states[engine::Random::Range(0, static_cast<int>(states.size()))]);
}

void AnimalIdleBehaviour::DoInitialize() {
    FinishListener::DoInitialize();
    // Initialising again replaces the running loop. Two loops would both subtract the frame time
    // from the shared countdown and halve the wait. An inactive object gets no loop until it is
    // initialised while active.
    if (_idle.IsRunning()) StopCoroutine(_idle);
    _idle = gameObject()->activeInHierarchy() ? StartCoroutine(Idle()) : engine::Coroutine();
}

engine::Routine AnimalIdleBehaviour::Idle() {
    ResetIdleCounter();
    while (true) {
        while (countdown <= 0.0f) {
            PlayRandom(idleAnimations);
            ResetIdleCounter();
        }
        countdown -= engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
}

void AnimalIdleBehaviour::DoTapBehaviour() {
    PlayRandom(tapAnimations);
    ResetIdleCounter();
    // Control passes on after a fixed 2 s, whatever the length of the chosen state, and even when
    // nothing could be played.
    DelayInvoker::Invoke(this, 2.0f, [this] { DoMyInteractFinish(); });
}

}  // namespace TB::QL::Core
