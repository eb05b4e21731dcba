/*
 * Builds the bar from a template in code and turns its two buttons into calls on TBDiagnostics.
 * RegisterTemplate has to run before Create, which loads the template by name, makes an instance
 * and runs Setup on it. A press of Submit goes on to TBDiagnostics::FinishDiagnose only when
 * nothing blocks it; otherwise the header text changes and Update counts down to changing it back.
 */
#include "TBFramework/diagnostics/TBDiagnosticsOverlay.h"

#include "TBFramework/TBBase/GenericPopup/TBGenericPopupManager.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockManager.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "TBFramework/diagnostics/TBDiagnostics.h"
#include "TBFramework/diagnostics/TBDiagnosticsLocalization.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace TB::Diagnostics {
namespace {

using engine::Color;
using engine::ui::UINode;

// Makes the object tree and stores the parts in the component's public references; the texts stay
// empty here, since Setup fills them in the current language for each bar.
engine::GameObject* BuildTemplate(engine::Transform* parent) {
    engine::ui::UIBuilder::EnsureEventSystem();
    auto* root = engine::GameObject::Create(TBDiagnosticsOverlay::TemplateName, parent);
    auto* cameraObject = engine::GameObject::Create("DiagnosticsCamera", root->transform());
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    // Clears depth only, so the screens drawn by lower cameras stay visible beneath the bar.
    camera->SetClearFlags(engine::CameraClearFlags::Depth);
    camera->SetDepth(TBDiagnosticsOverlay::CameraDepth);
    UINode canvas = engine::ui::UIBuilder::CreateCanvas("Canvas", root->transform(), camera, {1920.0f, 1080.0f}, 0.5f);
    engine::ui::UIBuilder::KeepCameraToCanvas(*camera, canvas);
    UINode bar = canvas.Child("HeaderBar").Anchors({0.0f, 1.0f}, {1.0f, 1.0f}).Pivot({0.5f, 1.0f}).Size({0.0f, 110.0f});
    bar.AddImage(Color(0.55f, 0.1f, 0.1f, 0.92f));
    // The negative width is an inset from the bar's: 1920 - 700 = 1220 on a bar 1920 wide. It
    // leaves room for the buttons, of which Cancel begins at 1920 - 340 - 280 = 1300.
    auto* header = bar.Child("HeaderText").Anchors({0.0f, 0.0f}, {1.0f, 1.0f}).Size({-700.0f, 0.0f}).Position({-330.0f, 0.0f}).AddText("", 34);
    header->SetColor(Color::white());
    UINode submit = bar.Child("SubmitButton").Anchors({1.0f, 0.5f}, {1.0f, 0.5f}).Pivot({1.0f, 0.5f}).Position({-30.0f, 0.0f}).Size({280.0f, 84.0f});
    auto* submitButton = submit.AddButton("", 38);
    submit.Get<engine::ui::Image>()->SetColor(Color(0.15f, 0.5f, 0.25f, 1.0f));
    UINode cancel = bar.Child("CancelButton").Anchors({1.0f, 0.5f}, {1.0f, 0.5f}).Pivot({1.0f, 0.5f}).Position({-340.0f, 0.0f}).Size({280.0f, 84.0f});
    auto* cancelButton = cancel.AddButton("", 38);
    cancel.Get<engine::ui::Image>()->SetColor(Color(0.35f, 0.35f, 0.35f, 1.0f));
    auto* overlay = root->AddComponent<TBDiagnosticsOverlay>();
    overlay->headerText = header;
    overlay->submitButton = submitButton;
    overlay->cancelButton = cancelButton;
    overlay->submitText = submitButton->GetComponentInChildren<engine::ui::Text>(true);
    overlay->cancelText = cancelButton->GetComponentInChildren<engine::ui::Text>(true);
    return root;
}

}  // namespace

void TBDiagnosticsOverlay::RegisterTemplate() { engine::Resources::RegisterPrefab(TemplateName, &BuildTemplate); }

TBDiagnosticsOverlay* TBDiagnosticsOverlay::Create() {
    const auto* prefab = engine::Resources::LoadPrefab(TemplateName);
    auto* object = prefab ? prefab->Instantiate() : nullptr;
    auto* overlay = object ? object->GetComponent<TBDiagnosticsOverlay>() : nullptr;
    if (!overlay) {
        Base::TBLogger::LogError(TBDiagnostics::ModuleKey, "The header bar's template is missing; Submit cannot be shown.");
        // An instance without the component could never be reached again through an overlay, so it
        // is removed here.
        if (object) engine::Destroy(object);
        return nullptr;
    }
    overlay->Setup();
    return overlay;
}

void TBDiagnosticsOverlay::Setup() {
    engine::DontDestroyOnLoad(gameObject());
    if (headerText) headerText->SetText(TBDiagnosticsLocalization::GetDiagnosticsHeaderMessage());
    if (cancelText) cancelText->SetText(TBDiagnosticsLocalization::GetCancelMessage());
    if (submitText) submitText->SetText(TBDiagnosticsLocalization::GetSubmitMessage());
    if (submitButton) submitButton->onClick().AddListener(engine::Delegate<void()>(this, [this] { FinishDiagnose(); }));
    if (cancelButton) cancelButton->onClick().AddListener(engine::Delegate<void()>(this, [this] { CancelDiagnose(); }));
}

bool TBDiagnosticsOverlay::CanFinishDiagnose() {
    return !Base::TBParentsLockManager::IsActiveAndVisible() && !Base::GenericPopup::TBGenericPopupManager::IsShowing();
}

void TBDiagnosticsOverlay::FinishDiagnose() {
    if (!CanFinishDiagnose()) {
        if (headerText) headerText->SetText(TBDiagnosticsLocalization::GetDiagnosticsHeaderBlockedMessage());
        _blockedFor = BlockedSeconds;  // a new press starts the 2 seconds again
        return;
    }
    TBDiagnostics::FinishDiagnose();
}

// Ends the mode without asking. DisableDiagnosticMode destroys this bar's object, so nothing that
// uses the bar may follow the call.
void TBDiagnosticsOverlay::CancelDiagnose() { TBDiagnostics::DisableDiagnosticMode(); }

void TBDiagnosticsOverlay::Update() {
    if (_blockedFor <= 0.0f) return;
    _blockedFor -= engine::Time::unscaledDeltaTime();
    // With 0.01 seconds left and a frame of 0.016 the rest falls to -0.006 and the normal text
    // returns; later frames stop at the first line. Unscaled time keeps the countdown going when
    // the game time is paused.
    if (_blockedFor <= 0.0f && headerText) headerText->SetText(TBDiagnosticsLocalization::GetDiagnosticsHeaderMessage());
}

}  // namespace TB::Diagnostics
