#include "TBFramework/TBMyCenter/TBMyCenterUI.h"

#include "TBFramework/TBMyCenter/SecondaryServiceObjectController.h"
#include "TBFramework/TBMyCenter/ServiceObjectController.h"
#include "TBFramework/TBMyCenter/TBMyCenterLanguageTextSnippet.h"
#include "TBFramework/TBMyCenter/TBMyCenterLogger.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace TB::MyCenter {
namespace {

using engine::Color;
using engine::Vector2;
using engine::ui::UIBuilder;
using engine::ui::UINode;

constexpr const char* TitleText = "Parents' Center";
constexpr Vector2 SecondaryCell{420.0f, 150.0f};

void FitToContent(const UINode& node) {
    auto* fitter = node.Add<engine::ui::ContentSizeFitter>();
    fitter->SetHorizontalFit(engine::ui::ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(engine::ui::ContentSizeFitter::FitMode::PreferredSize);
}

engine::GameObject* BuildTemplate(engine::Transform* parent, const char* name, Vector2 referenceResolution, int secondaryRows) {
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

    // The entries scroll sideways: the primary row first, then the secondary list in columns.
    UINode scrollNode = overlay.Child("ServicesScrollView").Anchors({0.0f, 0.0f}, {1.0f, 1.0f});
    scrollNode.gameObject()->GetComponent<engine::RectTransform>()->SetOffsetMin({80.0f, 80.0f});
    scrollNode.gameObject()->GetComponent<engine::RectTransform>()->SetOffsetMax({-80.0f, -220.0f});
    auto* scroll = scrollNode.AddScrollView({0.0f, 0.0f});
    scroll->SetHorizontal(true);
    scroll->SetVertical(false);
    UINode content(scroll->content()->gameObject());
    content.Anchors({0.0f, 0.5f}, {0.0f, 0.5f}).Pivot({0.0f, 0.5f}).Position({0.0f, 0.0f});
    auto* row = content.Add<engine::ui::HorizontalLayoutGroup>();
    row->SetSpacing(60.0f);
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    row->SetChildAlignment(engine::ui::TextAnchor::MiddleLeft);
    FitToContent(content);

    UINode primary = content.Child("PrimaryServices");
    auto* primaryRow = primary.Add<engine::ui::HorizontalLayoutGroup>();
    primaryRow->SetSpacing(40.0f);
    primaryRow->SetChildControlWidth(false);
    primaryRow->SetChildControlHeight(false);
    primaryRow->SetChildForceExpandWidth(false);
    primaryRow->SetChildForceExpandHeight(false);
    FitToContent(primary);

    UINode secondary = content.Child("SecondaryServices");
    auto* grid = secondary.Add<engine::ui::GridLayoutGroup>();
    grid->SetCellSize(SecondaryCell);
    grid->SetSpacing({40.0f, 36.0f});
    grid->SetStartAxis(engine::ui::GridLayoutGroup::Axis::Vertical);
    grid->SetConstraint(engine::ui::GridLayoutGroup::Constraint::FixedRowCount);
    grid->SetConstraintCount(secondaryRows);
    FitToContent(secondary);

    UINode close = overlay.Child("CloseButton").Anchors({1.0f, 1.0f}, {1.0f, 1.0f}).Position({-110.0f, -110.0f}).Size({120.0f, 120.0f});
    auto* closeButton = close.AddButton("X", 64);
    close.Get<engine::ui::Image>()->SetColor(Color(0.15f, 0.5f, 0.25f, 1.0f));  // dark enough for its white mark

    auto* ui = root->AddComponent<TBMyCenterUI>();
    ui->_myCenterCameraObject = cameraObject;
    ui->_fullScreenOverlay = overlay.gameObject();
    ui->_closeCenterButton = closeButton;
    ui->_primaryServiceObjectController = primary.Add<ServiceObjectController>();
    ui->_secondaryServiceObjectController = secondary.Add<SecondaryServiceObjectController>();
    return root;
}

}  // namespace

void TBMyCenterUI::RegisterTemplates() {
    engine::Resources::RegisterPrefab(UIObjectLandscapeName, [](engine::Transform* parent) {
        return BuildTemplate(parent, UIObjectLandscapeName, {1920.0f, 1080.0f}, 3);
    });
    engine::Resources::RegisterPrefab(UIObjectPortraitName, [](engine::Transform* parent) {
        return BuildTemplate(parent, UIObjectPortraitName, {1080.0f, 1920.0f}, 7);
    });
    SecondaryServiceObjectController::RegisterTemplate();
}

TBMyCenterUI* TBMyCenterUI::Create() {
    const bool portrait = engine::Screen::height() > engine::Screen::width();
    const auto* prefab = engine::Resources::LoadPrefab(portrait ? UIObjectPortraitName : UIObjectLandscapeName);
    auto* object = prefab ? prefab->Instantiate() : nullptr;
    auto* ui = object ? object->GetComponent<TBMyCenterUI>() : nullptr;
    if (!ui) {
        TBMyCenterLogger::LogError(CLASS_NAME, "The parents' center template is missing; the center cannot show.");
        if (object) engine::Destroy(object);
        return nullptr;
    }
    ui->Initialize();
    return ui;
}

void TBMyCenterUI::Initialize() {
    engine::DontDestroyOnLoad(gameObject());
    _scrollRect = GetComponentInChildren<engine::ui::ScrollRect>(true);
    if (_closeCenterButton) {
        _closeCenterButton->onClick().AddListener(engine::Delegate<void()>(this, [this] { HideFullScreenOverlay(); }));
    }
    if (_primaryServiceObjectController) _primaryServiceObjectController->Initialize();
    if (_secondaryServiceObjectController) _secondaryServiceObjectController->Initialize();
    _activeServiceObjects.clear();
    // Down without a report: nobody listens yet.
    _showing = false;
    if (_fullScreenOverlay) _fullScreenOverlay->SetActive(false);
    if (_myCenterCameraObject) _myCenterCameraObject->SetActive(false);
}

void TBMyCenterUI::ShowFullScreenOverlay() {
    _showing = true;
    if (_myCenterCameraObject) _myCenterCameraObject->SetActive(true);
    if (_fullScreenOverlay) _fullScreenOverlay->SetActive(true);
    if (_scrollRect) _scrollRect->SetHorizontalNormalizedPosition(0.0f);
    _multiTouchStateWhenOpened = engine::Input::multiTouchEnabled();
    engine::Input::SetMultiTouchEnabled(false);
    OnShowFullScreenOverlay.Invoke();
}

void TBMyCenterUI::HideFullScreenOverlay() {
    if (!_showing) return;
    _showing = false;
    if (_fullScreenOverlay) _fullScreenOverlay->SetActive(false);
    if (_myCenterCameraObject) _myCenterCameraObject->SetActive(false);
    engine::Input::SetMultiTouchEnabled(_multiTouchStateWhenOpened);
    OnHideFullScreenOverlay.Invoke();
}

void TBMyCenterUI::Dispose() {
    gameObject()->SetActive(false);  // off the screen now, gone (with every entry) at the end of the frame
    engine::Destroy(gameObject());
}

bool TBMyCenterUI::CanAddNewObject(const std::string& id) const {
    if (!_activeServiceObjects.contains(id)) return true;
    TBMyCenterLogger::LogError(CLASS_NAME, "A service with the ID: " + id + " already exists in My Center.");
    return false;
}

bool TBMyCenterUI::Record(ServiceObject* entry) {
    if (!entry) return false;
    _activeServiceObjects[entry->ID] = entry;
    return true;
}

bool TBMyCenterUI::AddPrimaryService(const std::string& id, int order, engine::RectTransform* content) {
    if (!CanAddNewObject(id) || !_primaryServiceObjectController) return false;
    return Record(_primaryServiceObjectController->AddNewServiceObject(id, order, content));
}

bool TBMyCenterUI::AddSecondaryServiceButton(const std::string& id, int order, engine::RectTransform* content,
                                             std::function<void()> tapAction) {
    if (!CanAddNewObject(id) || !_secondaryServiceObjectController) return false;
    return Record(_secondaryServiceObjectController->AddNewServiceObject(id, order, content, std::move(tapAction)));
}

bool TBMyCenterUI::AddCustomSecondaryServiceButton(const std::string& id, int order, engine::RectTransform* content) {
    if (!CanAddNewObject(id) || !_secondaryServiceObjectController) return false;
    return Record(_secondaryServiceObjectController->ServiceObjectController::AddNewServiceObject(id, order, content));
}

void TBMyCenterUI::RemoveServiceObject(const std::string& id) {
    const auto it = _activeServiceObjects.find(id);
    if (it == _activeServiceObjects.end()) return;
    ServiceObject* entry = it->second;
    _activeServiceObjects.erase(it);
    entry->Remove();
}

ServiceObject* TBMyCenterUI::FindServiceObject(const std::string& id) const {
    const auto it = _activeServiceObjects.find(id);
    return it == _activeServiceObjects.end() ? nullptr : it->second;
}

void TBMyCenterUI::Update() {
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) OnAndroidBackButtonPressed.Invoke();
}

}  // namespace TB::MyCenter
