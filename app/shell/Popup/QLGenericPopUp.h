#pragma once

#include <any>
#include <functional>
#include <optional>

#include "app/shell/Popup/QLGenericPopupConfiguration.h"
#include "app/shell/Popup/QLPopupManager.h"

namespace TB::QL::Common::Popup {

// One front for app code that shows either the framework's generic message popup or a popup of
// the app's stack.
class QLGenericPopUp {
public:
    // The framework's popup with one button.
    static void Show(const QLGenericPopupConfiguration& configuration, std::function<void()> onClose);
    // The framework's popup with two buttons; true for the right one.
    static void Show(const QLGenericPopupConfiguration& configuration, std::function<void(bool)> onClose);
    // A popup of the app's stack.
    template <class T>
    static void Show(std::any param, std::function<void(bool)> answer, std::optional<int> cameraDepth = {},
                     QLPopupManager::ScreenMatchMode screenMatchMode = QLPopupManager::ScreenMatchMode::MatchWidthOrHeight) {
        QLPopupManager::ShowPopup<T>(std::move(param), std::move(answer), cameraDepth, {}, screenMatchMode);
    }
};

}  // namespace TB::QL::Common::Popup
