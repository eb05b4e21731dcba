/*
 * Takes one balloon through a round. Reset puts it back at its start, hidden and at scale zero,
 * DoStart gives it its velocity and grows it, and DoEnd pushes it upwards. Wrong taps come in
 * through the tap object and start FlyOff, which moves the transform by hand instead of leaving it
 * to physics.
 */
#include "app/minigames/Balloon/BalloonChoice.h"

#include <algorithm>

#include "app/data/Character.h"
#include "app/minigames/MiniGameLog.h"
#include "app/minigames/TapObject.h"
#include "app/utils/DelayInvoker.h"
#include "app/utils/TweenerDestroyHelper.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Minigame {

void BalloonChoice::HookTapObject() {
    // Reset runs at init and at each reload, and handlers are added rather than replaced. Without
    // the flag one wrong tap would call PlayWrong several times.
    if (_hooked) return;
    // The template cannot wire events: the balloon's own tap object tells it of its taps.
    if (auto* tap = gameObject()->GetComponent<TapObject>()) {
        _hooked = true;
        tap->OnCorrectEvent.Add(engine::Event<>::Handler([this] { PlayCorrect(); }));
        tap->OnWrongEvent.Add(engine::Event<>::Handler([this] { PlayWrong(); }));
    }
}

void BalloonChoice::Reset() {
    HookTapObject();
    if (choiceData.Character && _svgCharacter)
        ::DelayInvoker::Instance()->StartCoroutine(_svgCharacter->Setup(choiceData.Character->VisualAsset, "", true, {}));
    if (characterSVG) characterSVG->SetActive(true);
    if (balloonSVG) balloonSVG->SetActive(true);
    if (resultGO) resultGO->SetActive(false);
    auto* self = transform();
    if (BalloonStartPos) self->SetPosition(BalloonStartPos->position());
    self->SetRotation(engine::Quaternion::Euler({0.0f, 0.0f, engine::Random::Range(-30.0f, 30.0f)}));
    self->SetLocalScale(engine::Vector3::zero());
    if (rig) {
        // FlyOff switches the simulation and the collider off, so a balloon that was shot away
        // needs both back for the next question.
        rig->SetSimulated(true);
        rig->SetVelocity(engine::Vector2::zero());
        rig->SetAngularVelocity(0.0f);
    }
    if (col) col->SetEnabled(true);
    // A flight still running would go on moving and shrinking the balloon after this reset.
    if (animationCor) StopCoroutine(animationCor);
    animationCor = {};
    gameObject()->SetActive(false);
}

void BalloonChoice::DoStart() {
    if (rig) rig->SetVelocity(balloonStartVelocity);
    gameObject()->SetActive(true);
    Utils::TweenerDestroyHelper::Record(gameObject(), tween::Scale(transform(), engine::Vector3::one(), 0.5f));
}

void BalloonChoice::DoEnd() {
    if (rig) rig->SetVelocity({engine::Random::Range(-5.0f, 5.0f), 10.0f});
}

void BalloonChoice::PlayWrong() {
    MiniGameLog::Log("BalloonChoice", "a wrong balloon (" + (choiceData.Character ? choiceData.Character->CharacterName : std::string("empty")) + ") shoots off");
    if (animationCor) StopCoroutine(animationCor);
    animationCor = StartCoroutine(FlyOff());
}

engine::Routine BalloonChoice::FlyOff() {
    if (col) col->SetEnabled(false);
    if (rig) rig->SetSimulated(false);
    // The half-second growth from DoStart may still be running and would fight the loop below over
    // the scale.
    Utils::TweenerDestroyHelper::KillTween(gameObject(), false);
    auto* self = transform();
    for (float left = WrongFlightTime; left > 0.0f;) {
        co_await engine::NextFrame();
        const float dt = engine::Time::deltaTime();
        left = std::max(left - dt, 0.0f);
        // The step follows the balloon's own up direction, which turns by 1000 degrees a second,
        // so the path curls.
        self->SetPosition(self->position() + self->up() * (WrongFlightSpeed * dt));
        self->Rotate({0.0f, 0.0f, WrongSpinSpeed * dt});
        // With 0.25 s left the scale is 0.25; the clamp above makes the last frame land on exactly
        // zero.
        self->SetLocalScale(engine::Vector3::one() * (left / WrongFlightTime));
    }
}

}  // namespace TB::QL::Minigame
