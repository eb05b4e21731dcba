#pragma once

#include <string>
#include <typeinfo>

#include "TBFramework/TBBase/EventAggregator/TBBaseEventBase.h"
#include "engine/StaticState.h"

namespace TB::Base::EventAggregator {

// The process-wide bus: one shared object per event class, made on first request.
// Main thread only; nothing is queued.
class TBBaseEventAggregator {
public:
    template <class TEvent>
    static TEvent& GetEvent() {
        static TEvent event;
        static const bool registered = [] {
            // A fresh world per test: drop the subscriptions, keep the object.
            engine::StaticState::RegisterReset(std::string("TBBaseEventAggregator/") + typeid(TEvent).name(),
                                               [] { event.Clear(); });
            return true;
        }();
        (void)registered;
        return event;
    }
};

}  // namespace TB::Base::EventAggregator
