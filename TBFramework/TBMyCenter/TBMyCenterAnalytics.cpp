/*
 * Sends the center's events by name to the engine-analytics manager first and then to SensorsData;
 * the enter-failure event bypasses SendEvent and calls SensorsData directly, so engine analytics
 * gets no record of it.
 */
#include "TBFramework/TBMyCenter/TBMyCenterAnalytics.h"

#include "TBFramework/TBAnalytics/TBAnalytics.h"

namespace TB::MyCenter {

void TBMyCenterAnalytics::SendEvent(const std::string& name) {
    auto& analytics = Analytics::TBAnalytics::Instance();
    analytics.EngineAnalytics().LogEvent(name);
    analytics.SensorsData().LogEvent(name);
}

void TBMyCenterAnalytics::SendMyCenterEntryTapEvent() { SendEvent("MyCenter_Entry_Tap"); }
void TBMyCenterAnalytics::SendMyCenterEnterEvent() { SendEvent("MyCenter_Enter"); }
void TBMyCenterAnalytics::SendMyCenterEnterFailEvent() { Analytics::TBAnalytics::Instance().SensorsData().LogEvent("MyCenter_Enter_Fail"); }

}  // namespace TB::MyCenter
