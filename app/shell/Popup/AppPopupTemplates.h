#pragma once

namespace TB::QL::Common::Popup {

// The templates of the app's own feature popups, under "QLPopup/" + the type's name like every
// popup of the stack: the update offer, the choice between local and server progress, and the
// QR code; and the update offer's line template. Their pictures are the content's, under
// "QLPopup/<type>/".
class AppPopupTemplates {
public:
    static constexpr const char* UpdatePopupLineTemplate = "Utils/UpdatePopup/Line";

    static void Register();
};

}  // namespace TB::QL::Common::Popup
