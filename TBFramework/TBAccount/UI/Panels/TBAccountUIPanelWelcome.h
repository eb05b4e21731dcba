#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TBFramework/TBAccount/UI/TBAccountUIPanel.h"
#include "TBFramework/TBAccount/UI/TBAccountWelcomePageCustomButton.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/text/Json.h"
#include "engine/ui/Text.h"

namespace TB::Account::UI {

class TBAccountPanelView;
class TBAccountWelcomeUIButtons;

// Which welcome UI the welcome panel places in itself: the text resource
// "TBAccount/TBAccountWelcomeUIConfig" (JSON), naming the welcome UI's template and the skip
// button's pressed colours (RGBA, 0 to 255).
struct TBAccountWelcomeUIConfig {
    static constexpr const char* FileName = "TBAccountWelcomeUIConfig";
    static constexpr const char* DefaultFileName = "TBAccountWelcomeUIConfig";
    static constexpr const char* _configPath = "TBAccount/";

    std::string WelcomeUIPrefab;
    std::vector<int> btnSkipDefaultColor{255, 255, 255, 255};
    std::vector<int> btnSkipPressedColor{255, 255, 255, 255};
    bool isConfigured = false;

    // None (logged) when the resource is missing or unreadable.
    static std::optional<TBAccountWelcomeUIConfig> LoadConfigSetup();
};
ENGINE_JSON_RECORD(TBAccountWelcomeUIConfig, WelcomeUIPrefab, btnSkipDefaultColor, btnSkipPressedColor)

// The first screen of a sign-in flow. It has no layout of its own: it places the configured
// welcome UI inside itself and drives the custom buttons found in it, configured for the flow's
// login type (e-mail: login and sign-up; any other: login-sign-up, and the Huawei and Xiaomi
// buttons for the providers given) with skip always. The login type and providers are kept
// whenever they are given, so the welcome UI's later set-up shows the buttons of the stored login
// type. Main thread only.
class TBAccountUIPanelWelcome : public TBAccountUIPanel {
public:
    static constexpr const char* ClassName = "TBAccountUIPanelWelcome";
    static constexpr const char* className = "TBAccountUIPanelWelcome";

    engine::Event<> OnInitialized;
    engine::Event<> OnCustomButtonSetup;

    engine::Ref<TBAccountWelcomePageCustomSkipButton> CustomSkipButton;
    engine::Ref<TBAccountWelcomePageCustomLoginButton> CustomLoginButton;
    engine::Ref<TBAccountWelcomePageCustomSignUpButton> CustomSignUpButton;
    engine::Ref<TBAccountWelcomePageCustomLoginSignUpButton> CustomLoginSignUpButton;
    engine::Ref<TBAccountWelcomePageCustomHuaweiButton> CustomHuaweiButton;
    engine::Ref<TBAccountWelcomePageCustomXiaomiButton> CustomXiaomiButton;

    bool IsInitialized() const { return _isInitialized; }
    const std::vector<engine::Ref<TBAccountWelcomePageCustomButton>>& CustomAccountButtons() const { return _customAccountButtons; }
    engine::GameObject* WelcomeUIObject() const { return _welcomeUIObject.get(); }
    int LoginType() const { return _loginType; }
    // The welcome UI's default buttons, or none (a welcome UI with custom buttons).
    TBAccountWelcomeUIButtons* AccountWelcomeUiButtons() const;

    void ConfigureForLoginType(int loginType, const std::vector<std::string>& supportedThirdPartyLoginProviders);
    // Collects the custom buttons again (active ones only), configures them with the kept login
    // type and providers, then raises OnCustomButtonSetup. The welcome UI calls it once it is laid out.
    void SetupCustomButtons();
    template <class T>
    T* GetCustomButton() const {
        for (const auto& button : _customAccountButtons)
            if (auto* found = dynamic_cast<T*>(button.get())) return found;
        return nullptr;
    }

protected:
    void Initialize() override;
    void OnDestroy() override;

private:
    void CollectCustomButtons();
    void ConfigureCustomButtons();
    template <class T>
    T* TakeAndInitialize(const char* kind);

    std::optional<TBAccountWelcomeUIConfig> _welcomeUiConfig;
    engine::Ref<engine::GameObject> _welcomeUIObject;
    std::vector<engine::Ref<TBAccountWelcomePageCustomButton>> _customAccountButtons;
    bool _defaultButtonsInitialized = false;
    int _loginType = 0;
    std::vector<std::string> _supportedThirdPartyLoginProviders;
    bool _isInitialized = false;
};

std::shared_ptr<TBAccountPanelView> MakeWelcomeView();
void RegisterWelcomeTemplate();

}  // namespace TB::Account::UI

namespace TB::Account::UI {

// A holding panel that shows one line of information, faded in.
class TBAccountUIPanelStarter : public TBAccountUIPanel {
public:
    static constexpr const char* ClassName = "TBAccountUIPanelStarter";

    engine::Ref<engine::ui::Text> _informationText;
    float informationTextFadeDuration = 1.0f;

    // The text goes transparent at once, takes the message, then fades in over
    // informationTextFadeDuration seconds of game time.
    void SetInformationText(const std::string& message);

private:
    engine::Routine FadeIn();
};

// Shows or hides its own object as a toggle it is bound to says.
class TBAccountUIToggleListener : public engine::Behaviour {
public:
    void OnValueChange(bool on) { gameObject()->SetActive(on); }
};

}  // namespace TB::Account::UI
