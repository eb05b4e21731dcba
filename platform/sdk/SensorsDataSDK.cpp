/*
 * Records tracked analytics events in one process-wide list, which grows until Reset empties it.
 */
#include "sdk/SensorsDataSDK.h"

#include "engine/core/StaticState.h"

namespace sdk {

namespace {

std::vector<SensorsDataTrackedEvent>& Tracked() {
    // Made on first use, together with the registration that lets StaticState clear it. Callers of
    // TrackedEvents see this live list, so a later Track may move its elements.
    static std::vector<SensorsDataTrackedEvent> tracked;
    static const engine::StaticStateReset reset("sdk::SensorsDataSDK", &SensorsDataSDK::Reset);
    return tracked;
}

}  // namespace

void SensorsDataSDK::Track(const std::string& eventName, const std::string& propertiesJson) {
    Tracked().push_back({eventName, propertiesJson});
}

const std::vector<SensorsDataTrackedEvent>& SensorsDataSDK::TrackedEvents() { return Tracked(); }

void SensorsDataSDK::Reset() { Tracked().clear(); }

}  // namespace sdk
