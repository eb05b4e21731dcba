#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace TB::Account::UI {

// The account entry of the parents' center: "Account" while a user is logged in, else
// "Sign Up | Log In" with a badge; it follows the account module's login news while it lives.
class TBAccountMyCenterButton : public engine::Behaviour {
public:
    static constexpr const char* ClassName = "TBAccountMyCenterButton";

    engine::Ref<engine::ui::Text> _buttonText;
    engine::Ref<engine::GameObject> _exclamation;

    void Initialize();

protected:
    void OnDestroy() override;

private:
    void ShowLoggedIn(bool loggedIn);

    bool _subscribed = false;

    ENGINE_FIELDS(_buttonText, _exclamation)
};

}  // namespace TB::Account::UI
