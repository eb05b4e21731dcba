#pragma once

#include "app/activities/TapInteractListener.h"
#include "engine/core/Event.h"

namespace TB::QL::Core {

// Calls whatever was hooked on Callback, then passes control on at once.
class EngineEventProxyBehaviour : public TapInteractListener {
public:
    engine::Event<> Callback;

protected:
    void DoTapBehaviour() override {
        Callback.Invoke();
        DoMyInteractFinish();
    }

private:
    ENGINE_DERIVED_FIELDS(TapInteractListener)
};

}  // namespace TB::QL::Core
