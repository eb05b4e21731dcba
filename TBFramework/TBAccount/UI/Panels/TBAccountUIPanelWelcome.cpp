/*
 * Places the configured welcome UI inside the welcome panel, connects its buttons to the sign-in
 * step's actions, and fades in the starter panel's text. Initialize reads the config, instantiates
 * the named template and gathers its active custom buttons. ConfigureForLoginType stores the login
 * type and providers, then sets up default and custom buttons from them. WelcomeView turns the
 * step's texts into that call and afterwards hooks its kept delegates onto the buttons found.
 * SetupCustomButtons can run later and find other buttons, so it configures them from the stored
 * values and raises an event on which the view hooks again.
 */
#include "TBFramework/TBAccount/UI/Panels/TBAccountUIPanelWelcome.h"
#include "TBFramework/TBAccount/UI/Panels/TBAccountWelcomeUIButtons.h"

#include <algorithm>
#include <functional>

#include "TBFramework/TBAccount/Core/Data/TBAccountDataManager.h"
#include "TBFramework/TBAccount/Core/TBAccountLogger.h"
#include "TBFramework/TBAccount/TBAccount.h"
#include "TBFramework/TBAccount/UI/Panels/TBAccountPanelViews.h"
#include "TBFramework/TBAccount/UI/TBAccountUIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/diagnostics/Debug.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIBuilder.h"

namespace TB::Account::UI {

// A missing resource gives none without a log line here, while unreadable JSON is logged with the
// parser's message. Initialize treats none and a config without a template name alike.
std::optional<TBAccountWelcomeUIConfig> TBAccountWelcomeUIConfig::LoadConfigSetup() {
    const std::string path = std::string(_configPath) + FileName;
    std::string error;
    auto asset = engine::Resources::LoadText(path, &error);
    if (!asset) return std::nullopt;
    TBAccountWelcomeUIConfig config;
    if (!engine::Json::FromJson(asset->text(), config, &error)) {
        Core::TBAccountLogger::LogError(TBAccountUIPanelWelcome::className, "The welcome UI configuration " + path + " cannot be read: " + error);
        return std::nullopt;
    }
    // Derived from the template name after parsing, since the flag is not among the JSON record's
    // fields.
    config.isConfigured = !config.WelcomeUIPrefab.empty();
    engine::Debug::Log(std::string(config.isConfigured ? "TBAccount Custom WelcomeUI Config Load: " : "TBAccount Default WelcomeUI Config Load: ") +
                       _configPath + FileName);
    return config;
}

// Every outcome ends with the panel marked initialised and OnInitialized raised, even when no
// welcome UI could be placed. A listener must therefore check WelcomeUIObject rather than take the
// event as proof that there is one. An object that is already placed is kept, not instantiated
// twice.
void TBAccountUIPanelWelcome::Initialize() {
    TBAccountUIPanel::Initialize();
    _welcomeUiConfig = TBAccountWelcomeUIConfig::LoadConfigSetup();
    if (!_welcomeUiConfig || !_welcomeUiConfig->isConfigured) {
        Core::TBAccountLogger::LogError(className, "No welcome UI is configured (TBAccount/TBAccountWelcomeUIConfig)");
    } else if (!_welcomeUIObject) {
        const engine::Prefab* prefab = engine::Resources::LoadPrefab(_welcomeUiConfig->WelcomeUIPrefab);
        engine::GameObject* made = prefab ? prefab->Instantiate(transform()) : nullptr;
        if (!made) {
            Core::TBAccountLogger::LogError(className, "No welcome UI template at " + _welcomeUiConfig->WelcomeUIPrefab);
        } else {
            _welcomeUIObject = made;
            auto* account = TBAccount::Instance();
            auto* camera = account && account->UIManager() ? account->UIManager()->UICamera() : nullptr;
            // Inactive canvases are included, so one that is switched on later already has its
            // camera and layer.
            for (auto* canvas : made->GetComponentsInChildren<engine::ui::Canvas>(true)) {
                canvas->SetWorldCamera(camera);
                // On the layer the account camera sees: it draws its panels only.
                canvas->gameObject()->SetLayer(engine::ui::UIBuilder::OverlayLayer);
                // One unit inside the far clip plane, so the canvas lies as far back as it can
                // while still being drawn: a far plane of 100 gives a distance of 99.
                if (camera) canvas->SetPlaneDistance(camera->farClipPlane() - 1.0f);
            }
            CollectCustomButtons();
            made->SetActive(true);
        }
    }
    // Set before the event, so a handler that asks IsInitialized gets true.
    _isInitialized = true;
    OnInitialized.Invoke();
}

void TBAccountUIPanelWelcome::OnDestroy() {
    if (auto* ui = _welcomeUIObject.get()) engine::Destroy(ui);
    TBAccountUIPanel::OnDestroy();
}

// Clears first, so collecting again replaces the list instead of adding the same buttons twice.
// Inactive buttons are left out, which is why the result can differ between calls.
void TBAccountUIPanelWelcome::CollectCustomButtons() {
    _customAccountButtons.clear();
    if (auto* ui = _welcomeUIObject.get())
        for (auto* button : ui->GetComponentsInChildren<TBAccountWelcomePageCustomButton>(false)) _customAccountButtons.emplace_back(button);
}

// Searched anew at each call, inactive objects included; null until a welcome UI has been placed.
TBAccountWelcomeUIButtons* TBAccountUIPanelWelcome::AccountWelcomeUiButtons() const {
    auto* ui = _welcomeUIObject.get();
    return ui ? ui->GetComponentInChildren<TBAccountWelcomeUIButtons>(true) : nullptr;
}

// Can be called repeatedly. The default buttons are initialised on the first call that finds them
// and configured on each one. Custom buttons are configured here only if some were collected, and
// without raising OnCustomButtonSetup, so a caller that listens to the buttons has to hook them
// itself afterwards.
void TBAccountUIPanelWelcome::ConfigureForLoginType(int loginType, const std::vector<std::string>& supportedThirdPartyLoginProviders) {
    // Kept even before any button is collected: the welcome UI's own set-up comes later.
    _loginType = loginType;
    _supportedThirdPartyLoginProviders = supportedThirdPartyLoginProviders;
    if (auto* defaults = AccountWelcomeUiButtons()) {
        if (!_defaultButtonsInitialized) {
            _defaultButtonsInitialized = true;
            // Maps 0 to 255 onto 0 to 1 and fills missing channels with 1. For example {255, 51,
            // 0} becomes (1, 0.2, 0, 1), opaque although no alpha was given.
            const auto colour = [](const std::vector<int>& rgba) {
                const auto at = [&](size_t i) { return i < rgba.size() ? static_cast<float>(rgba[i]) / 255.0f : 1.0f; };
                return engine::Color(at(0), at(1), at(2), at(3));
            };
            // Without a loaded config the record's own defaults apply, which are white for both
            // skip colours.
            const TBAccountWelcomeUIConfig config = _welcomeUiConfig.value_or(TBAccountWelcomeUIConfig{});
            defaults->Initialize(colour(config.btnSkipDefaultColor), colour(config.btnSkipPressedColor));
        }
        defaults->ConfigureButtonsBaseOnLoginType(loginType, supportedThirdPartyLoginProviders);
    }
    if (!_customAccountButtons.empty()) ConfigureCustomButtons();
}

// The event comes last because its listeners read the Custom... members that
// ConfigureCustomButtons has just filled.
void TBAccountUIPanelWelcome::SetupCustomButtons() {
    CollectCustomButtons();
    ConfigureCustomButtons();
    OnCustomButtonSetup.Invoke();
}

// Takes the first collected button of the type and initialises it, again at every configuration. A
// welcome UI need not have every kind: an absent one is logged and gives null, which the callers
// store as it is.
template <class T>
T* TBAccountUIPanelWelcome::TakeAndInitialize(const char* kind) {
    T* button = GetCustomButton<T>();
    if (!button) {
        Core::TBAccountLogger::Log(className, std::string(kind) + " was not find or implemented in custom welcome page UI");
        return nullptr;
    }
    button->Initialize();
    return button;
}

void TBAccountUIPanelWelcome::ConfigureCustomButtons() {
    CustomSkipButton = TakeAndInitialize<TBAccountWelcomePageCustomSkipButton>("TBAccountWelcomePageCustomSkipButton");
    // Emptied before choosing, so a change of login type leaves no button of the earlier type
    // behind for the view to hook.
    CustomLoginButton = nullptr;
    CustomSignUpButton = nullptr;
    CustomLoginSignUpButton = nullptr;
    CustomHuaweiButton = nullptr;
    CustomXiaomiButton = nullptr;
    constexpr int Email = 1;
    if (_loginType == Email) {
        CustomLoginButton = TakeAndInitialize<TBAccountWelcomePageCustomLoginButton>("TBAccountWelcomePageCustomLoginButton");
        CustomSignUpButton = TakeAndInitialize<TBAccountWelcomePageCustomSignUpButton>("TBAccountWelcomePageCustomSignUpButton");
        return;
    }
    CustomLoginSignUpButton = TakeAndInitialize<TBAccountWelcomePageCustomLoginSignUpButton>("TBAccountWelcomePageCustomLoginSignUpButton");
    // Ids must match exactly, and others are ignored. The e-mail case has returned by now, so
    // providers have no effect there.
    for (const auto& id : _supportedThirdPartyLoginProviders) {
        if (id == "Huawei") CustomHuaweiButton = TakeAndInitialize<TBAccountWelcomePageCustomHuaweiButton>("TBAccountWelcomePageCustomHuaweiButton");
        if (id == "Xiaomi") CustomXiaomiButton = TakeAndInitialize<TBAccountWelcomePageCustomXiaomiButton>("TBAccountWelcomePageCustomXiaomiButton");
    }
}

namespace {

// The account data's login type; without the data, what the step's button list says.
int StoredLoginType(const std::string& buttons) {
    auto* account = TBAccount::Instance();
    if (auto* data = account ? account->DataManager() : nullptr) return static_cast<int>(data->AccountFlowType());
    // "LogInSignUp" itself contains "SignUp", so it has to be ruled out first. "SignUp, LogIn"
    // gives 1, while "LogInSignUp" gives 2, as does an empty list.
    return buttons.find("LogInSignUp") == std::string::npos && buttons.find("SignUp") != std::string::npos ? 1 : 2;
}

// The welcome step: the buttons it names ("Buttons": "SignUp, LogIn" for e-mail accounts, else
// "LogInSignUp"; "ThirdParty": the provider ids) configure the panel; the custom buttons raise
// its actions, subscribed again at every set-up of the welcome UI.
class WelcomeView final : public TBAccountPanelViewOf<TBAccountUIPanelWelcome> {
    // The delegates are built once and kept as members, because the hooks recognise an existing
    // subscription by looking for that same delegate. They must exist before Configure runs, as it
    // ends by subscribing them.
    void Wire(TBAccountUIPanelWelcome& p, TBAccountStandInPanel& handle) override {
        const auto raise = Raise();
        const auto press = [this, raise](const char* action) {
            return engine::Delegate<void()>(this->panel.get(), [raise, action] { raise(action); });
        };
        _skip = press("Skip");
        _login = press("LogIn");
        _signUp = press("SignUp");
        _loginSignUp = press("LogInSignUp");
        _huawei = engine::Delegate<void()>(&p, [raise] { raise("ThirdParty", {"Huawei"}); });
        _xiaomi = engine::Delegate<void()>(&p, [raise] { raise("ThirdParty", {"Xiaomi"}); });
        _thirdPartyPressed = engine::Delegate<void(std::string)>(&p, [raise](std::string id) { raise("ThirdParty", {id}); });
        // Covers a welcome UI that sets up its custom buttons after this point; those found
        // earlier are hooked by Configure below.
        p.OnCustomButtonSetup.Add(engine::Delegate<void()>(&p, [this] { Subscribe(); }));
        Configure(handle.Text("Buttons"), handle.Text("ThirdParty"));
    }

    template <class T>
    static void Hook(const engine::Ref<T>& button, const engine::Delegate<void()>& pressed) {
        // The Contains check lets Subscribe run any number of times while one press still raises
        // one action.
        if (auto* b = button.get(); b && !b->OnCustomButtonLogicTriggered.Contains(pressed)) b->OnCustomButtonLogicTriggered.Add(pressed);
    }
    // A welcome UI's default buttons raise the same actions as custom ones.
    void SubscribeDefaults(TBAccountUIPanelWelcome& p) {
        auto* defaults = p.AccountWelcomeUiButtons();
        if (!defaults) return;
        const auto hook = [](engine::Event<>& event, const engine::Delegate<void()>& pressed) {
            if (!event.Contains(pressed)) event.Add(pressed);
        };
        hook(defaults->OnBtnSkipClicked, _skip);
        // Both groups are hooked whichever one is showing, so a later change of login type needs
        // no new subscriptions here.
        if (auto* mobile = defaults->MobileButtonGroup()) {
            hook(mobile->OnBtnLoginSignUpClicked, _loginSignUp);
            if (!mobile->OnBtnThirdPartyClicked.Contains(_thirdPartyPressed)) mobile->OnBtnThirdPartyClicked.Add(_thirdPartyPressed);
        }
        if (auto* email = defaults->EmailButtonGroup()) {
            hook(email->OnBtnSignUpClicked, _signUp);
            hook(email->OnBtnLoginClicked, _login);
        }
    }
    void Subscribe() {
        auto* p = panel.get();
        if (!p) return;
        SubscribeDefaults(*p);
        Hook(p->CustomSkipButton, _skip);
        Hook(p->CustomLoginButton, _login);
        Hook(p->CustomSignUpButton, _signUp);
        Hook(p->CustomLoginSignUpButton, _loginSignUp);
        Hook(p->CustomHuaweiButton, _huawei);
        Hook(p->CustomXiaomiButton, _xiaomi);
    }
    // An empty argument keeps the value given before, which lets Text pass on one changed value
    // without losing the other.
    void Configure(const std::string& buttons, const std::string& thirdParty) {
        auto* p = panel.get();
        if (!p) return;
        _buttons = buttons.empty() ? _buttons : buttons;
        _thirdParty = thirdParty.empty() ? _thirdParty : thirdParty;
        std::vector<std::string> ids;
        // Searches for the known ids within the text, so separators and order do not matter:
        // "Xiaomi, Huawei" yields Huawei, then Xiaomi.
        for (const char* id : {"Huawei", "Xiaomi"})
            if (_thirdParty.find(id) != std::string::npos) ids.emplace_back(id);
        // The button list only decides the login type when there is no account data to ask.
        p->ConfigureForLoginType(StoredLoginType(_buttons), ids);
        // Needed because ConfigureForLoginType may have just filled the button members and does
        // not announce it.
        Subscribe();
    }

public:
    void Text(const std::string& name, const std::string& value) override {
        if (name == "Buttons") Configure(value, "");
        if (name == "ThirdParty") Configure("", value);
    }

private:
    std::string _buttons, _thirdParty;
    engine::Delegate<void()> _skip, _login, _signUp, _loginSignUp, _huawei, _xiaomi;
    engine::Delegate<void(std::string)> _thirdPartyPressed;
};

}  // namespace

void TBAccountUIPanelStarter::SetInformationText(const std::string& message) {
    auto* text = _informationText.get();
    if (!text) return;
    // Ends a fade still running from an earlier message; otherwise two routines would set the
    // alpha in turn.
    StopAllCoroutines();
    text->SetAlpha(0.0f);
    text->SetText(message);
    StartCoroutine(FadeIn());
}

// With a duration of 1 and frames of 0.25 seconds the alpha goes 0, 0.25, 0.5, 0.75 and then 1. A
// zero or negative duration skips the loop, and with it the division, and shows the text at once.
// The text is fetched again after each wait because it may be gone by then.
engine::Routine TBAccountUIPanelStarter::FadeIn() {
    const float duration = std::max(informationTextFadeDuration, 0.0f);
    for (float shown = 0.0f; shown < duration; shown += engine::Time::deltaTime()) {
        if (auto* text = _informationText.get()) text->SetAlpha(shown / duration);
        co_await engine::NextFrame();
    }
    if (auto* text = _informationText.get()) text->SetAlpha(1.0f);
}

std::shared_ptr<TBAccountPanelView> MakeWelcomeView() { return std::make_shared<WelcomeView>(); }

// The key is the panels path plus the class name, and the template is built in code on each
// request.
void RegisterWelcomeTemplate() {
    // The panel is only a holder: what it shows is the configured welcome UI.
    engine::Resources::RegisterPrefab(std::string(TBAccountUIManager::PanelsPath) + TBAccountUIPanelWelcome::ClassName, [](engine::Transform* parent) {
        auto* root = engine::GameObject::Create(TBAccountUIPanelWelcome::ClassName);
        root->transform()->SetParent(parent, false);
        root->AddComponent<TBAccountUIPanelWelcome>();
        return root;
    });
}

}  // namespace TB::Account::UI
