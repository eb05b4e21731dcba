/*
 * Builds a login button's label each time the component is enabled, putting the localised provider
 * name into the localised login sentence.
 */
#include "TBFramework/TBAccount/UI/TBAccountLocalizedTexts.h"

#include "TBFramework/TBAccount/Core/TBAccountLogger.h"
#include "TBFramework/TBAccount/Core/TBAccountMessages.h"

void TBAccountThirdPartyLoginButtonLocalization::OnEnable() {
    using TB::Account::Core::TBAccountMessages;
    if (_platformLocalizationName.empty()) {
        TB::Account::Core::TBAccountLogger::LogError(ClassName, "Please set PlatformLocalizationName");
        return;
    }
    std::string text = TBAccountMessages::GetLocalizedMessage(TBAccountMessages::PlatformLogIn);
    const std::string name = TBAccountMessages::GetLocalizedMessage(_platformLocalizationName);
    const std::string key = PlatformKey;
    // Only the first placeholder is replaced, wherever the translation puts it; a translation
    // without one is shown unchanged.
    if (const auto at = text.find(key); at != std::string::npos) text.replace(at, key.size(), name);
    if (_loginButtonText) _loginButtonText->SetText(text);
}
