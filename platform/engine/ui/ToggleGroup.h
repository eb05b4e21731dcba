#pragma once

#include "engine/core/Fields.h"
#include <vector>

#include "engine/ui/UIBehaviour.h"

namespace engine::ui {

class Toggle;

// Radio buttons: at most one of its toggles is on (exactly one unless allowSwitchOff).
class ToggleGroup : public UIBehaviour {
public:
    bool allowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool value) { _allowSwitchOff = value; }

    // Turns every other toggle off (telling each, when notifying).
    void NotifyToggleOn(Toggle* toggle, bool notify = true);
    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool notify = true);
    // Without allowSwitchOff and with none on, turns the first one on.
    void EnsureValidState();

    ~ToggleGroup() override;

protected:
    void Start() override { EnsureValidState(); }
    void OnEnable() override { EnsureValidState(); }

private:
    bool _allowSwitchOff = false;
    std::vector<Toggle*> _toggles;

    ENGINE_FIELDS(_allowSwitchOff)
};

}  // namespace engine::ui
