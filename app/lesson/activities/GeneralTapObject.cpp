/*
 * Counts the taps that reach a target's checkers and hands the target to the handler given to
 * Setup once tapCount is reached. Setup has to come first, as it fills tapCheckerList, on which
 * enabling and the tap markers work; a tap counts only after ToggleTapCount(true). Judging is left
 * to the handler, which can then ask for the reaction or the puff. _disabledForever overrides the
 * enable and hint switches, and both lasting hints remember that they are on, so repeated calls
 * change nothing.
 */
#include "app/lesson/activities/GeneralTapObject.h"

#include "app/core/QLLogger.h"
#include "app/lesson/LessonAnimal.h"
#include "app/lesson/LessonUtils.h"
#include "app/shell/HintHelper.h"
#include "app/utils/InteractTweener.h"
#include "app/utils/TweenerDestroyHelper.h"
#include "engine/diagnostics/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Lesson {

namespace {
constexpr int TapHintSortingOrder = 99;
}

LessonAnimal* GeneralTapObject::HintMascot() const {
    return hintVisual ? hintVisual->gameObject()->GetComponentInChildren<LessonAnimal>(true) : nullptr;
}

// May be called again: the handler, the recorded transform of hintVisual and the DoInitialize
// calls are renewed, while the checkers are gathered and bound only the first time, so that one
// tap is not delivered twice. Earlier taps stay counted until ResetTaps.
void GeneralTapObject::Setup(TapHandler onTap) {
    OnTap = std::move(onTap);
    if (hintVisual) hintVisualOriginalInfo = Utils::TransformInfo(hintVisual.get(), engine::Space::Self);
    if (!_listenersSet) {
        _listenersSet = true;
        _isTriggered = false;
        if (!tapChecker) tapChecker = gameObject()->GetComponentInChildren<Core::TapChecker>(true);
        tapCheckerList.clear();
        if (tapChecker) tapCheckerList.push_back(tapChecker);
        for (const auto& checker : additionalCheckers)
            if (checker) tapCheckerList.push_back(checker);
        if (tapCheckerList.empty()) {
            engine::Debug::LogError("GeneralTapObject: there is no TapChecker assigned to " + gameObject()->name() + ".");
        }
        for (const auto& checker : tapCheckerList) {
            checker->OnTap.Add(engine::Bind(this, &GeneralTapObject::HandleOnTap));
            checker->Setup();
        }
    }
    DoInitialize();
    if (onCorrectBehaviour) onCorrectBehaviour->DoInitialize();
    if (onWrongBehaviour) onWrongBehaviour->DoInitialize();
}

// With tapCount 2 the first tap only runs DoEachTapBehaviour and the second also calls OnTap. The
// count goes on after that, so a third tap calls OnTap again unless taps have been switched off.
// DoEachTapBehaviour runs before the increment and sees 0 in CurrentCount on the first tap.
void GeneralTapObject::HandleOnTap(const Core::TapInfo& /*info*/) {
    if (!checkTapCount) return;
    DoEachTapBehaviour();
    ++currentCount;
    if (currentCount >= tapCount && OnTap) OnTap(this);
}

void GeneralTapObject::DoMyInteractLogic() {
    _isTriggered = true;
    DoMyInteractFinish();
}

void GeneralTapObject::ToggleEnable(bool on) {
    if (_disabledForever) on = false;
    for (const auto& checker : tapCheckerList)
        if (checker) checker->ToggleEnable(on);
}

void GeneralTapObject::ToggleHint(bool on) {
    if (!hintVisual) return;
    if (on && !_disabledForever && currentCount < tapCount && !inHint) {
        if (auto* mascot = HintMascot()) {
            mascot->ToggleBasicHint(true);
        } else {
            // Read before the breathing starts; the inHint test keeps a second call from storing a
            // scale that is already in motion.
            hintVisualOriginalScale = hintVisual->localScale();
            Utils::InteractTweener::Breathing(hintVisual.get(), true, breathHintScaleFactor(), 1.0f);
        }
        inHint = true;
    } else if (!on && inHint) {
        if (auto* mascot = HintMascot()) {
            mascot->ToggleBasicHint(false);
        } else {
            Utils::TweenerDestroyHelper::KillTween(hintVisual->gameObject(), true);
            hintVisual->SetLocalScale(hintVisualOriginalScale);
        }
        inHint = false;
    }
}

void GeneralTapObject::ToggleUIHint(bool on) {
    if (on && !_disabledForever && !_isTriggered && uiHintIDList.empty()) {
        for (const auto& checker : tapCheckerList) {
            if (!checker) continue;
            int id = -1;
            if (Core::HintHelper::ShowTapHintAt(checker->transform()->position(), id, TapHintSortingOrder))
                uiHintIDList.push_back(id);
        }
    } else if (!on || _disabledForever) {
        // Markers go back from the last: stopping one may renumber those after it.
        for (auto it = uiHintIDList.rbegin(); it != uiHintIDList.rend(); ++it) Core::HintHelper::StopTapHint(*it);
        uiHintIDList.clear();
    }
}

void GeneralTapObject::ShowBounce(float delay) {
    if (!hintVisual) return;
    if (auto* mascot = HintMascot()) {
        mascot->ShowInteractHint();
    } else if (!_disabledForever) {
        Utils::InteractTweener::Jump(hintVisual.get(), delay, 0.3f);
    }
}

void GeneralTapObject::PlayCorrectOrWrongBehaviour(std::function<void()> callback) {
    auto* behaviour = correct ? onCorrectBehaviour.get() : onWrongBehaviour.get();
    // A missing reaction counts as finished at once, so a caller that waits for callback still
    // goes on.
    if (!behaviour) {
        if (callback) callback();
        return;
    }
    behaviour->StartInteract([callback = std::move(callback)](Core::FinishListener*) {
        if (callback) callback();
    });
}

void GeneralTapObject::PlayPuffEffect() {
    if (gameObject()->activeInHierarchy()) {
        if (auto* utils = LessonUtils::Instance()) {
            utils->PlaySmokeEffectAt(transform()->position() + engine::Vector3(0, 0, -1), 0.3f);
        }
    }
    if (!hintVisual) return;
    engine::Ref<engine::Transform> visual = hintVisual;
    Utils::InteractTweener::Shake(visual.get(), [visual] {
        // The object may be gone by the time this runs, so the captured reference is tested again
        // before the shrink.
        if (!visual) return;
        Utils::TweenerDestroyHelper::Record(
            visual->gameObject(), tween::Scale(visual.get(), engine::Vector3::zero(), 0.7f).SetEase(tween::Ease::InBack));
    });
}

void GeneralTapObject::ResetHintVisual() {
    if (hintVisual) hintVisualOriginalInfo.SetInfo(hintVisual.get());
}

void GeneralTapObject::DisableForever() {
    _disabledForever = true;
    // Before Setup there is nothing bound or shown to switch off; the flag alone makes a later
    // ToggleEnable(true) act as false.
    if (!_listenersSet) return;
    ToggleEnable(false);
    ToggleHint(false);
    ToggleUIHint(false);
}

void GeneralTapObject::OnDestroy() {
    // The markers are known to HintHelper by the ids kept in this object, so they are given back
    // before the ids are lost.
    ToggleUIHint(false);
    Core::InteractBehaviourTrigger::OnDestroy();
}

}  // namespace TB::QL::Lesson
