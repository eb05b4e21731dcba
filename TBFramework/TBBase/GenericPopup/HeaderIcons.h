#pragma once

namespace TB::Base::GenericPopup {

// The header pictures of the popup templates.
enum class HeaderIcons {
    None = 0,
    Tobrik_Jolly = 1,
    Tobrik_Smile = 2,
    Tobrik_Wave = 3,
    Tobrik_PointAt = 4,
    Tobrik_Nubo_Wave = 5,
    Nubo_Annoyed = 6,
    Nubo_Happy = 7,
    Nubo_RedHat = 8,
    Nubo_Smile = 9,
};

const char* ToString(HeaderIcons icon);

}  // namespace TB::Base::GenericPopup
