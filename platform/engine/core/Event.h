#pragma once

#include <memory>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/threading/MainThread.h"

namespace engine {

// A multicast event. Handlers run in the order they were added; adding or removing during
// Invoke affects the next Invoke only. Handlers of destroyed engine objects are skipped.
// Main thread only; Invoke is checked in debug builds.
template <class... Args>
class Event {
public:
    using Handler = Delegate<void(Args...)>;

    void Add(Handler handler) {
        if (!handler) return;
        Mutable().push_back(std::move(handler));
    }

    // Removes the last handler equal to `handler`; nothing when there is none.
    bool Remove(const Handler& handler) {
        if (!_handlers) return false;
        for (auto i = _handlers->size(); i-- > 0;) {
            if ((*_handlers)[i] == handler) {
                auto& list = Mutable();
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                return true;
            }
        }
        return false;
    }

    Event& operator+=(Handler handler) {
        Add(std::move(handler));
        return *this;
    }
    Event& operator-=(const Handler& handler) {
        Remove(handler);
        return *this;
    }

    bool Contains(const Handler& handler) const {
        if (!_handlers) return false;
        for (const auto& h : *_handlers)
            if (h == handler) return true;
        return false;
    }

    void Invoke(Args... args) const {
        AssertMainThread("engine::Event::Invoke");
        if (!_handlers || _handlers->empty()) return;
        const auto snapshot = _handlers;  // handlers may change the list while it runs
        for (const auto& handler : *snapshot) {
            if (handler.IsTargetDestroyed()) continue;
            handler(args...);
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

    // Drops the handlers whose engine object has been destroyed.
    void RemoveDestroyedTargets() {
        if (!_handlers) return;
        bool any = false;
        for (const auto& h : *_handlers) any = any || h.IsTargetDestroyed();
        if (any) std::erase_if(Mutable(), [](const Handler& h) { return h.IsTargetDestroyed(); });
    }

    void Clear() { _handlers.reset(); }
    int Count() const { return _handlers ? static_cast<int>(_handlers->size()) : 0; }
    bool empty() const { return Count() == 0; }
    std::vector<Handler> Handlers() const { return _handlers ? *_handlers : std::vector<Handler>{}; }

private:
    // Copy-on-write: a running Invoke keeps its own snapshot.
    std::vector<Handler>& Mutable() {
        if (!_handlers) {
            _handlers = std::make_shared<std::vector<Handler>>();
        } else if (_handlers.use_count() > 1) {
            _handlers = std::make_shared<std::vector<Handler>>(*_handlers);
        }
        return *_handlers;
    }

    std::shared_ptr<std::vector<Handler>> _handlers;
};

}  // namespace engine
