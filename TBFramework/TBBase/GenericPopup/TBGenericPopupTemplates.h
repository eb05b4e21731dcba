#pragma once

namespace TB::Base::GenericPopup {

// The built-in popup templates, built in code and registered as prefabs under
// "TBGenericPopup" (scales with the screen) and "TBGenericPopupFixedSize" (keeps its pixel size).
class TBGenericPopupTemplates {
public:
    static void Register();
};

}  // namespace TB::Base::GenericPopup
