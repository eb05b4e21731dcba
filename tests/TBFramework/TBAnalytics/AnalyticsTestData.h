#pragma once

#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"

namespace TB::Analytics::testing {

// A runtime core data record whose analytics module starts SensorsData and engine analytics.
inline Base::TBBaseRuntimeCoreData SensorsConfigured() {
    Base::TBBaseRuntimeCoreData data;
    auto& record = data.analyticsInformationData;
    record.enabled = true;
    record.sensorsDataEnabled = true;
    record.engineAnalyticsEnabled = true;
    record.sensorsDataAppName = "quillora";
    record.sensorsDataProductionServerURL = "https://sensors.example/sa";
    record.sensorsDataDebugServerURL = "https://sensors.example/debug";
    return data;
}

}  // namespace TB::Analytics::testing
