/*
 * Sends a copy of the card prefab per character to one target, with a repeating sound alongside.
 * Three coroutines start together: one launches the cards and reports the finish, one repeats the
 * sound while _playSFX is set, and one clears that flag. Sound and cards are tied only by the
 * shared timing fields, and Setup has to supply the characters beforehand.
 */
#include "app/lesson/modularized/ComprehensiveChestBehaviour.h"

#include <algorithm>

#include "app/activities/ActivitySoundManager.h"
#include "app/activities/SVGCharacterCreator.h"
#include "app/activities/CharacterCard.h"
#include "app/activities/PlayEffectBehaviour.h"
#include "app/lesson/activities/LessonActivityLog.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Routine.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Lesson::Modularized {

// The last card starts after n - 1 intervals and then flies: five cards at 0.2 s with a 1 s flight
// arrive by 1.8 s, so an early end of 0.3 s gives 1.5 s. Counting in float keeps n - 1 from
// wrapping round for an empty list.
float ComprehensiveChestBehaviour::SoundStopDelay() const {
    const float n = static_cast<float>(_characterList.size());
    return std::max(_flyTime + _flyInterval * (n - 1) - _SFXEndPrevious, 0.0f);
}

void ComprehensiveChestBehaviour::DoMyInteractLogic() {
    LessonActivityLog::Log("ComprehensiveChestBehaviour", std::to_string(_characterList.size()) + " cards fly into the chest");
    StartCoroutine(CardRoutine());
    // Set before SoundRoutine starts, because its loop ends as soon as it finds the flag off.
    _playSFX = true;
    StartCoroutine(SoundRoutine());
    StartCoroutine(SoundStopRoutine(SoundStopDelay()));
}

engine::Routine ComprehensiveChestBehaviour::CardRoutine() {
    tween::Tween lastMove;
    bool anyCard = false;
    for (std::size_t k = 0; k < _characterList.size(); ++k) {
        engine::Transform* anchor = nullptr;
        if (!_flyOrders.empty() && !_cardAnchors.empty()) {
            // Orders repeat when there are more cards than entries: with three entries, the fifth
            // card uses the second. An order outside the anchors skips the card but still spends
            // its interval.
            const int order = _flyOrders[k % _flyOrders.size()];
            if (order >= 0 && static_cast<std::size_t>(order) < _cardAnchors.size()) anchor = _cardAnchors[static_cast<std::size_t>(order)];
        }
        if (_cardPrefab && anchor && _flyTarget) {
            engine::GameObject* card = engine::Instantiate(_cardPrefab, _cardPrefab->transform()->parent());
            card->transform()->SetPosition(anchor->position());
            card->transform()->SetRotation(anchor->rotation());
            if (auto* characterCard = card->GetComponentInChildren<CharacterCard>(true)) characterCard->Setup(_characterList[k]);
            card->SetActive(true);
            if (auto* effect = card->GetComponentInChildren<Core::PlayEffectBehaviour>(true)) {
                effect->DoInitialize();
                effect->StartInteract({});
            }
            lastMove = tween::Move(card->transform(), _flyTarget->position(), _flyTime).SetEase(_easeType);
            anyCard = true;
            engine::Ref<engine::GameObject> flying(card);
            // The card is hidden on arrival, not destroyed; the reference covers a card that has
            // gone before then.
            tween::Scale(card->transform(), _endScale, _flyTime).SetEase(_easeType).OnComplete([flying] {
                if (flying) flying->SetActive(false);
            });
        }
        // No pause follows the last card, so the finish can be attached while that card is still
        // flying.
        if (k + 1 < _characterList.size()) co_await engine::WaitForSeconds(_flyInterval);
    }
    engine::Ref<ComprehensiveChestBehaviour> self(this);
    auto finish = [self] {
        if (self) self->DoMyInteractFinish();
    };
    // Cards share one flight time, so the last one launched is the last to arrive. With no card in
    // flight the finish is called directly, or the interaction would never end.
    if (anyCard && lastMove.IsActive()) {
        lastMove.OnComplete(finish);
    } else {
        finish();
    }
}

engine::Routine ComprehensiveChestBehaviour::SoundRoutine() {
    co_await engine::WaitForSeconds(_SFXStartDelay);
    while (_playSFX) {
        if (!_SFX.empty()) Core::ActivitySoundManager::PlaySound(_SFX);
        // The lower bound keeps a zero or negative interval from repeating the sound without a
        // pause.
        co_await engine::WaitForSeconds(std::max(_SFXInterval, 0.01f));
    }
}

engine::Routine ComprehensiveChestBehaviour::SoundStopRoutine(float wait) {
    co_await engine::WaitForSeconds(wait);
    // The flag stops further repeats; a sound that has already started is not cut off.
    _playSFX = false;
}

}  // namespace TB::QL::Lesson::Modularized
