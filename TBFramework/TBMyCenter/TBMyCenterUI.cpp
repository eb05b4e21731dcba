#include "TBFramework/TBMyCenter/TBMyCenterUI.h"

#include "TBFramework/TBAnalytics/TBAnalytics.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "TBFramework/TBMyCenter/TBMyCenterLanguageTextSnippet.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace TB::MyCenter {
namespace {

using engine::Color;
using engine::Vector2;
using engine::ui::UIBuilder;
using engine::ui::UINode;

constexpr const char* TitleText = "Parents' Center";
constexpr const char* PrivacyText = "Privacy";

engine::GameObject* BuildTemplate(engine::Transform* parent, const char* name, Vector2 referenceResolution) {
    UIBuilder::EnsureEventSystem();
    auto* root = engine::GameObject::Create(name, parent);
    auto* cameraObject = engine::GameObject::Create("MyCenterCamera", root->transform());
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetClearFlags(engine::CameraClearFlags::Depth);
    camera->SetDepth(TBMyCenterUI::CameraDepth);
    UINode canvas = UIBuilder::CreateCanvas("Canvas", root->transform(), camera, referenceResolution, 0.5f);

    UINode overlay = canvas.Child("FullScreenOverlay").Stretch();
    overlay.AddImage(Color(0.97f, 0.94f, 0.86f, 1.0f));  // opaque: the center covers the app
    UINode title = overlay.Child("Title").Anchors({0.5f, 1.0f}, {0.5f, 1.0f}).Position({0.0f, -110.0f}).Size({900.0f, 120.0f});
    title.AddText(TitleText, 64)->SetColor(Color(0.2f, 0.2f, 0.2f, 1.0f));
    title.Add<TBMyCenterLanguageTextSnippet>()->SetText(TitleText);
    // Service entries announced to the center go here.
    UINode services = overlay.Child("Services").Stretch(200.0f);
    // The privacy entry: lets the parent stop the device's usage statistics.
    UINode privacy = services.Child("PrivacyButton").Anchors({0.5f, 0.0f}, {0.5f, 0.0f}).Pivot({0.5f, 0.0f}).Size({520.0f, 110.0f});
    auto* privacyButton = privacy.AddButton(PrivacyText, 44);
    privacy.Get<engine::ui::Image>()->SetColor(Color(0.2f, 0.42f, 0.7f, 1.0f));
    UINode close = overlay.Child("CloseButton").Anchors({1.0f, 1.0f}, {1.0f, 1.0f}).Position({-110.0f, -110.0f}).Size({120.0f, 120.0f});
    auto* closeButton = close.AddButton("X", 64);
    close.Get<engine::ui::Image>()->SetColor(Color(0.15f, 0.5f, 0.25f, 1.0f));  // dark enough for its white mark

    auto* ui = root->AddComponent<TBMyCenterUI>();
    ui->_myCenterCameraObject = cameraObject;
    ui->_fullScreenOverlay = overlay.gameObject();
    ui->_closeCenterButton = closeButton;
    ui->_privacyButton = privacyButton;
    return root;
}

}  // namespace

void TBMyCenterUI::RegisterTemplates() {
    engine::Resources::RegisterPrefab(UIObjectLandscapeName, [](engine::Transform* parent) {
        return BuildTemplate(parent, UIObjectLandscapeName, {1920.0f, 1080.0f});
    });
    engine::Resources::RegisterPrefab(UIObjectPortraitName, [](engine::Transform* parent) {
        return BuildTemplate(parent, UIObjectPortraitName, {1080.0f, 1920.0f});
    });
}

TBMyCenterUI* TBMyCenterUI::Create() {
    const bool portrait = engine::Screen::height() > engine::Screen::width();
    const auto* prefab = engine::Resources::LoadPrefab(portrait ? UIObjectPortraitName : UIObjectLandscapeName);
    auto* object = prefab ? prefab->Instantiate() : nullptr;
    auto* ui = object ? object->GetComponent<TBMyCenterUI>() : nullptr;
    if (!ui) {
        Base::TBLogger::LogError(CLASS_NAME, "The parents' center template is missing; the center cannot show.");
        if (object) engine::Destroy(object);
        return nullptr;
    }
    ui->Initialize();
    return ui;
}

void TBMyCenterUI::Initialize() {
    engine::DontDestroyOnLoad(gameObject());
    if (_closeCenterButton) {
        _closeCenterButton->onClick().AddListener(engine::Delegate<void()>(this, [this] { OnCloseButtonPressed.Invoke(); }));
    }
    if (_privacyButton) {
        _privacyButton->onClick().AddListener(engine::Delegate<void()>(this, [] { Analytics::TBAnalytics::Instance().TryOptOut(); }));
    }
    _showing = true;  // so that the hide below takes everything down
    HideFullScreenOverlay();
}

void TBMyCenterUI::ShowFullScreenOverlay() {
    _showing = true;
    if (_myCenterCameraObject) _myCenterCameraObject->SetActive(true);
    if (_fullScreenOverlay) _fullScreenOverlay->SetActive(true);
    _multiTouchStateWhenOpened = engine::Input::multiTouchEnabled();
    engine::Input::SetMultiTouchEnabled(false);
}

void TBMyCenterUI::HideFullScreenOverlay() {
    if (!_showing) return;
    _showing = false;
    if (_fullScreenOverlay) _fullScreenOverlay->SetActive(false);
    if (_myCenterCameraObject) _myCenterCameraObject->SetActive(false);
    engine::Input::SetMultiTouchEnabled(_multiTouchStateWhenOpened);
}

void TBMyCenterUI::Dispose() {
    HideFullScreenOverlay();
    gameObject()->SetActive(false);  // off the screen now, gone at the end of the frame
    engine::Destroy(gameObject());
}

void TBMyCenterUI::Update() {
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) OnAndroidBackButtonPressed.Invoke();
}

}  // namespace TB::MyCenter
