#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace TB::Base {
class TBBaseTask;
}

namespace TB::Base::Utilities {

class TBLoadingPopupController;

// One shared waiting overlay that any part of the framework raises under an access point of its
// own. It stays until every access point that raised it has closed it, so overlapping waits
// never take each other's overlay down. The overlay lives on an object kept across scene
// loads. Main thread only.
class TBLoadingPopup {
public:
    static constexpr const char* ClassName = "TBLoadingPopup";
    static constexpr const char* TBLoadingPopupResourcePath = "TBLoadingPopup";

    // With the background; the visuals appear after showDelay seconds of real time (at once
    // for 0). The background choice of the call that made the overlay holds while it exists.
    static void ShowPopup(const std::string& accessPoint, float showDelay = 0.0f);
    static void ShowPopup(const std::string& accessPoint, bool backgroundEnabled, float showDelay);
    // Closing an access point that holds nothing is logged as an error.
    static void ClosePopup(const std::string& accessPoint);
    // An overlay exists (also while its visuals wait for their delay).
    static bool IsShowing();

    // For diagnostics and tests.
    static engine::GameObject* CurrentPopup();
    static std::vector<std::string> CurrentAccessPoints();
};

}  // namespace TB::Base::Utilities
