#include "TBFramework/TBBase/GenericPopup/HeaderIcons.h"

namespace TB::Base::GenericPopup {

const char* ToString(HeaderIcons icon) {
    switch (icon) {
        case HeaderIcons::None: return "None";
        case HeaderIcons::Tobrik_Jolly: return "Tobrik_Jolly";
        case HeaderIcons::Tobrik_Smile: return "Tobrik_Smile";
        case HeaderIcons::Tobrik_Wave: return "Tobrik_Wave";
        case HeaderIcons::Tobrik_PointAt: return "Tobrik_PointAt";
        case HeaderIcons::Tobrik_Nubo_Wave: return "Tobrik_Nubo_Wave";
        case HeaderIcons::Nubo_Annoyed: return "Nubo_Annoyed";
        case HeaderIcons::Nubo_Happy: return "Nubo_Happy";
        case HeaderIcons::Nubo_RedHat: return "Nubo_RedHat";
        case HeaderIcons::Nubo_Smile: return "Nubo_Smile";
    }
    return "Unknown";
}

}  // namespace TB::Base::GenericPopup
