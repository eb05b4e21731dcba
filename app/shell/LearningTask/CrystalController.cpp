/*
 * Plays one crystal's reward as a chain of callbacks: a bouncing pop-in, a floating pause, then a
 * flight to a card that ends by destroying the crystal's object. PlayGetCrystalPerformance links
 * the steps, each starting when the one before it reports completion. The tweens go through Record
 * so that OnDestroy can kill them.
 */
#include "app/shell/LearningTask/CrystalController.h"

#include "TBFramework/common/GeneralSoundPlayer.h"
#include "app/shell/LearningTask/LessonEnergyStarCharacterCard.h"
#include "app/utils/DelayInvoker.h"
#include "app/utils/EffectPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tween/Shortcuts.h"
#include "tween/Tweens.h"

namespace TB::QL::LearningTask {

void CrystalController::PlayGetCrystalPerformance(LessonEnergyStarCharacterCard* card) {
    // The card is looked up again when the flight starts, so a reference that has become empty by
    // then takes MoveToTarget's branch without a card.
    engine::Ref<LessonEnergyStarCharacterCard> target(card);
    ShowCrystal([this, target] {
        Stay([this, target] {
            // The handlers of this moment answer the arrival.
            const engine::Event<> arrived = AfterGetCrystalEvent;
            MoveToTarget(target.get(), [arrived] { arrived.Invoke(); });
        });
    });
}

void CrystalController::ShowCrystal(std::function<void()> callback) {
    Common::GeneralSoundPlayer::PlaySound(_flySfx);
    if (_taskStarAppear) _taskStarAppear->Play();
    transform()->SetLocalPosition(engine::Vector3::zero());
    // Without a picture there is no tween to report completion, so the callback runs at once and
    // the chain goes on.
    if (!_crystalImage) {
        if (callback) callback();
        return;
    }
    _crystalImage->SetLocalScale(engine::Vector3::zero());
    Record(tween::Scale(_crystalImage.get(), engine::Vector3(0.9f, 0.9f, 1.0f), 0.2f)
               .SetEase(tween::Ease::OutBounce)
               .OnComplete(std::move(callback)));
}

void CrystalController::Stay(std::function<void()> callback) {
    if (_crystalImage) {
        // Swings the picture 8 units up and back, half a second each way. The endless loop never
        // completes by itself, so the pause is timed separately and MoveToTarget ends the swing
        // through _float.
        _float = tween::LocalMoveY(_crystalImage.get(), 8.0f, 0.5f)
                     .SetRelative()
                     .SetEase(tween::Ease::InOutSine)
                     .SetLoops(-1, tween::LoopType::Yoyo);
        Record(_float);
    }
    DelayInvoker::Invoke(this, StayDuration, [callback = std::move(callback)] {
        if (callback) callback();
    });
}

void CrystalController::MoveToTarget(LessonEnergyStarCharacterCard* card, std::function<void()> callback) {
    _float.Kill();
    // Without a card there is no flight, but the arrival is still reported and the crystal still
    // goes.
    if (!card) {
        if (callback) callback();
        engine::Destroy(gameObject());
        return;
    }
    engine::Ref<LessonEnergyStarCharacterCard> target(card);
    Record(tween::Move(transform(), card->transform()->position(), _moveDuration)
               .SetEase(tween::Ease::InQuad)
               .OnComplete([this, target, callback = std::move(callback)] {
                   if (target) target->PlayRewardEffect();
                   Common::GeneralSoundPlayer::PlaySound(_shineSfx);
                   if (callback) callback();
                   engine::Destroy(gameObject());
               }));
    // The picture shrinks from 0.9 to 0.3 while the root flies, over the same time and ease, so
    // both finish together.
    if (_crystalImage) {
        Record(tween::Scale(_crystalImage.get(), engine::Vector3(0.3f, 0.3f, 1.0f), _moveDuration).SetEase(tween::Ease::InQuad));
    }
}

void CrystalController::OnDestroy() {
    for (auto& t : _tweeners) t.Kill();
    _tweeners.clear();
}

}  // namespace TB::QL::LearningTask
