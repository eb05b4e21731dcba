#pragma once

#include <utility>

#include "engine/core/Event.h"

namespace engine::ui {

// The listener list of a widget (a button's click, a slider's value): an engine Event with the
// names widget code reads.
template <class... Args>
class UIEvent : public Event<Args...> {
public:
    using Handler = typename Event<Args...>::Handler;

    void AddListener(Handler handler) { this->Add(std::move(handler)); }
    void RemoveListener(const Handler& handler) { this->Remove(handler); }
    void RemoveAllListeners() { this->Clear(); }
};

}  // namespace engine::ui
