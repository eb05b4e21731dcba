#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "app/core/IInputBlocker.h"
#include "app/shell/Popup/IQLPopup.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/diagnostics/TypeName.h"
#include "engine/ui/CanvasScaler.h"

namespace TB::QL::Common::Popup {

// What the popup stack blocks while any popup is open.
class QLPopupManagerInputBlocker : public Core::IInputBlocker {
public:
    bool BlockTap() const override { return true; }
    bool BlockSwap() const override { return true; }
};

// The app's modal popups and windows, opened by type from the templates "QLPopup/" + the type's
// name on the one popup canvas. The stack shows a popup, waits for its answer, hides and destroys
// it and then answers its opener; while any popup is open it blocks taps and swipes and takes
// the back key (priority 5), which goes to the top popup.
//
// Every opener is answered exactly once, however its popup closes: by its answer, by HidePopup,
// or by being destroyed (false for the last two); an opener whose popup is refused (a second one
// of a one-instance type) is answered false at once. A camera depth given at opening holds while
// the popup is open; when it closes the canvas takes the depth of the newest popup still open
// that gave one, else its own. Main thread only.
class QLPopupManager {
public:
    using ScreenMatchMode = engine::ui::CanvasScaler::ScreenMatchMode;
    static constexpr int BackKeyPriority = 5;
    static constexpr const char* TemplateFolder = "QLPopup/";

    template <class T>
    static void ShowPopup(std::function<void()> callback, std::optional<int> cameraDepth = {}, std::string popupName = {},
                          ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight) {
        ShowPopup<T>(std::any(), std::move(callback), cameraDepth, std::move(popupName), screenMatchMode);
    }
    template <class T>
    static void ShowPopup(std::any param, std::function<void()> callback, std::optional<int> cameraDepth = {},
                          std::string popupName = {}, ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight) {
        ShowPopup<T>(
            std::move(param),
            std::function<void(bool)>([callback = std::move(callback)](bool) {
                if (callback) callback();
            }),
            cameraDepth, std::move(popupName), screenMatchMode);
    }
    // The match mode is accepted and not applied.
    template <class T>
    static void ShowPopup(std::any param, std::function<void(bool confirm)> callback, std::optional<int> cameraDepth = {},
                          std::string popupName = {}, ScreenMatchMode /*screenMatchMode*/ = ScreenMatchMode::MatchWidthOrHeight) {
        static_assert(std::is_base_of_v<IQLPopup, T> && std::is_base_of_v<engine::Component, T>,
                      "a popup is a component that implements IQLPopup");
        Open(popupName.empty() ? engine::ShortTypeName(typeid(T)) : popupName, std::move(param), std::move(callback),
             cameraDepth, &IsA<T>, std::is_base_of_v<IOneInstancePopup, T>, &Take<T>);
    }

    // Hides the first open popup of type T, answers its opener false, then calls back; with none
    // open it calls back at once.
    template <class T>
    static void HidePopup(std::function<void()> callback) {
        HideFirst(&IsA<T>, std::move(callback));
    }
    // Hides every open popup from the top down and stops blocking input; the popups stay listed
    // and the back key stays routed to the top one. For the content auto-tester.
    static void HideAll();
    template <class T>
    static bool IsPopupOnScreen() {
        return FindFirst(&IsA<T>) != nullptr;
    }
    // The first open T from the bottom, or none.
    template <class T>
    static T* GetPopup() {
        return dynamic_cast<T*>(FindFirst(&IsA<T>));
    }
    static bool IsShowing();
    static int OpenCount();
    // The newest open popup that is not closing, or none.
    static IQLPopup* TopPopup();
    static const QLPopupManagerInputBlocker& Blocker();

    // The popup bases report their destruction: a popup destroyed outside the stack's closing
    // leaves the stack, and its opener hears false.
    static void OnPopupDestroyed(IQLPopup* popup);

private:
    using Matcher = bool (*)(IQLPopup*);
    using Taker = IQLPopup* (*)(engine::GameObject*);

    template <class T>
    static bool IsA(IQLPopup* popup) {
        return dynamic_cast<T*>(popup) != nullptr;
    }
    template <class T>
    static IQLPopup* Take(engine::GameObject* go) {
        return go->GetComponent<T>();
    }

    static void Open(const std::string& templateName, std::any param, std::function<void(bool)> callback,
                     std::optional<int> cameraDepth, Matcher isT, bool oneInstance, Taker take);
    static IQLPopup* FindFirst(Matcher isT);
    static void HideFirst(Matcher isT, std::function<void()> callback);
    static void Answer(IQLPopup* popup, bool confirm);
    static void Close(IQLPopup* popup, bool answer, std::function<void()> then);
    static void HandleOnAndroidBackButton();
};

}  // namespace TB::QL::Common::Popup
