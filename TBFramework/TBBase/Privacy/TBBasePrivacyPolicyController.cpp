/*
 * Runs one privacy popup from its template to the player's answer. ShowPopup creates it,
 * subscribes the three handlers and picks the update flow when an older version was agreed to.
 * Agreeing stores the consent, tells the listeners and disposes of the popup, while refusing quits
 * without storing anything or raising OnGameAccessAllowed. The handlers are bound to this object,
 * so they must be removed before it goes.
 */
#include "TBFramework/TBBase/Privacy/TBBasePrivacyPolicyController.h"

#include "TBFramework/TBBase/Privacy/Popup/TBPrivacyPolicyPopupUI.h"
#include "TBFramework/TBBase/Privacy/TBPrivacyPolicy.h"
#include "TBFramework/TBBase/Privacy/TBPrivacyPolicyAPI.h"
#include "TBFramework/TBBase/Privacy/TBPrivacyPolicyDataHelper.h"
#include "TBFramework/TBBase/Privacy/TBPrivacyPolicyPopupAnalytics.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "engine/core/Application.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"

namespace TB::Base {

TBBasePrivacyPolicyController::~TBBasePrivacyPolicyController() {
    // The popup can outlive this controller, and its events would then call a destroyed object.
    // The bindings repeat those added in ShowPopup, so the two lists must change together.
    if (auto* popup = _popupUI.get()) {
        popup->OnAgreePrivacyPolicy.Remove(engine::Bind(this, &TBBasePrivacyPolicyController::HandleAgree));
        popup->OnDisagreePrivacyPolicy.Remove(engine::Bind(this, &TBBasePrivacyPolicyController::HandleDisagree));
        popup->OnHrefTextTapped.Remove(engine::Bind(this, &TBBasePrivacyPolicyController::HandleHref));
    }
}

// Null before ShowPopup has succeeded and again after DisposePopup.
TBPrivacyPolicyPopupUI* TBBasePrivacyPolicyController::PopupUI() const { return _popupUI.get(); }

bool TBBasePrivacyPolicyController::ShowPopup() {
    // Each step passes null on, so a missing template, a failed instantiation and a root without
    // the popup component all end in the one error branch below.
    const auto* popupTemplate = engine::Resources::LoadPrefab(PopupResourcePath);
    auto* root = popupTemplate ? popupTemplate->Instantiate() : nullptr;
    auto* popup = root ? root->GetComponent<TBPrivacyPolicyPopupUI>() : nullptr;
    if (!popup) {
        TBLogger::LogError(CLASS_NAME, std::string("The privacy popup template ") + PopupResourcePath + " is missing.");
        // A root that lacks the component would otherwise stay in the scene with nothing owning
        // it.
        if (root) engine::DestroyImmediate(root);
        return false;
    }
    _isShowing = true;
    // The background is optional: with an empty path the popup is loaded with null.
    const engine::Prefab* background = nullptr;
    const auto& path = TBBase::RuntimeCoreDataIfAny().baseInformationData.privacyPolicyBackgroundPrefabPath;
    if (!path.empty()) background = engine::Resources::LoadPrefab(path);
    _popupUI = popup;
    // Subscribed before LoadUI, so nothing the popup raises from then on is missed.
    popup->OnAgreePrivacyPolicy.Add(engine::Bind(this, &TBBasePrivacyPolicyController::HandleAgree));
    popup->OnDisagreePrivacyPolicy.Add(engine::Bind(this, &TBBasePrivacyPolicyController::HandleDisagree));
    popup->OnHrefTextTapped.Add(engine::Bind(this, &TBBasePrivacyPolicyController::HandleHref));
    popup->LoadUI(background);
    if (popup->UiCamera) popup->UiCamera->SetDepth(PopupCameraDepth);
    // Both tests are needed, because someone who never agreed must get the first-time flow. For
    // example, agreed with version 3 stored and version 4 current starts the update flow; with 4
    // stored the popup stays in its initial flow.
    if (TBPrivacyPolicyDataHelper::HasAgreedPrivacyPolicy() && !TBPrivacyPolicy::CheckIfAgreedPrivacyPolicyIsLatestVersion()) {
        popup->StartFlowFromUpdatePrivacyPopup();
    }
    return true;
}

// The consent and its version are saved before the event, so listeners that read the preferences
// already see them. The popup goes last, which means IsShowing is still true while the listeners
// run.
void TBBasePrivacyPolicyController::HandleAgree() {
    TBPrivacyPolicyDataHelper::CacheHasAgreedPrivacyPolicyData();
    TBPrivacyPolicy::CacheAgreedPrivacyPolicyVersion(TBPrivacyPolicy::PrivacyPolicyData().version);
    TBPrivacyPolicyPopupAnalytics::SendPrivacyPolicyPopupEvents();
    OnGameAccessAllowed.Invoke(true);
    DisposePopup();
}

// Nothing is written to the agreement preferences here, so the next start finds them as they were
// before the popup.
void TBBasePrivacyPolicyController::HandleDisagree() {
    TBPrivacyPolicyPopupAnalytics::SendPrivacyPolicyPopupEvents();
    TBLogger::Log(CLASS_NAME, "The privacy policy was refused; the app closes.");
    engine::Application::Quit();
}

// Matches the link's reference against the three known names; any other reference is ignored. The
// terms address is opened as configured, while the child protection address gets the URL
// parameters appended.
void TBBasePrivacyPolicyController::HandleHref(std::string reference) {
    if (reference == TBPrivacyPolicyDataHelper::TermsHrefText) {
        engine::Application::OpenURL(TBPrivacyPolicyAPI::Urls().TermsOfServiceUrl);
    } else if (reference == TBPrivacyPolicyDataHelper::PrivacyHrefText) {
        engine::Application::OpenURL(TBPrivacyPolicy::GetURL());
    } else if (reference == TBPrivacyPolicyDataHelper::ChildrenAgeProtectionHrefText) {
        engine::Application::OpenURL(TBPrivacyPolicy::GetUrlPrivacyChildProtection());
    }
}

// Harmless to call twice: the reference is empty after the first call, and the rest only resets
// fields.
void TBBasePrivacyPolicyController::DisposePopup() {
    if (auto* popup = _popupUI.get()) popup->Dispose();
    _popupUI.reset();
    _isShowing = false;
}

}  // namespace TB::Base
