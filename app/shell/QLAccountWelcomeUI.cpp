/*
 * Builds the welcome template from a layout file and runs the page shown from it. BuildTemplate
 * puts a component on each orientation side and fills its node references, which Start relies on
 * to choose a layout. The choice comes from a class-wide type that has to be set before Start
 * runs. Start has the panel set up the custom buttons, hides those not wanted and registers for
 * the back key; OnBack and OnDestroy work with that same listener.
 */
#include "app/shell/QLAccountWelcomeUI.h"

#include <string>
#include <utility>

#include "TBFramework/TBAccount/UI/Panels/TBAccountLayoutParts.h"
#include "TBFramework/TBAccount/UI/Panels/TBAccountUIPanelWelcome.h"
#include "TBFramework/TBBase/Build/TBBaseRuntimePlatformHelper.h"
#include "TBFramework/common/Orientation/TBBaseOrientationController.h"
#include "app/shell/GameManager.h"
#include "app/shell/MobileKeyboardManager.h"
#include "app/shell/UserStateHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/diagnostics/Debug.h"
#include "engine/ui/Button.h"

namespace TB::Account::Example {
namespace {

using UI::TBAccountUIPanelWelcome;

// Shared by all instances, because the type is chosen before the UI that reads it exists.
QLAccountWelcomeUIType& CurrentType() {
    static QLAccountWelcomeUIType type = QLAccountWelcomeUIType::Normal;
    static const engine::StaticStateReset reset("TB::Account::Example::QLAccountWelcomeUI", [] { type = QLAccountWelcomeUIType::Normal; });
    return type;
}

bool IsHuaweiOrXiaomiBuild() {
    const std::string platform = Base::TBBaseRuntimePlatformHelper::GetTargetPlatformString();
    return platform == "Huawei" || platform == "Xiaomi";
}

template <class T>
void Put(engine::Transform* from, const std::string& path) {
    // A missing node, or one without a Button, is skipped, so a layout may leave out choices.
    if (engine::GameObject* node = UI::LayoutParts::Node(from, path); node && node->GetComponent<engine::ui::Button>()) node->AddComponent<T>();
}

// The choices of a layout page: login-sign-up, login, sign-up, Huawei, Xiaomi and skip.
void PutChoices(engine::Transform* page) {
    Put<TBAccountWelcomePageCustomLoginSignUpButton>(page, "BtnLoginSignUp");
    Put<TBAccountWelcomePageCustomLoginButton>(page, "BtnLogin");
    Put<TBAccountWelcomePageCustomSignUpButton>(page, "BtnSignUp");
    Put<TBAccountWelcomePageCustomHuaweiButton>(page, "BtnHuawei");
    Put<TBAccountWelcomePageCustomXiaomiButton>(page, "BtnXiaomi");
    Put<QLAccountWelcomeUISkipButton>(page, "BtnSkip");
}

engine::GameObject* BuildTemplate(engine::Transform* parent) {
    const engine::Prefab* layout = engine::Resources::LoadPrefab(QLAccountWelcomeUI::LayoutPath);
    engine::GameObject* root = layout ? layout->Instantiate(parent) : nullptr;
    if (!root) {
        engine::Debug::LogError(std::string("QLAccountWelcomeUI: no layout at ") + QLAccountWelcomeUI::LayoutPath);
        return nullptr;
    }
    const bool landscape = Base::TBBaseOrientationController::Instance().IsLandscape();
    for (const char* sideName : {"Landscape", "Portrait"}) {
        engine::Transform* side = root->transform()->Find(sideName);
        engine::Transform* card = side ? side->Find("Card") : nullptr;
        // A side without a card gets no component, and its active state stays as the layout has
        // it.
        if (!card) continue;
        auto* ui = side->gameObject()->AddComponent<QLAccountWelcomeUI>();
        ui->_normalRoot = UI::LayoutParts::Node(card, "NormalRoot");
        ui->_teachRoot = UI::LayoutParts::Node(card, "TeachRoot");
        ui->_teachRootFistPage = UI::LayoutParts::Node(card, "TeachRoot/FirstPage");
        ui->_teachRootSecondPage = UI::LayoutParts::Node(card, "TeachRoot/SecondPage");
        ui->_firstPageLoginButton = UI::LayoutParts::Node(card, "TeachRoot/FirstPage/BtnFirstPageLogin");
        PutChoices(card->Find("NormalRoot"));
        PutChoices(card->Find("TeachRoot/SecondPage"));
        Put<QLAccountWelcomeUISkipButton>(card, "TeachRoot/FirstPage/BtnSkip");
        // The orientation is read once, while building, and exactly one of the two sides matches
        // it: in landscape the "Portrait" side is switched off.
        side->gameObject()->SetActive(landscape == (std::string(sideName) == "Landscape"));
    }
    return root;
}

}  // namespace

void QLAccountWelcomeUI::SetupWelcomeUIType(QLAccountWelcomeUIType type) { CurrentType() = type; }
QLAccountWelcomeUIType QLAccountWelcomeUI::CurrentWelcomeUIType() { return CurrentType(); }
// TemplatePath is served by BuildTemplate, which in turn loads the plain layout from LayoutPath.
void QLAccountWelcomeUI::RegisterTemplate() { engine::Resources::RegisterPrefab(TemplatePath, &BuildTemplate); }

TBAccountUIPanelWelcome* QLAccountWelcomeUI::Panel() const { return GetComponentInParent<TBAccountUIPanelWelcome>(true); }

template <class T>
T* QLAccountWelcomeUI::FirstActive(engine::GameObject* root) const {
    // A null root gives an empty list and so a null result. ShouldBeVisible is asked here because
    // Start searches before it has hidden the unwanted buttons.
    for (auto* button : root ? root->GetComponentsInChildren<T>(false) : std::vector<T*>{})
        if (button->ShouldBeVisible()) return button;
    return nullptr;
}

void QLAccountWelcomeUI::Start() {
    auto* panel = Panel();
    auto* normal = _normalRoot.get();
    auto* teach = _teachRoot.get();
    const auto type = CurrentType();
    // If Teach is asked for but the layout has no teach root, the normal branch below runs
    // instead.
    if (type == QLAccountWelcomeUIType::Teach && teach) {
        if (normal) normal->SetActive(false);
        teach->SetActive(true);
        if (_teachRootFistPage) _teachRootFistPage->SetActive(true);
        if (_teachRootSecondPage) _teachRootSecondPage->SetActive(true);
        if (auto* login = _firstPageLoginButton.get()) {
            // On Huawei and Xiaomi builds the first page's login only turns to the second page,
            // where the choices are. Elsewhere the button becomes a login-sign-up button itself.
            if (IsHuaweiOrXiaomiBuild()) {
                // The click handler holds a Ref and tests it, since the component may be gone by
                // the time of a click.
                engine::Ref<QLAccountWelcomeUI> self(this);
                if (auto* button = login->GetComponent<engine::ui::Button>())
                    button->onClick().AddListener(engine::ui::UIEvent<>::Handler(this, [self] {
                        if (auto* ui = self.get()) {
                            ui->_teachRootFistPage->SetActive(false);
                            ui->_teachRootSecondPage->SetActive(true);
                        }
                    }));
            } else if (!login->GetComponent<QLAccountWelcomeUILoginButton>()) {
                // Has to be added before SetupCustomButtons below, so that the panel finds it
                // together with the others; the check above avoids a second one.
                login->AddComponent<QLAccountWelcomeUILoginButton>();
            }
        }
        // Both pages' buttons are set up before the second page is put away.
        if (panel) panel->SetupCustomButtons();
        if (_teachRootSecondPage) _teachRootSecondPage->SetActive(false);
    } else {
        if (teach) teach->SetActive(false);
        if (normal) normal->SetActive(true);
        if (panel) panel->SetupCustomButtons();
        if (type == QLAccountWelcomeUIType::Skip) {
            // Taken back before the login is pressed, so the next welcome UI shows the normal
            // layout and does not log in by itself.
            CurrentType() = QLAccountWelcomeUIType::Normal;
            // The region's login first; the other when the login type has not set that one up.
            TBAccountWelcomePageCustomButton* login = FirstActive<TBAccountWelcomePageCustomLoginButton>(normal);
            TBAccountWelcomePageCustomButton* loginSignUp = FirstActive<TBAccountWelcomePageCustomLoginSignUpButton>(normal);
            // After the swap `login` holds the preferred button whatever its kind: overseas the
            // login button, elsewhere the login-sign-up one. If the preferred one is null, the
            // other is pressed, and if both are null, nothing is.
            if (!TB::QL::GameManager::UserState().IsOverseaRegion()) std::swap(login, loginSignUp);
            if (auto* press = login ? login : loginSignUp) press->SendOnCustomButtonLogicTriggered();
        }
    }
    // Inactive objects are included, so the buttons of the hidden second page are checked too.
    // This comes after SetupCustomButtons in both branches, as visibility depends on the login
    // type.
    const auto buttons = gameObject()->GetComponentsInChildren<TBAccountWelcomePageCustomButton>(true);
    if (buttons.empty()) engine::Debug::LogError("No Custom Buttons was Found!");
    for (auto* button : buttons)
        if (!button->ShouldBeVisible()) button->gameObject()->SetActive(false);
    // Kept in a member because removal needs the same delegate that was added.
    _backListener = engine::Delegate<void()>(this, [this] { OnBack(); });
    TB::QL::Common::MobileKeyboardManager::Instance()->AddBackListener(_backListener, BackListenerPriority);
}

void QLAccountWelcomeUI::OnBack() {
    auto* normal = _normalRoot.get();
    auto* teach = _teachRoot.get();
    // Without both roots there is nothing to go back through, so the listener gives up the back
    // key.
    if (!normal || !teach) {
        if (auto* keys = TB::QL::Common::MobileKeyboardManager::Existing()) keys->RemoveBackListener(_backListener);
        return;
    }
    // On the second page, back only returns to the first; skip is not pressed until back is used
    // again there.
    if (_teachRootSecondPage && _teachRootSecondPage->activeInHierarchy()) {
        _teachRootSecondPage->SetActive(false);
        if (_teachRootFistPage) _teachRootFistPage->SetActive(true);
        return;
    }
    // Searches only the root on screen. If it has no visible skip button, the back key does
    // nothing.
    if (auto* skip = FirstActive<TBAccountWelcomePageCustomSkipButton>(normal->activeInHierarchy() ? normal : teach))
        skip->SendOnCustomButtonLogicTriggered();
}

void QLAccountWelcomeUI::OnDestroy() {
    // The listener is empty if Start never ran, and the keyboard manager may already be gone.
    if (auto* keys = TB::QL::Common::MobileKeyboardManager::Existing(); keys && _backListener) keys->RemoveBackListener(_backListener);
}

}  // namespace TB::Account::Example
