#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/ui/EventSystemHandlers.h"

namespace TB::Base {

// Passes the slider's pointer presses and releases on to the easy panel.
class TBParentsLockSliderListener : public engine::Behaviour,
                                    public engine::ui::IPointerDownHandler,
                                    public engine::ui::IPointerUpHandler {
public:
    engine::Event<> OnPointerDownEvent;
    engine::Event<> OnPointerUpEvent;

    void OnPointerDown(engine::ui::PointerEventData&) override { OnPointerDownEvent.Invoke(); }
    void OnPointerUp(engine::ui::PointerEventData&) override { OnPointerUpEvent.Invoke(); }
};

}  // namespace TB::Base
