#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace TB::Account {

// A button of a custom welcome page, told apart by its class; pressing it raises
// OnCustomButtonLogicTriggered. It must sit on an object with an engine button.
class TBAccountWelcomePageCustomButton : public engine::Behaviour {
public:
    engine::Event<> OnCustomButtonLogicTriggered;

    bool ShouldBeVisible() const { return _shouldBeVisible; }
    // Finds the button and routes its taps to ButtonPressed (once, however often it is called);
    // without one it logs and stays invisible.
    virtual void Initialize();
    void SendOnCustomButtonLogicTriggered() { OnCustomButtonLogicTriggered.Invoke(); }

protected:
    virtual const char* ClassName() const = 0;
    virtual void ButtonPressed() = 0;

private:
    engine::Ref<engine::ui::Button> _button;
    bool _shouldBeVisible = false;
};

// One kind per welcome action.

class TBAccountWelcomePageCustomHuaweiButton : public TBAccountWelcomePageCustomButton {
protected:
    const char* ClassName() const override { return "TBAccountWelcomePageCustomHuaweiButton"; }
    void ButtonPressed() override { SendOnCustomButtonLogicTriggered(); }
};

class TBAccountWelcomePageCustomLoginButton : public TBAccountWelcomePageCustomButton {
protected:
    const char* ClassName() const override { return "TBAccountWelcomePageCustomLoginButton"; }
    void ButtonPressed() override { SendOnCustomButtonLogicTriggered(); }
};

class TBAccountWelcomePageCustomLoginSignUpButton : public TBAccountWelcomePageCustomButton {
protected:
    const char* ClassName() const override { return "TBAccountWelcomePageCustomLoginSignUpButton"; }
    void ButtonPressed() override { SendOnCustomButtonLogicTriggered(); }
};

class TBAccountWelcomePageCustomSignUpButton : public TBAccountWelcomePageCustomButton {
protected:
    const char* ClassName() const override { return "TBAccountWelcomePageCustomSignUpButton"; }
    void ButtonPressed() override { SendOnCustomButtonLogicTriggered(); }
};

class TBAccountWelcomePageCustomSkipButton : public TBAccountWelcomePageCustomButton {
protected:
    const char* ClassName() const override { return "TBAccountWelcomePageCustomSkipButton"; }
    void ButtonPressed() override { SendOnCustomButtonLogicTriggered(); }
};

class TBAccountWelcomePageCustomXiaomiButton : public TBAccountWelcomePageCustomButton {
protected:
    const char* ClassName() const override { return "TBAccountWelcomePageCustomXiaomiButton"; }
    void ButtonPressed() override { SendOnCustomButtonLogicTriggered(); }
};

}  // namespace TB::Account
