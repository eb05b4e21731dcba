#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "app/core/SceneName.h"

namespace TB::QL::Core {

enum class OverlayPopupType : int32_t { StudyTimeLimit = 0, FreezeTime = 1 };

// An app-wide popup that may interrupt any scene, shown one at a time by OverlayPopupManager and
// told about scene changes, framework screens and the study center.
class IOverlayPopup {
public:
    using CloseCallback = std::function<void(IOverlayPopup*)>;

    virtual ~IOverlayPopup() = default;
    virtual OverlayPopupType PopupType() const = 0;
    virtual void OnSceneTransitionStart(Common::SceneName currentScene, Common::SceneName targetScene) = 0;
    virtual void OnSceneTransitionFinish(Common::SceneName currentScene, Common::SceneName previousScene) = 0;
    virtual void OnFrameWorkModuleVisibilityChanged(const std::string& moduleName, bool open) = 0;
    virtual void OnStudyCenterVisibilityChanged(bool open) = 0;
    // Shows the popup; it calls `onClose` with itself once it has closed.
    virtual void ShowPopup(CloseCallback onClose) = 0;
};

}  // namespace TB::QL::Core
