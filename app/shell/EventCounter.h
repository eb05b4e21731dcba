#pragma once

#include <functional>

namespace TB::QL {

// Calls back every triggerCount counted events (on every one for a trigger count of 0 or 1).
class EventCounter {
public:
    EventCounter(int triggerCount, std::function<void()> callback)
        : triggerCount(triggerCount), CallbackEvent(std::move(callback)) {}

    void Count() {
        if (++currentCount >= triggerCount) {
            currentCount = 0;
            if (CallbackEvent) CallbackEvent();
        }
    }
    void Clear() { currentCount = 0; }

    int triggerCount;
    int currentCount = 0;
    std::function<void()> CallbackEvent;
};

}  // namespace TB::QL
