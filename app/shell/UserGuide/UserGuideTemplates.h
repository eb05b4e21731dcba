#pragma once

namespace TB::QL::Core::UserGuide {

// The guide popups' templates, built in code and registered as prefabs under "QLPopup/" + the
// popup's type name, so the popup stack opens them by type.
class UserGuideTemplates {
public:
    // The official account's QR code as the window shows it.
    static constexpr const char* OfficialAccountQRCodeSprite = "UserGuide/OfficialAccountQRCode";

    static void Register();
};

}  // namespace TB::QL::Core::UserGuide
