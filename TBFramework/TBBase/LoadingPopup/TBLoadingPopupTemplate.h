#pragma once

namespace TB::Base::Utilities {

// The built-in loading overlay, built in code and registered as the prefab "TBLoadingPopup":
// a landscape and a portrait canvas, each with a dimmed background (off in the template) and a
// spinner.
class TBLoadingPopupTemplate {
public:
    static void Register();
};

}  // namespace TB::Base::Utilities
