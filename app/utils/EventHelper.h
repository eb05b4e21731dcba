#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "app/utils/IEventListener.h"
#include "engine/core/Object.h"
#include "engine/diagnostics/Debug.h"

namespace TB::QL::Utils {

// The listeners of one event type with a safe delivery: listeners that join or leave while an
// event is being delivered do so before the next event (one that leaves still gets the
// current event if its turn has not come), and an event raised from inside a listener is
// refused. A listener that is an engine object and has been destroyed counts as gone. A
// listener that throws is logged and the delivery goes on. Main thread only.
template <class T>
class EventHelper {
public:
    void AddListener(IEventListener<T>* listener) {
        if (!listener || Find(listenerList, listener) || Find(newListeners, listener)) return;
        newListeners.push_back(Entry(listener));
    }

    void RemoveListener(IEventListener<T>* listener) {
        if (auto* waiting = Find(newListeners, listener)) {
            newListeners.erase(newListeners.begin() + (waiting - newListeners.data()));
        }
        auto* joined = Find(listenerList, listener);
        if (!joined || std::find(listenersToRemove.begin(), listenersToRemove.end(), listener) != listenersToRemove.end()) {
            return;
        }
        if (sendingEvent) {
            listenersToRemove.push_back(listener);
        } else {
            listenerList.erase(listenerList.begin() + (joined - listenerList.data()));
        }
    }

    void TriggerEvent(T value) {
        if (sendingEvent) {
            engine::Debug::LogError("EventHelper: trying to trigger new event during another event is triggering.");
            return;
        }
        sendingEvent = true;
        listenerList.insert(listenerList.end(), newListeners.begin(), newListeners.end());
        newListeners.clear();
        for (IEventListener<T>* leaving : listenersToRemove) {
            if (auto* entry = Find(listenerList, leaving)) listenerList.erase(listenerList.begin() + (entry - listenerList.data()));
        }
        listenersToRemove.clear();
        bool anyEmpty = false;
        // By index: listeners that join now wait in newListeners, so the list keeps its size.
        for (size_t i = 0; i < listenerList.size(); ++i) {
            if (listenerList[i].Empty()) {
                anyEmpty = true;
                continue;
            }
            IEventListener<T>* listener = listenerList[i].listener;
            engine::CatchAndLog([listener, &value] { listener->OnEvent(value); });
        }
        if (anyEmpty) std::erase_if(listenerList, [](const Entry& entry) { return entry.Empty(); });
        sendingEvent = false;
    }

    int ListenerCount() const { return static_cast<int>(listenerList.size() + newListeners.size()); }

private:
    struct Entry {
        explicit Entry(IEventListener<T>* listener) : listener(listener) {
            if (auto* object = dynamic_cast<engine::Object*>(listener)) anchor = object->GetAnchor();
        }
        bool Empty() const { return !listener || (anchor && !anchor->object); }
        IEventListener<T>* listener;
        std::shared_ptr<engine::detail::Anchor> anchor;
    };

    static Entry* Find(std::vector<Entry>& list, const IEventListener<T>* listener) {
        for (auto& entry : list)
            if (entry.listener == listener) return &entry;
        return nullptr;
    }

    std::vector<Entry> listenerList;
    std::vector<Entry> newListeners;
    std::vector<IEventListener<T>*> listenersToRemove;
    bool sendingEvent = false;
};

}  // namespace TB::QL::Utils
