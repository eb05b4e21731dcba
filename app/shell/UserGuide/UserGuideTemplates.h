#pragma once

#include "TBFramework/TBAccount/UI/TBAccountUIPanelQRCodePopup.h"

namespace TB::QL::Core::UserGuide {

// The guide popups' templates, built in code and registered as prefabs under "QLPopup/" + the
// popup's type name, so the popup stack opens them by type.
class UserGuideTemplates {
public:
    // The official account's QR code as the window shows it: the account module's follow code, a
    // real one, which both write to the same file for the gallery.
    static constexpr const char* OfficialAccountQRCodeSprite = Account::UI::TBAccountUIPanelQRCodePopup::FixedQRCodeSprite;

    static void Register();
};

}  // namespace TB::QL::Core::UserGuide
