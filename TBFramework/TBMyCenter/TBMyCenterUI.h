#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace engine::ui {
class Button;
class ScrollRect;
}  // namespace engine::ui

namespace TB::MyCenter {

class ServiceObject;
class ServiceObjectController;
class SecondaryServiceObjectController;

// The parents' center's screen: the full-screen center with its close button and its service
// entries (a primary row of large tiles and a secondary list of buttons, in a horizontal scroll
// view) over everything the app draws, on a camera of its own. Made from its template each time
// the module loads, kept across scene loads, destroyed with every entry when the module unloads.
// It reports; the module decides. The center starts hidden. Main thread only.
class TBMyCenterUI : public engine::Behaviour {
public:
    static constexpr const char* CLASS_NAME = "TBMyCenterUI";
    static constexpr const char* UIObjectLandscapeName = "TBMyCenterUI_Landscape";
    static constexpr const char* UIObjectPortraitName = "TBMyCenterUI_Portrait";
    static constexpr float CameraDepth = 80.0f;  // over the app, under the parental gate and popups

    // Raised in every frame in which the back key was released, whatever the state.
    engine::Event<> OnAndroidBackButtonPressed;
    // Raised after the center has been shown, and after it has been hidden (also by its close button).
    engine::Event<> OnShowFullScreenOverlay;
    engine::Event<> OnHideFullScreenOverlay;

    // Template references.
    engine::Ref<engine::GameObject> _myCenterCameraObject;
    engine::Ref<engine::GameObject> _fullScreenOverlay;
    engine::Ref<engine::ui::Button> _closeCenterButton;
    engine::Ref<ServiceObjectController> _primaryServiceObjectController;
    engine::Ref<SecondaryServiceObjectController> _secondaryServiceObjectController;

    static void RegisterTemplates();
    // Makes the screen for the current orientation from its prefab file ("TBMyCenterUI_Landscape"
    // or "_Portrait"), its parts found by child name; kept across scene loads.
    static TBMyCenterUI* Create();
    // The screen's component on a tree made from its file; null when a part is missing.
    static TBMyCenterUI* Attach(engine::GameObject* root);

    void Initialize();
    bool IsShowing() const { return _showing; }
    void ShowFullScreenOverlay();
    void HideFullScreenOverlay();
    void Dispose();

    // Entries, one per id: a second one with a listed id is refused (logged) and left to its service.
    // Answer whether the entry was listed.
    bool AddPrimaryService(const std::string& id, int order, engine::RectTransform* content);
    bool AddSecondaryServiceButton(const std::string& id, int order, engine::RectTransform* content, std::function<void()> tapAction);
    bool AddCustomSecondaryServiceButton(const std::string& id, int order, engine::RectTransform* content);
    // Removes and destroys the entry with that id; nothing when there is none.
    void RemoveServiceObject(const std::string& id);
    // The listed entry with that id, or null.
    ServiceObject* FindServiceObject(const std::string& id) const;

protected:
    void Update() override;

private:
    bool CanAddNewObject(const std::string& id) const;
    bool Record(ServiceObject* entry);

    engine::Ref<engine::ui::ScrollRect> _scrollRect;
    std::map<std::string, ServiceObject*> _activeServiceObjects;  // owned by the two containers
    bool _showing = false;
    // The back key went down with no web page over the center.
    bool _backKeyArmed = false;
    bool _multiTouchStateWhenOpened = true;
};

}  // namespace TB::MyCenter
