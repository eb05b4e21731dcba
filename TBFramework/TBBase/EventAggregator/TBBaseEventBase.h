#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/core/Delegate.h"

namespace TB::Base::EventAggregator {

namespace detail {
// Scalars travel by value, everything else by const reference.
template <class T>
using Param = std::conditional_t<std::is_scalar_v<T>, T, const T&>;
}  // namespace detail

// Base of every event class of the bus, by payload types (none to four). Publish calls the
// subscribers present when it starts, from the last subscribed to the first; on events with no
// or one payload value Subscribe first removes an equal handler, on the others it only appends.
template <class... T>
class TBBaseEventBase {
    static_assert(sizeof...(T) <= 4, "events carry at most four payload values");

public:
    using EventAction = engine::Delegate<void(detail::Param<T>...)>;

    virtual ~TBBaseEventBase() = default;

    void Subscribe(EventAction action) {
        if (!action) return;
        if constexpr (sizeof...(T) <= 1) RemoveFirst(action);
        _subscriptions.push_back({std::move(action), true});
    }

    void Unsubscribe(const EventAction& action) { RemoveFirst(action); }

    // A failing handler ends the pass; its exception reaches the publisher.
    void Publish(detail::Param<T>... payload) {
        PassGuard guard(*this);
        for (auto i = _subscriptions.size(); i-- > 0;) {
            // Copy: the handler may subscribe others and grow the list under us.
            if (!_subscriptions[i].live) continue;
            const EventAction action = _subscriptions[i].action;
            if (action.IsTargetDestroyed()) continue;  // never call into a destroyed object
            action(payload...);
        }
    }

    int SubscriberCount() const {
        int count = 0;
        for (const auto& s : _subscriptions) count += s.live ? 1 : 0;
        return count;
    }
    // Entries held, removed ones that a running pass still steps over included (diagnostics).
    size_t StoredSubscriptions() const { return _subscriptions.size(); }

    void Clear() {
        if (_passes > 0) {
            for (auto& s : _subscriptions) s.live = false;
            _tombstones = !_subscriptions.empty();  // erased once the outermost pass ends
        } else {
            _subscriptions.clear();
        }
    }

private:
    struct Subscription {
        EventAction action;
        bool live;
    };

    // While a pass runs, removed entries stay as tombstones so the pass's positions hold.
    struct PassGuard {
        explicit PassGuard(TBBaseEventBase& e) : event(e) { ++event._passes; }
        ~PassGuard() {
            if (--event._passes == 0 && event._tombstones) {
                std::erase_if(event._subscriptions, [](const Subscription& s) { return !s.live; });
                event._tombstones = false;
            }
        }
        TBBaseEventBase& event;
    };

    void RemoveFirst(const EventAction& action) {
        for (size_t i = 0; i < _subscriptions.size(); ++i) {
            auto& s = _subscriptions[i];
            if (!s.live || !(s.action == action)) continue;
            if (_passes > 0) {
                s.live = false;
                _tombstones = true;
            } else {
                _subscriptions.erase(_subscriptions.begin() + static_cast<std::ptrdiff_t>(i));
            }
            return;
        }
    }

    std::vector<Subscription> _subscriptions;
    int _passes = 0;
    bool _tombstones = false;
};

}  // namespace TB::Base::EventAggregator
