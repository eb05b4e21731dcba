#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace engine::ui {
class Button;
class ScrollRect;
}  // namespace engine::ui

namespace TB::MyCenter {

// A full-screen page of one of the center's own services, made from its prefab file (one per
// orientation) and kept across scene loads: a camera of its own, a close button and the page's
// parts, found by child name. It starts hidden; Hide (close button, back key) raises
// OnOverlayHidden. Pages opened from it in the web view keep the back key off it until the web
// view closes. Main thread only.
class TBMyCenterServicePage : public engine::Behaviour {
public:
    static constexpr float CameraDepth = 82.0f;  // over the center, under the gate and popups

    engine::Event<> OnOverlayHidden;

    engine::Ref<engine::GameObject> _camera;
    engine::Ref<engine::ui::Button> _closeButton;

    // The page's prefab file for the orientation now, instantiated; null (logged with `logName`)
    // when it is missing or lacks its camera or close button ("Camera", "Canvas/Page/CloseButton").
    static engine::GameObject* Instantiate(const std::string& landscapeName, const std::string& portraitName, const std::string& logName);
    static bool IsLandscape();

    ~TBMyCenterServicePage() override;

    bool IsShowing() const { return _showing; }
    virtual void Show();
    virtual void Hide();
    // Something opened from the page is on screen: the back key leaves the page alone.
    bool IsExternalPageShowing() const { return _externalPageShowing; }
    void SetExternalPageShowing(bool showing);
    // Opens `url` in the in-app web view; the page counts it as on screen until a web view closes.
    void OpenInWebView(const std::string& url);

    // A part under the root by path, or null.
    template <class T>
    T* Part(const std::string& path) const;

protected:
    // Binds the close button and hides the page without a report; call once from Initialize.
    void InitializePage();
    void Update() override;
    // The back key was released while the page shows and nothing opened from it is up.
    virtual void OnBackKey() { Hide(); }

private:
    void HandleOnWebViewClosed(int id);
    void StopListeningToWebView();

    bool _showing = false;
    bool _externalPageShowing = false;
    // The back key went down while the page was in front: only that press's release closes it,
    // so the press that closed a web page opened from here does not close the page too.
    bool _backKeyArmed = false;
    bool _listeningToWebView = false;
};

}  // namespace TB::MyCenter

#include "engine/core/GameObject.h"

template <class T>
T* TB::MyCenter::TBMyCenterServicePage::Part(const std::string& path) const {
    auto* found = gameObject()->transform()->Find(path);
    return found ? found->gameObject()->template GetComponent<T>() : nullptr;
}
