/*
 * Drives the looks and the tweened movement of one balloon that carries a character. A controller
 * runs RiseToShow, FlyOutAndReload and corPlayCorrect, which wait alongside their tweens so that
 * the steps follow each other. Sway and float loop without end, so they are killed before the
 * balloon flies out and when it is destroyed. SetNoraml undoes what a burst or a win changed,
 * ready for the next question.
 */
#include "app/minigames/BalloonHouse/BalloonHouseChoice.h"

#include "app/data/Character.h"
#include "app/minigames/TapObject.h"
#include "app/utils/TweenerDestroyHelper.h"
#include "engine/core/Random.h"
#include "tween/Shortcuts.h"
#include "tween/Tweens.h"

namespace TB::QL::Minigame {

void BalloonHouseChoice::Keep(engine::Transform* moved, const tween::Tween& tween) {
    if (moved) Utils::TweenerDestroyHelper::Record(moved->gameObject(), tween);
}

void BalloonHouseChoice::DoInit() {
    // The scale must be read before SetNoraml, which restores it, and while the frame is unshrunk:
    // after a burst it would be saved as zero.
    if (gridForPhoto) oriPhotoGridScale = gridForPhoto->localScale();
    RefreshView();
    SetNoraml();
    if (auto* tap = gameObject()->GetComponent<TapObject>()) {
        // Clearing first keeps a repeated DoInit from adding PlayWrong twice, but it also drops
        // handlers added by others. A right tap gets no handler here, since the win is shown by
        // corPlayCorrect.
        tap->OnCorrectEvent.Clear();
        tap->OnWrongEvent.Clear();
        tap->OnWrongEvent.Add(engine::Event<>::Handler([this] { PlayWrong(); }));
    }
}

void BalloonHouseChoice::DoReload() {
    RefreshView();
    SetNoraml();
}

void BalloonHouseChoice::RefreshView() {
    if (!HasCharacter()) {
        // SetNoraml still runs after this, but it switches only the parts, so the balloon itself
        // stays hidden.
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    if (_svgCharacterTextMesh) _svgCharacterTextMesh->SetText(choiceData.Character->CharacterName);
}

void BalloonHouseChoice::SetNoraml() {
    _burst = false;
    if (gridForPhoto) {
        gridForPhoto->gameObject()->SetActive(true);
        // The kill comes before the scale is restored, or a shrink still under way would overwrite
        // it.
        tween::Kill(gridForPhoto.get());
        gridForPhoto->SetLocalScale(oriPhotoGridScale);
    }
    if (balloon) {
        balloon->gameObject()->SetActive(true);
        tween::Kill(balloon.get());
        balloon->SetLocalScale(engine::Vector3::one());
    }
    if (specialBalloon) specialBalloon->gameObject()->SetActive(false);
    if (stringStraight) stringStraight->SetActive(false);
    if (stringCurve) stringCurve->SetActive(false);
    if (explodeAnimator) explodeAnimator->gameObject()->SetActive(false);
}

void BalloonHouseChoice::PlayWrong() {
    _burst = true;
    if (gridForPhoto) Keep(gridForPhoto.get(), tween::Scale(gridForPhoto.get(), engine::Vector3::zero(), 0.3f).SetEase(tween::Ease::InSine));
    // Only this part is hidden. The balloon's own object stays active, so a burst balloon can
    // still fly out and be reset with the others.
    if (balloon) balloon->gameObject()->SetActive(false);
    if (explodeAnimator) {
        explodeAnimator->gameObject()->SetActive(true);
        explodeAnimator->Play("BalloonExplode", true);
    }
    if (TheSoundPlayer) TheSoundPlayer->Play("BalloonExplode");
}

void BalloonHouseChoice::startWave() {
    if (!waveNode) return;
    waveNode->SetLocalEulerAngles({0.0f, 0.0f, waveAngle});
    waveTweener = tween::LocalRotate(waveNode.get(), {0.0f, 0.0f, -2.0f * waveAngle}, 3.0f)
                      .SetEase(tween::Ease::InOutSine)
                      .SetLoops(-1, tween::LoopType::Yoyo)
                      .SetDelay(engine::Random::Range(0.0f, 3.0f));
    Keep(waveNode.get(), waveTweener);
}

void BalloonHouseChoice::stopWave() { waveTweener.Kill(); }

void BalloonHouseChoice::startFloat() {
    engine::Transform* self = transform();
    // The float runs between the position at this moment and 0.5 above it, so it must start only
    // when the balloon has arrived.
    floatTweener = tween::Move(self, self->position() + engine::Vector3{0.0f, 0.5f, 0.0f}, 3.0f)
                       .SetEase(tween::Ease::InOutSine)
                       .SetLoops(-1, tween::LoopType::Yoyo)
                       .SetDelay(engine::Random::Range(0.0f, 3.0f));
    Keep(self, floatTweener);
}

void BalloonHouseChoice::stopFloat() { floatTweener.Kill(); }

engine::Routine BalloonHouseChoice::RiseToShow(engine::Vector3 target) {
    engine::Transform* self = transform();
    self->SetLocalEulerAngles(engine::Vector3::zero());
    Keep(self, tween::Move(self, target, 3.0f).SetEase(tween::Ease::OutBack));
    startWave();
    // As long as the rise itself; a shorter wait would make startFloat take a point on the way as
    // its base.
    co_await engine::WaitForSeconds(3.0f);
    startFloat();
}

engine::Routine BalloonHouseChoice::FlyOutAndReload(engine::Vector3 target) {
    // Both endless tweens must end first, or they would pull against the turn and the flight
    // below.
    stopWave();
    stopFloat();
    if (waveNode) Keep(waveNode.get(), tween::LocalRotate(waveNode.get(), {0.0f, 0.0f, 23.0f}, 0.5f));
    co_await engine::WaitForSeconds(0.2f);
    engine::Transform* self = transform();
    Keep(self, tween::Move(self, target, 1.0f).SetEase(tween::Ease::InSine));
    // The reset waits for the flight to end, so a burst balloon does not turn whole again on its
    // way out. The routine takes 0.2 + 1.0 = 1.2 s in all.
    co_await engine::WaitForSeconds(1.0f);
    DoReload();
}

engine::Routine BalloonHouseChoice::corPlayCorrect() {
    if (gridForPhoto) Keep(gridForPhoto.get(), tween::Scale(gridForPhoto.get(), engine::Vector3::zero(), 0.5f).SetEase(tween::Ease::InSine));
    if (balloon) Keep(balloon.get(), tween::Scale(balloon.get(), engine::Vector3::zero(), 0.3f).SetEase(tween::Ease::InBack));
    // This matches the balloon's shrink of 0.3 s; the frame needs 0.5 s and is still shrinking
    // while the special balloon grows.
    co_await engine::WaitForSeconds(0.3f);
    if (effectPlayer) effectPlayer->Play();
    if (balloon) balloon->gameObject()->SetActive(false);
    if (specialBalloon) {
        // Set to zero before it is switched on, so that it does not show at full size first.
        specialBalloon->SetLocalScale(engine::Vector3::zero());
        specialBalloon->gameObject()->SetActive(true);
        Keep(specialBalloon.get(), tween::Scale(specialBalloon.get(), engine::Vector3::one(), 0.3f).SetEase(tween::Ease::OutBack));
    }
    co_await engine::WaitForSeconds(0.3f);
    if (stringCurve) stringCurve->SetActive(true);
    // A pause for whoever awaits this routine, which lasts 0.3 + 0.3 + 0.5 = 1.1 s.
    co_await engine::WaitForSeconds(0.5f);
}

void BalloonHouseChoice::OnDestroy() {
    stopWave();
    stopFloat();
}

}  // namespace TB::QL::Minigame
