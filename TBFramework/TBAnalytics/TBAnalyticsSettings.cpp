/*
 * Fetches the analytics keys by handing the resource name and the local settings' section name to
 * the shared base settings loader.
 */
#include "TBFramework/TBAnalytics/TBAnalyticsSettings.h"

#include "TBFramework/TBBase/RuntimeData/TBBaseSettingsResource.h"

namespace TB::Analytics {

TBAnalyticsSettings TBAnalyticsSettings::Load() {
    return Base::TBBaseSettingsResource::Load<TBAnalyticsSettings>(Resource, LocalSettingsSection, "TBAnalytics",
                                                                   "the services start without their keys");
}

}  // namespace TB::Analytics
