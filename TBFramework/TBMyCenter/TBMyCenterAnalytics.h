#pragma once

#include <string>

namespace TB::MyCenter {

// The parents' center's analytics events: to the engine-analytics and SensorsData managers,
// without parameters, unless said otherwise.
class TBMyCenterAnalytics {
public:
    static void SendMyCenterEntryTapEvent();
    static void SendMyCenterEnterEvent();
    // SensorsData only.
    static void SendMyCenterEnterFailEvent();
    // One of the center's own events by name, to both managers.
    static void SendEvent(const std::string& name);
};

}  // namespace TB::MyCenter
