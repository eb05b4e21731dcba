/*
 * Runs a looping star animation and a repeating voice prompt while a character is being written.
 * StartWriting turns both on through ToggleHint, and the wrapped finishCallback turns them off
 * before it calls the one the starter gave. The two coroutine handles are the shared state:
 * ToggleHint stops whatever they hold before it starts anew, so at most one pair of loops runs.
 */
#include "app/activities/FirstCharacterWriting.h"

#include "app/activities/ActivitySoundManager.h"
#include "app/utils/TweenerDestroyHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/vector/VectorRenderer.h"
#include "tween/Shortcuts.h"

namespace TB::QL::SVGCharacter {

void FirstCharacterWriting::DoStart(bool showAutoWrite, std::function<void()> callback) {
    CharacterWriting::DoStart(showAutoWrite, std::move(callback));
    // Added after the base stored it; a character already done has run its callback.
    auto finished = std::move(finishCallback);
    finishCallback = [this, finished = std::move(finished)] {
        ToggleHint(false);
        // Stopping the loop would leave the star showing wherever it had got to, so its object is
        // deactivated as well.
        if (hintStarSVG) hintStarSVG->gameObject()->SetActive(false);
        if (finished) finished();
    };
}

void FirstCharacterWriting::StartWriting() {
    Restart();
    WritingStroke* first = CurrentStroke();
    // With no stroke to draw, the character counts as done and is reported at once, without
    // starting the hint.
    if (!first) {
        SetIsDone(true);
        if (finishCallback) finishCallback();
        return;
    }
    ToggleHint(true);
    StartStrockDrawing(first);
}

void FirstCharacterWriting::ShowHintStar(bool show) { ToggleHint(show); }

void FirstCharacterWriting::ToggleHint(bool show) {
    if (CoMoveHintStar) StopCoroutine(CoMoveHintStar);
    if (coPlayHintVO) StopCoroutine(coPlayHintVO);
    CoMoveHintStar = {};
    coPlayHintVO = {};
    // Both handles are cleared by now, so hiding, or showing on an inactive object, leaves neither
    // loop running.
    if (!show || !gameObject()->activeInHierarchy()) return;
    CoMoveHintStar = StartCoroutine(StarLoop());
    coPlayHintVO = StartCoroutine(VoiceLoop());
}

engine::Routine FirstCharacterWriting::StarLoop() {
    while (true) {
        if (hintStarSVG && hintStarStartTransform && hintStarEndTransform) {
            // A local Ref is kept and tested again after the waits, since the star may be gone
            // when the loop resumes.
            engine::Ref<engine::vector::VectorRenderer> star = hintStarSVG;
            engine::GameObject* object = star->gameObject();
            object->SetActive(true);
            object->transform()->SetPosition(hintStarStartTransform->position());
            const auto getColour = [star] { return star ? star->color() : engine::Color::white(); };
            const auto setColour = [star](engine::Color c) {
                if (star) star->SetColor(c);
            };
            star->SetColor(engine::Color(1, 1, 1, 0));
            Utils::TweenerDestroyHelper::Record(object, tween::To(getColour, setColour, displayColor, 0.25f));
            co_await engine::WaitForSeconds(0.25f);
            if (star && hintStarEndTransform)
                Utils::TweenerDestroyHelper::Record(object, tween::Move(object->transform(), hintStarEndTransform->position(), 0.5f));
            co_await engine::WaitForSeconds(0.5f);
            if (star) {
                star->SetColor(engine::Color(1, 1, 1, 0.5f));
                Utils::TweenerDestroyHelper::Record(object, tween::To(getColour, setColour, hideColor, 0.25f));
            }
            // The fade-out plays inside this wait, so one round lasts 0.25 + 0.5 + 1.25 = 2 s.
            co_await engine::WaitForSeconds(StarPeriod - 0.75f);
        } else {
            co_await engine::WaitForSeconds(StarPeriod);
        }
    }
}

engine::Routine FirstCharacterWriting::VoiceLoop() {
    while (true) {
        if (!hintVO.empty()) Core::ActivitySoundManager::PlaySound(hintVO);
        co_await engine::WaitForSeconds(VoicePeriod);
    }
}

}  // namespace TB::QL::SVGCharacter
