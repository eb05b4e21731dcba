/*
 * Runs one tap question. Initialize points the listed objects at OnTouch, DoStart opens the
 * _interactable gate, and OnTouch drops taps while it is closed. A right tap closes the gate and
 * leads to DoFinish, directly or through the success hook's continuation; a wrong tap leaves the
 * question open, at most paused until the failure hook's continuation runs.
 */
#include "app/minigames/TapActivity.h"

#include <algorithm>

#include "engine/core/Ref.h"

namespace TB::QL::Minigame {

void TapActivity::Initialize() {
    for (const auto& object : TheChooseList) {
        if (object) object->Setup([this](TapObject* tapped) { OnTouch(tapped); });
    }
    tappedObjList.clear();
    SetInteractable(false);
}

void TapActivity::DoStart() { DoToggleEnable(true); }

void TapActivity::DoToggleEnable(bool enable) { SetInteractable(enable); }

void TapActivity::DoFinish() {
    Activity::DoFinish();
    tappedObjList.clear();
}

void TapActivity::SetInteractable(bool interactable) {
    // An unchanged state returns here, so the objects play their enable or disable chain once per
    // change; on a fresh activity the call from Initialize plays nothing.
    if (interactable == _interactable) return;
    _interactable = interactable;
    for (const auto& object : TheChooseList) {
        if (object) object->PlayInteractable(interactable);
    }
}

std::vector<TapObject*> TapActivity::GetWrongObjects() const {
    std::vector<TapObject*> wrong;
    for (const auto& object : TheChooseList) {
        if (object && object.get() != CorrectTap.get()) wrong.push_back(object.get());
    }
    return wrong;
}

void TapActivity::SetCorrectTapAt(int index) {
    if (index >= 0 && index < static_cast<int>(TheChooseList.size())) CorrectTap = TheChooseList[static_cast<size_t>(index)];
}

int TapActivity::IndexOf(const TapObject* object) const {
    for (size_t i = 0; i < TheChooseList.size(); ++i)
        if (TheChooseList[i].get() == object) return static_cast<int>(i);
    return -1;
}

void TapActivity::OnTouch(TapObject* tapped) {
    if (!_interactable) return;
    if (noRepeatClick && std::find(tappedObjList.begin(), tappedObjList.end(), tapped) != tappedObjList.end()) return;
    tappedObjList.push_back(tapped);
    if (tapped == CorrectTap.get()) {
        tapped->PlayCorrectTap();
        // Closed before the hook runs, so taps during a success animation are ignored.
        SetInteractable(false);
        if (_markCorrect) _markCorrect(_examCharacterId);
        if (OnSucc) {
            const engine::Ref<TapActivity> self(this);
            OnSucc(tapped, [self] {
                if (self) self->DoFinish();
            });
        } else {
            DoFinish();
        }
        return;
    }
    tapped->PlayWrongTap();
    if (_markWrong) _markWrong(_examCharacterId);
    if (!OnFail) return;
    // Pauses only when a hook is set, because nothing but the hook's continuation would open the
    // taps again.
    if (pauseGameWhenPlayFail && _interactable) SetInteractable(false);
    const engine::Ref<TapActivity> self(this);
    OnFail(tapped, [self] {
        if (self && self->pauseGameWhenPlayFail && !self->_interactable) self->SetInteractable(true);
    });
}

}  // namespace TB::QL::Minigame
