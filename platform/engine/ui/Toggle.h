#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIEvent.h"
#include "engine/text/EnumNames.h"

namespace engine::ui {

// An on/off switch: a tap flips it (while interactable), its graphic (a checkmark) shows when
// on, and onValueChanged tells the new state. In a group, turning one on turns the others off,
// and the last one on cannot be turned off unless the group allows it.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    enum class ToggleTransition { None = 0, Fade = 1 };

    bool isOn() const { return _isOn; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    ToggleGroup* group() const { return _group.get(); }
    void SetGroup(ToggleGroup* group);
    Graphic* graphic() const { return _graphic.get(); }
    void SetGraphic(Graphic* graphic);
    ToggleTransition toggleTransition() const { return _toggleTransition; }
    void SetToggleTransition(ToggleTransition transition) { _toggleTransition = transition; }
    UIEvent<bool>& onValueChanged() { return _onValueChanged; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

    ~Toggle() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;

    void Set(bool value, bool notify);
    void InternalToggle();
    void PlayEffect(bool instant);

    bool _isOn = false;
    Ref<ToggleGroup> _group;
    Ref<Graphic> _graphic;
    ToggleTransition _toggleTransition = ToggleTransition::Fade;
    UIEvent<bool> _onValueChanged;

    ENGINE_DERIVED_FIELDS(Selectable, _isOn, _group, _graphic, _toggleTransition)
};

ENGINE_ENUM_NAMES(Toggle::ToggleTransition, None, Fade)

}  // namespace engine::ui
