/*
 * Builds the parents' center from a prefab, shows and hides it, and keeps a list by id of the
 * service entries in it. Create loads the layout, Attach finds its parts and adds the components,
 * and Initialize then wires them; each step needs what the one before left. A new entry is checked
 * against the list, built by one of two containers, then listed. Showing and hiding share one flag
 * and the saved multi-touch setting, while Update turns the back key into an event and leaves the
 * closing to its listeners.
 */
#include "TBFramework/TBMyCenter/TBMyCenterUI.h"

#include <utility>

#include "TBFramework/TBBase/WebView/TBBaseWebView.h"
#include "TBFramework/TBMyCenter/SecondaryServiceObjectController.h"
#include "TBFramework/TBMyCenter/ServiceObjectController.h"
#include "TBFramework/TBMyCenter/TBMyCenterLanguageTextSnippet.h"
#include "TBFramework/TBMyCenter/TBMyCenterLogger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIBuilder.h"

namespace TB::MyCenter {
namespace {

constexpr const char* TitleText = "Parents' Center";

}  // namespace

void TBMyCenterUI::RegisterTemplates() { SecondaryServiceObjectController::RegisterTemplate(); }

// Orientation is read once, here: 1080 by 1920 gives the portrait layout, while a square screen,
// not being higher than wide, gets the landscape one.
TBMyCenterUI* TBMyCenterUI::Create() {
    const bool portrait = engine::Screen::height() > engine::Screen::width();
    engine::ui::UIBuilder::EnsureEventSystem();
    const auto* prefab = engine::Resources::LoadPrefab(portrait ? UIObjectPortraitName : UIObjectLandscapeName);
    auto* object = prefab ? prefab->Instantiate() : nullptr;
    auto* ui = object ? Attach(object) : nullptr;
    if (!ui) {
        TBMyCenterLogger::LogError(CLASS_NAME, "The parents' center template is missing or incomplete; the center cannot show.");
        if (object) engine::Destroy(object);
        return nullptr;
    }
    ui->Initialize();
    return ui;
}

// Checks the required parts before adding any component, so on null the tree is unchanged and
// still the caller's to destroy. Only the title may be absent.
TBMyCenterUI* TBMyCenterUI::Attach(engine::GameObject* root) {
    const auto find = [root](const char* path) -> engine::GameObject* {
        auto* found = root->transform()->Find(path);
        return found ? found->gameObject() : nullptr;
    };
    auto* camera = find("MyCenterCamera");
    auto* overlay = find("Canvas/FullScreenOverlay");
    auto* close = find("Canvas/FullScreenOverlay/CloseButton");
    auto* title = find("Canvas/FullScreenOverlay/Title");
    auto* primary = find("Canvas/FullScreenOverlay/ServicesScrollView/Viewport/Content/PrimaryServices");
    auto* secondary = find("Canvas/FullScreenOverlay/ServicesScrollView/Viewport/Content/SecondaryServices");
    if (!camera || !overlay || !close || !primary || !secondary || !close->GetComponent<engine::ui::Button>()) return nullptr;
    // The title reads the module's texts in the device's language.
    if (title) title->AddComponent<TBMyCenterLanguageTextSnippet>()->SetText(TitleText);
    auto* ui = root->AddComponent<TBMyCenterUI>();
    ui->_myCenterCameraObject = camera;
    ui->_fullScreenOverlay = overlay;
    ui->_closeCenterButton = close->GetComponent<engine::ui::Button>();
    ui->_primaryServiceObjectController = primary->AddComponent<ServiceObjectController>();
    ui->_secondaryServiceObjectController = secondary->AddComponent<SecondaryServiceObjectController>();
    return ui;
}

// Meant to run once, after Attach: a second run would add another listener to the close button and
// empty the list of entries.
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
    // HideFullScreenOverlay cannot do this: with _showing false it returns before switching
    // anything off. The root stays active, so Update still runs while the center is hidden.
    if (_fullScreenOverlay) _fullScreenOverlay->SetActive(false);
    if (_myCenterCameraObject) _myCenterCameraObject->SetActive(false);
}

void TBMyCenterUI::ShowFullScreenOverlay() {
    _showing = true;
    if (_myCenterCameraObject) _myCenterCameraObject->SetActive(true);
    if (_fullScreenOverlay) _fullScreenOverlay->SetActive(true);
    if (_scrollRect) _scrollRect->SetHorizontalNormalizedPosition(0.0f);
    // Read before the next line switches it off; the other way round false would be stored, and
    // closing would leave multi-touch off for the app.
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
    // The key is the entry's own ID, not the id the caller passed; finding and removing by the
    // passed id rely on the container giving both the same value.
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
    // The qualified name picks the base class's version, which takes no tap action, over the
    // secondary container's own one with its fourth parameter.
    return Record(_secondaryServiceObjectController->ServiceObjectController::AddNewServiceObject(id, order, content));
}

void TBMyCenterUI::RemoveServiceObject(const std::string& id) {
    const auto it = _activeServiceObjects.find(id);
    if (it == _activeServiceObjects.end()) return;
    ServiceObject* entry = it->second;
    // The pointer was copied out first because erasing ends the iterator. Unlisting comes before
    // Remove, so code that runs during the removal no longer finds the entry by its id.
    _activeServiceObjects.erase(it);
    entry->Remove();
}

ServiceObject* TBMyCenterUI::FindServiceObject(const std::string& id) const {
    const auto it = _activeServiceObjects.find(id);
    return it == _activeServiceObjects.end() ? nullptr : it->second;
}

void TBMyCenterUI::Update() {
    // A web page over the center takes the back key first (its history, then its close): a press
    // that began while a page showed is the page's, even when its release finds the page gone.
    const bool pageShowing = Base::WebView::TBBaseWebView::Overlay() != nullptr;
    // Armed at the press, decided at the release. Press with a page up, page closes, release: the
    // flag is false and nothing is raised. Press with no page, page opens, release: armed, but the
    // page now showing holds the event back.
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) _backKeyArmed = !pageShowing;
    if (!engine::Input::GetKeyUp(engine::KeyCode::Escape)) return;
    // The exchange stands first so that the flag is cleared even when a page blocks the event.
    // _showing is not asked, so a hidden center raises it too.
    if (std::exchange(_backKeyArmed, false) && !pageShowing) OnAndroidBackButtonPressed.Invoke();
}

}  // namespace TB::MyCenter
