#pragma once

#include <string>

#include "engine/text/Json.h"

namespace TB::Base {

// The framework's own switches.
struct BaseInformationData {
    std::string version;
    bool killOutgoingTraffic = false;  // no backend configuration fetch
    bool killParentsLock = false;      // the parental lock passes without showing
    bool autoChangeMathQuestion = false;
    bool forceTestModeOn = false;
    bool showConnectionScreen = false;
    bool canPlayOffline = false;
    std::string privacyPolicyBackgroundPrefabPath;  // resource path of the privacy popup's background
    bool privacyPolicyShowPopupInOfflineState = false;
    bool killPrivacyPolicy = false;  // no privacy gate at start
    bool tbChinaPIPLEnabled = false;
};
ENGINE_JSON_RECORD(BaseInformationData, version, killOutgoingTraffic, killParentsLock, autoChangeMathQuestion,
                   forceTestModeOn, showConnectionScreen, canPlayOffline, privacyPolicyBackgroundPrefabPath,
                   privacyPolicyShowPopupInOfflineState, killPrivacyPolicy, tbChinaPIPLEnabled)

}  // namespace TB::Base
