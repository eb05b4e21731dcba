#pragma once

#include <string>

#include "TBFramework/TBBase/Language/TBBaseLanguageTextSnippet.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace TB::Account {

// A UI text localised from the account module's texts ("TBAccount"): the key is the text written in the label.
class TBBaseLanguageTextSnippetAccount : public Base::TBBaseLanguageTextSnippet {
protected:
    std::string GetModuleKey() const override { return "TBAccount"; }
};

}  // namespace TB::Account

// The label of an outside provider's login button: "[Platform] log in" with the provider's name,
// both localised, each time the button is shown.
class TBAccountThirdPartyLoginButtonLocalization : public engine::Behaviour {
public:
    static constexpr const char* ClassName = "TBAccountThirdPartyLoginButtonLocalization";
    static constexpr const char* PlatformKey = "[Platform]";

    std::string _platformLocalizationName;
    engine::Ref<engine::ui::Text> _loginButtonText;

protected:
    void OnEnable() override;
};
