#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace TB::Account::UI {

// The terms check box of the account screens: ticking it hides its "not ticked" hints (which
// the panels show when a continue is tapped without it); unticking leaves them hidden.
class TBAccountToggle : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> _uncheckedMarks;

    // Once: finds the toggle on its object and listens to it.
    virtual void Initialize();
    bool IsOn() const;
    // Notifies the toggle's listeners.
    void SetIsOn(bool on);
    bool IsVisible() const { return _isVisible; }
    void SetVisibilityOfToggle(bool visible);
    void ForceToggleUncheckedMarks(bool show);
    void AddOnValueChangedListener(std::function<void(bool)> listener);

private:
    engine::Ref<engine::ui::Toggle> _toggle;
    bool isInitialized = false;
    bool _isVisible = true;
};

// The switch of one outside account: one button that binds while the account is unbound and
// unbinds while it is bound (the toggle on), each look with its own object.
class TBAccountUIBindUnbindButtonsGroup : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Button> _btnBindAndUnbind;
    engine::Ref<engine::ui::Toggle> _toggle;
    engine::Ref<engine::GameObject> _bindStateObj;
    engine::Ref<engine::GameObject> _unBindStateObj;

    void AddOnClickListener(std::function<void()> action) { AddOnClickListener(action, action); }
    void AddOnClickListener(std::function<void()> onBind, std::function<void()> onUnbind);
    void ShowAbleToBindVisuals();
    void ShowAbleToUnbindVisuals();

protected:
    void Start() override;

private:
    void ShowBound(bool bound);

    std::function<void()> _onBindBtnClicked;
    std::function<void()> _onUnbindBtnClicked;
};

}  // namespace TB::Account::UI
