/*
 * Gathers the buttons once, in Start, and looks through all of them again on each state event.
 */
#include "app/shell/UI/ActiveButtonGroup.h"

#include "app/shell/UI/ActiveButton.h"
#include "engine/core/GameObject.h"

namespace QL::BS::UI {

void ActiveButtonGroup::Start() {
    for (auto* button : GetComponentsInChildren<ActiveButton>(true)) {
        _buttons.emplace_back(button);
        button->OnActiveStateChange.Add(engine::Delegate<void(bool)>(this, [this](bool) { UpdateGroup(); }));
    }
    UpdateGroup();
}

void ActiveButtonGroup::OnDestroy() { _buttons.clear(); }

void ActiveButtonGroup::UpdateGroup() {
    bool anyShown = false;
    for (const auto& button : _buttons) {
        // The button's own flag is needed here: under a hidden group no button is active in the
        // hierarchy, so the group could never show again.
        if (button && button->gameObject()->activeSelf()) anyShown = true;
    }
    gameObject()->SetActive(anyShown);
}

}  // namespace QL::BS::UI
