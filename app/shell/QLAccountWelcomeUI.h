#pragma once

#include "TBFramework/TBAccount/UI/TBAccountWelcomePageCustomButton.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"

namespace TB::Account::UI {
class TBAccountUIPanelWelcome;
}

namespace TB::Account::Example {

enum class QLAccountWelcomeUIType { Normal = 0, Teach = 1, Skip = 2 };

// The app's welcome UI inside the account welcome panel: the normal layout, or the teach layout
// with its two pages, or (Skip, once) the normal layout with the login pressed at once. When it
// first shows it lays itself out, has the panel set up its custom buttons, hides those the login
// type does not use and takes the back key (the teach layout's second page goes back to the first;
// otherwise skip). One per orientation in the template; the one for the screen is active.
class QLAccountWelcomeUI : public engine::Behaviour {
public:
    static constexpr const char* TemplatePath = "TBAccount/QLAccountWelcomeUI";
    static constexpr const char* LayoutPath = "TBAccount/Layouts/QLAccountWelcomeUI";
    static constexpr int BackListenerPriority = 102;

    engine::Ref<engine::GameObject> _teachRoot, _normalRoot, _teachRootFistPage, _teachRootSecondPage, _firstPageLoginButton;

    // The layout the next welcome UI shows (class-wide; Skip falls back to Normal after one use).
    static void SetupWelcomeUIType(QLAccountWelcomeUIType type);
    static QLAccountWelcomeUIType CurrentWelcomeUIType();
    // The template: the layout file with its custom buttons put on.
    static void RegisterTemplate();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnBack();
    TB::Account::UI::TBAccountUIPanelWelcome* Panel() const;
    // The first active custom button of the kind below `root`.
    template <class T>
    T* FirstActive(engine::GameObject* root) const;

    engine::Delegate<void()> _backListener;
};

class QLAccountWelcomeUILoginButton : public TBAccountWelcomePageCustomLoginSignUpButton {};
class QLAccountWelcomeUISkipButton : public TBAccountWelcomePageCustomSkipButton {};

}  // namespace TB::Account::Example
