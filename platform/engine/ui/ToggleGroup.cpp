/*
 * Switches registered toggles so that one coming on puts the rest out. A toggle registers itself
 * and calls NotifyToggleOn, which goes through the other toggles' own setters; those ask here
 * whether a last toggle may go off.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine::ui {

ToggleGroup::~ToggleGroup() {
    // Toggles may outlive the group, and their destructors would call it through this reference.
    for (Toggle* toggle : _toggles) toggle->_group.reset();
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (toggle && std::find(_toggles.begin(), _toggles.end(), toggle) == _toggles.end()) _toggles.push_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) { std::erase(_toggles, toggle); }

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    // Walks a copy: listeners may register or unregister toggles meanwhile.
    const auto toggles = _toggles;
    for (Toggle* other : toggles) {
        if (other == toggle) continue;
        if (notify) {
            other->SetIsOn(false);
        } else {
            other->SetIsOnWithoutNotify(false);
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(_toggles.begin(), _toggles.end(), [](const Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* toggle : _toggles)
        if (toggle->isOn()) on.push_back(toggle);
    return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (Toggle* toggle : _toggles)
        if (toggle->isOn()) return toggle;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool allowed = _allowSwitchOff;
    // Otherwise Set would put the last toggle back on.
    _allowSwitchOff = true;
    const auto toggles = _toggles;
    for (Toggle* toggle : toggles) {
        if (notify) {
            toggle->SetIsOn(false);
        } else {
            toggle->SetIsOnWithoutNotify(false);
        }
    }
    _allowSwitchOff = allowed;
}

void ToggleGroup::EnsureValidState() {
    if (!_allowSwitchOff && !AnyTogglesOn() && !_toggles.empty()) {
        _toggles.front()->SetIsOn(true);
        // Set skips the group while it is inactive, so the others are put out here.
        NotifyToggleOn(_toggles.front());
    }
}

}  // namespace engine::ui
