#pragma once

#include <string>
#include <typeinfo>

#include "TBFramework/TBBase/EventAggregator/TBBaseEventBase.h"
#include "engine/core/StaticState.h"

namespace TB::Base::EventAggregator {

// The process-wide bus: one shared object per event class, made on first request and never
// destroyed, so a subscriber that unsubscribes from its destructor at exit (a singleton made
// before the event) finds it still there. Main thread only; nothing is queued.
class TBBaseEventAggregator {
public:
    template <class TEvent>
    static TEvent& GetEvent() {
        static TEvent& event = *new TEvent();
        // A fresh world per test: drop the subscriptions, keep the object.
        static const engine::StaticStateReset reset(std::string("TBBaseEventAggregator/") + typeid(TEvent).name(),
                                                    [] { event.Clear(); });
        return event;
    }
};

// The bus's event of this class, in short.
template <class TEvent>
TEvent& Bus() {
    return TBBaseEventAggregator::GetEvent<TEvent>();
}

}  // namespace TB::Base::EventAggregator
