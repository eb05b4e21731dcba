#include "TBFramework/TBAnalytics/TBAnalyticsPrivacyOverlay.h"

#include "TBFramework/TBBase/Language/TBBaseLanguageManager.h"
#include "TBFramework/common/Orientation/TBBaseOrientationController.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace TB::Analytics {

namespace {

using engine::Color;
using engine::ui::UIBuilder;
using engine::ui::UINode;

// Over the web view (96), under the loading overlay (97) and the generic popup (98), so the
// privacy page it opens and its error popup show above it.
constexpr float OverlayCameraDepth = 95.5f;

std::string Text(const char* source) {
    return Base::TBBaseLanguageManager::Instance().GetModuleLocalizedText("TBAnalytics", source);
}

engine::GameObject* Build(engine::Transform* parent, const char* name, engine::Vector2 card) {
    UIBuilder::EnsureEventSystem();
    auto* root = engine::GameObject::Create(name, parent);
    auto* camera = engine::GameObject::Create("OverlayCamera", root->transform())->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetClearFlags(engine::CameraClearFlags::Depth);
    camera->SetDepth(OverlayCameraDepth);
    UINode canvas = UIBuilder::CreateCanvas("Canvas", root->transform(), camera);
    UIBuilder::KeepCameraToCanvas(*camera, canvas);
    canvas.Child("Dim").Stretch().AddImage(Color(0.0f, 0.0f, 0.0f, 0.6f));
    UINode panel = canvas.Child("Panel").Size(card);
    panel.AddImage(Color::white());

    auto* overlay = root->AddComponent<TBAnalyticsPrivacyOverlay>();
    UINode optOut = panel.Child("OptOutScreen").Stretch(40.0f);
    optOut.Child("Explanation").Anchors({0.0f, 0.35f}, {1.0f, 1.0f}).AddText(
        Text("Stop sending usage statistics from this device. The app keeps working as before."), 40);
    overlay->_privacyPolicyButton = optOut.Child("PrivacyPolicyLink")
                                        .Anchors({0.5f, 0.3f}, {0.5f, 0.3f})
                                        .Size({card.x * 0.6f, 70.0f})
                                        .AddButton(Text("Privacy Policy"), 34);
    overlay->_optOutButton = optOut.Child("OptOutButton")
                                 .Anchors({0.5f, 0.0f}, {0.5f, 0.0f})
                                 .Pivot({0.5f, 0.0f})
                                 .Size({card.x * 0.5f, 110.0f})
                                 .AddButton(Text("Opt out"), 44);
    overlay->_optOutScreen = optOut.gameObject();

    UINode success = panel.Child("OptOutSuccessfulScreen").Stretch(40.0f);
    success.AddText(Text("This device no longer sends usage statistics."), 40);
    success.Active(false);
    overlay->_optOutSuccessfulScreen = success.gameObject();

    UINode processing = panel.Child("ProcessingOverlay").Stretch();
    processing.AddImage(Color(1.0f, 1.0f, 1.0f, 0.9f));
    processing.Child("LoadingText").Stretch().AddText(Text("Please wait..."), 40);
    processing.Active(false);
    overlay->_processingOverlay = processing.gameObject();

    overlay->_closeButton = panel.Child("CloseButton")
                                .Anchors({1.0f, 1.0f}, {1.0f, 1.0f})
                                .Pivot({1.0f, 1.0f})
                                .Size({90.0f, 90.0f})
                                .AddButton("×", 44);
    return root;
}

}  // namespace

void TBAnalyticsPrivacyOverlay::RegisterTemplates() {
    engine::Resources::RegisterPrefab(LandscapeTemplate,
                                      [](engine::Transform* parent) { return Build(parent, LandscapeTemplate, {1300.0f, 800.0f}); });
    engine::Resources::RegisterPrefab(PortraitTemplate,
                                      [](engine::Transform* parent) { return Build(parent, PortraitTemplate, {900.0f, 1200.0f}); });
}

TBAnalyticsPrivacyOverlay* TBAnalyticsPrivacyOverlay::Create() {
    const auto* orientation = Base::TBBaseOrientationController::Current();
    const bool landscape = orientation ? orientation->IsLandscape() : true;
    const auto* prefab = engine::Resources::LoadPrefab(landscape ? LandscapeTemplate : PortraitTemplate);
    if (!prefab) {
        RegisterTemplates();
        prefab = engine::Resources::LoadPrefab(landscape ? LandscapeTemplate : PortraitTemplate);
    }
    auto* root = prefab ? prefab->Instantiate() : nullptr;
    return root ? root->GetComponent<TBAnalyticsPrivacyOverlay>() : nullptr;
}

void TBAnalyticsPrivacyOverlay::Initialize() {
    if (_optOutButton) _optOutButton->onClick().AddListener([this] { OnOptOutButtonPressed.Invoke(); });
    if (_closeButton) _closeButton->onClick().AddListener([this] { CloseOverlay(); });
    if (_privacyPolicyButton) _privacyPolicyButton->onClick().AddListener([this] { OnPrivacyPolicyTextClicked.Invoke(); });
    engine::DontDestroyOnLoad(gameObject());
}

void TBAnalyticsPrivacyOverlay::ShowOptOutScreen() {
    _processingOverlay->SetActive(false);
    _optOutSuccessfulScreen->SetActive(false);
    _optOutScreen->SetActive(true);
}

void TBAnalyticsPrivacyOverlay::ShowOptOutProcessingScreen() { _processingOverlay->SetActive(true); }

void TBAnalyticsPrivacyOverlay::ShowOptOutSuccessfulScreen() {
    _optOutScreen->SetActive(false);
    _processingOverlay->SetActive(false);
    _optOutSuccessfulScreen->SetActive(true);
}

bool TBAnalyticsPrivacyOverlay::IsOptOutScreenShown() const { return _optOutScreen->activeSelf(); }
bool TBAnalyticsPrivacyOverlay::IsProcessingShown() const { return _processingOverlay->activeSelf(); }
bool TBAnalyticsPrivacyOverlay::IsSuccessScreenShown() const { return _optOutSuccessfulScreen->activeSelf(); }

void TBAnalyticsPrivacyOverlay::Update() {
    if (!_closing && engine::Input::GetKeyDown(engine::KeyCode::Escape) && !IsProcessingShown()) CloseOverlay();
}

void TBAnalyticsPrivacyOverlay::CloseOverlay() {
    if (_closing) return;
    _closing = true;
    // Raised last: the handlers may forget the overlay.
    const auto closed = OnCloseButtonPressed;
    engine::Destroy(gameObject());
    closed.Invoke();
}

}  // namespace TB::Analytics
