/*
 * Logs one line for each menu change event, subscribed for exactly as long as the object lives.
 */
#include "app/runner/HubAnnouncer.h"

#include <cstdio>
#include <string>

#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "app/hub/MainHubModule.h"
#include "engine/core/Time.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL {

using Base::EventAggregator::TBBaseEventAggregator;

HubAnnouncer::HubAnnouncer() {
    TBBaseEventAggregator::GetEvent<MainHubMenuChangeEvent>().Subscribe(engine::Bind(this, &HubAnnouncer::HandleMenuChange));
}

HubAnnouncer::~HubAnnouncer() {
    // Binds the same object and method as the constructor did; a subscription left behind would
    // call into a destroyed object.
    TBBaseEventAggregator::GetEvent<MainHubMenuChangeEvent>().Unsubscribe(engine::Bind(this, &HubAnnouncer::HandleMenuChange));
}

void HubAnnouncer::HandleMenuChange(MainHubMenuType type, bool shown) {
    char seconds[32];
    // Writes two decimals, 7.5 as "7.50"; a number too long for the buffer is cut off, not
    // overrun.
    std::snprintf(seconds, sizeof seconds, "%.2f", engine::Time::realtimeSinceStartupAsDouble());
    engine::Debug::Log(std::string("quillora: hub: ") + MainHub::ToString(type) + (shown ? " opened at " : " closed at ") +
                       seconds + " s");
}

}  // namespace TB::QL
