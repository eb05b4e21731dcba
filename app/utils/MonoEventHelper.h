#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace TB::QL::Utils {

// The app's pause, resume and quit as events, from a hidden object kept across scene loads.
// Main thread only.
class MonoEventHelper : public engine::Behaviour {
public:
    // Makes the hidden object when there is none; later calls do nothing.
    static void Initialize();
    static MonoEventHelper* Instance();

    // true: the app went to the background; false: it came back.
    static engine::Event<bool>& OnApplicationPauseEvent();
    static engine::Event<>& OnApplicationQuitEvent();

protected:
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;
};

}  // namespace TB::QL::Utils
