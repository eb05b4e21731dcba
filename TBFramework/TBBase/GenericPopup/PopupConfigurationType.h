#pragma once

namespace TB::Base::GenericPopup::Core {

// Default: a header picture chosen from HeaderIcons; Custom: a header template by resource path.
enum class PopupConfigurationType {
    Default = 0,
    Custom = 1,
};

}  // namespace TB::Base::GenericPopup::Core
