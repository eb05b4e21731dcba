/*
 * Funnels taps from an object's own checker and its listed child checkers into one callback, and
 * plays an event and a chain for each outcome. Setup must come first, as OnTap drops a tap while
 * no callback is set. Enabling or disabling the component switches the same checkers.
 */
#include "app/minigames/TapObject.h"

#include <utility>

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"

namespace TB::QL::Minigame {

namespace {

void Play(Core::FinishListener* chain) {
    if (chain) chain->StartInteract({});
}

}  // namespace

Core::TapChecker* TapObject::OwnTapChecker() {
    // A found checker is kept; a miss is not, so the next call searches again.
    if (!_tapChecker) {
        _tapChecker = gameObject()->GetComponent<Core::TapChecker>();
        if (!_tapChecker) _tapChecker = gameObject()->GetComponentInChildren<Core::TapChecker>(true);
    }
    return _tapChecker.get();
}

void TapObject::Setup(TapCallback callback) {
    const auto handler = engine::Bind(this, &TapObject::OnTap);
    if (Core::TapChecker* own = OwnTapChecker()) {
        // Removing before adding keeps one subscription per checker when Setup runs again or a
        // child entry is also the own checker; otherwise one tap would arrive twice.
        own->OnTap.Remove(handler);
        own->OnTap.Add(handler);
    }
    for (const auto& child : childTapChecker) {
        if (!child) continue;
        child->OnTap.Remove(handler);
        child->OnTap.Add(handler);
    }
    onTapCallback = std::move(callback);
    for (Core::FinishListener* chain : {OnCorrectBehaviour.get(), OnWrongBehaviour.get(), OnDisableBehaviour.get(),
                                        OnEnableBehaviour.get()}) {
        if (chain) chain->DoInitialize();
    }
}

void TapObject::OnTap(const Core::TapInfo&) {
    if (enabled() && onTapCallback) onTapCallback(this);
}

void TapObject::PlayCorrectTap() {
    OnCorrectEvent.Invoke();
    Play(OnCorrectBehaviour.get());
}

void TapObject::PlayWrongTap() {
    OnWrongEvent.Invoke();
    Play(OnWrongBehaviour.get());
}

void TapObject::PlayInteractable(bool interactable) {
    if (interactable) {
        OnEnableEvent.Invoke();
        Play(OnEnableBehaviour.get());
    } else {
        OnDisableEvent.Invoke();
        Play(OnDisableBehaviour.get());
    }
}

void TapObject::ToggleCheckers(bool enable) {
    if (Core::TapChecker* own = OwnTapChecker()) own->ToggleEnable(enable);
    for (const auto& child : childTapChecker) {
        if (child) child->ToggleEnable(enable);
    }
}

void TapObject::OnEnable() { ToggleCheckers(true); }
void TapObject::OnDisable() { ToggleCheckers(false); }

}  // namespace TB::QL::Minigame
