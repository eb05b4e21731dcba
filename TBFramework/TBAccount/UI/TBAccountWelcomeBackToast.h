#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace TB::Account::UI {

class TBAccountWelcomeBackToastUI;

// Greets a signed-in user by the current child's name with a banner that slides in from above,
// rests and slides out again (3.6 s), surviving scene loads. One toast at a time: a second ask
// while one shows is ignored. Main thread only.
class TBAccountWelcomeBackToast {
public:
    static constexpr const char* _welcomeBackToastPath = "WelcomeBackToast/TBAccountWelcomeBackToastUI";
    static constexpr const char* KidNameId = "[Name]";

    static TBAccountWelcomeBackToast& Instance();
    void TryShowToast();
    bool IsShowing() const;
    // The greeting for a child's name: the localized "Welcome Back, [Name]" with the name in
    // place of each placeholder of the template (a name holding "[Name]" is inserted once).
    static std::string Greeting(const std::string& kidName);

private:
    engine::Ref<TBAccountWelcomeBackToastUI> _welcomeBackToastUI;
};

class TBAccountWelcomeBackToastUIAnimation : public engine::Behaviour {
public:
    static constexpr float HideDelay = 1.2f;
    engine::Event<> OnToastAnimationDone;

    float _transitionDuration = 1.2f;
    engine::Vector2 _startPosition{0.0f, 90.0f};
    engine::Vector2 _targetPosition{0.0f, -125.0f};
    engine::Ref<engine::RectTransform> _animationTargetRectTransform;

    void Show();

private:
    engine::Routine Play();
};

class TBAccountWelcomeBackToastUI : public engine::Behaviour {
public:
    engine::Event<> OnToastAnimationDone;

    engine::Ref<TBAccountWelcomeBackToastUIAnimation> _uiAnimation;
    engine::Ref<engine::ui::Image> _avatarImage;
    engine::Ref<engine::ui::Text> _welcomeBackText;

    void Show(const std::string& greeting);
};

}  // namespace TB::Account::UI
