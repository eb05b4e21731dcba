/*
 * Wraps two toggle-based controls of the account screens. The check box listens to its own toggle
 * and hides its hint marks when it goes on. The bind button keeps a single click listener and lets
 * the toggle's state at the time of the tap choose between two stored actions, so ShowBound sets
 * the look and the next action together.
 */
#include "TBFramework/TBAccount/UI/TBAccountToggle.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace TB::Account::UI {

void TBAccountToggle::Initialize() {
    if (isInitialized) return;
    // Set before the lookup: an object without a toggle is not searched again, and a repeated call
    // cannot add the listener twice.
    isInitialized = true;
    _toggle = GetComponent<engine::ui::Toggle>();
    if (!_toggle) return;
    _toggle->onValueChanged().AddListener(engine::ui::UIEvent<bool>::Handler(this, [this](bool on) {
        if (on) ForceToggleUncheckedMarks(false);
    }));
}

bool TBAccountToggle::IsOn() const { return _toggle && _toggle->isOn(); }

void TBAccountToggle::SetIsOn(bool on) {
    if (_toggle) _toggle->SetIsOn(on);
}

void TBAccountToggle::SetVisibilityOfToggle(bool visible) {
    _isVisible = visible;
    gameObject()->SetActive(visible);
}

void TBAccountToggle::ForceToggleUncheckedMarks(bool show) {
    for (const auto& mark : _uncheckedMarks)
        if (mark) mark->SetActive(show);
}

// Needs Initialize to have found the toggle; before that the listener is dropped without a word.
void TBAccountToggle::AddOnValueChangedListener(std::function<void(bool)> listener) {
    if (_toggle && listener) _toggle->onValueChanged().AddListener(engine::ui::UIEvent<bool>::Handler(this, std::move(listener)));
}

void TBAccountUIBindUnbindButtonsGroup::Start() {
    if (!_btnBindAndUnbind) return;
    _btnBindAndUnbind->onClick().AddListener(engine::ui::UIEvent<>::Handler(this, [this] {
        // Without a toggle the account counts as unbound, so the bind action runs.
        const bool bound = _toggle && _toggle->isOn();
        if (const auto& action = bound ? _onUnbindBtnClicked : _onBindBtnClicked) action();
    }));
}

// Replaces both actions instead of adding to them. It may be called before or after Start, as the
// click listener looks the actions up at each tap.
void TBAccountUIBindUnbindButtonsGroup::AddOnClickListener(std::function<void()> onBind, std::function<void()> onUnbind) {
    _onBindBtnClicked = std::move(onBind);
    _onUnbindBtnClicked = std::move(onUnbind);
}

void TBAccountUIBindUnbindButtonsGroup::ShowAbleToBindVisuals() { ShowBound(false); }
void TBAccountUIBindUnbindButtonsGroup::ShowAbleToUnbindVisuals() { ShowBound(true); }

void TBAccountUIBindUnbindButtonsGroup::ShowBound(bool bound) {
    if (_bindStateObj) _bindStateObj->SetActive(bound);
    if (_unBindStateObj) _unBindStateObj->SetActive(!bound);
    if (_toggle) _toggle->SetIsOn(bound);
}

}  // namespace TB::Account::UI
