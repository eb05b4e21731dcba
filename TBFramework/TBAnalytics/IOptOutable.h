#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/text/Json.h"

namespace TB::Analytics {

struct AppsFlyerOptOutData {
    std::string identityValue;
    std::string propertyId;
    std::string apiToken;
};
ENGINE_JSON_RECORD(AppsFlyerOptOutData, identityValue, propertyId, apiToken)

struct MixpanelOptOutData {
    std::string distinctId;
    std::string projectToken;
};
ENGINE_JSON_RECORD(MixpanelOptOutData, distinctId, projectToken)

struct SensorsDataOptOutData {
    std::string distinctId;
    bool isLoginId = false;
    std::string bundleId;
};
ENGINE_JSON_RECORD(SensorsDataOptOutData, distinctId, isLoginId, bundleId)

// The body of the backend's opt-out request; each remote service fills its own member.
struct OptOutRequestData {
    AppsFlyerOptOutData appsflyer;
    MixpanelOptOutData mixpanel;
    SensorsDataOptOutData sensorsdata;
};
ENGINE_JSON_RECORD(OptOutRequestData, appsflyer, mixpanel, sensorsdata)

// A service that can stop collecting on this device.
class IOptOutable {
public:
    virtual ~IOptOutable() = default;
    virtual bool CanOptOut() = 0;
    // For log lines.
    virtual std::string ClassName() const = 0;
};

// Stops by itself, and reports exactly one of the two events later.
class ILocalOptOutable : public IOptOutable {
public:
    engine::Event<ILocalOptOutable*> OnOptOutSucceed;
    engine::Event<ILocalOptOutable*> OnOptOutFailed;
    virtual void OptOut() = 0;
};

// Stopped by the maker's backend: fills its member of the request and reports ready; told the
// backend's verdict through CompleteOptingOut.
class IRemoteOptOutable : public IOptOutable {
public:
    engine::Event<IRemoteOptOutable*> OnReadyToOptOut;
    virtual void OptOut(OptOutRequestData& request) = 0;
    virtual void CompleteOptingOut(bool success) = 0;
};

}  // namespace TB::Analytics
