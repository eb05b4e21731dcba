#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace TB::QL::Utils {

// Turns the engine's app-pause, app-resume and app-quit notifications and every change of screen
// size into static events. A hidden object kept across scene loads, made by Initialize. Main
// thread only; the events may be subscribed at any time and are raised on the main thread.
class MonoEventHelper : public engine::Behaviour {
public:
    static constexpr const char* ClassName = "MonoEventHelper";

    using MonoEventHandler = engine::Event<>;
    static MonoEventHandler OnGamePause;
    static MonoEventHandler OnGameResume;
    static MonoEventHandler OnGameQuit;
    // Any change of the screen's width or height, not only a turn of the device.
    static MonoEventHandler OnScreenOrientationChanged;

    // Makes the helper once; later calls do nothing.
    static void Initialize();
    static MonoEventHelper* Instance();

protected:
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    int _width = 0;
    int _height = 0;
};

}  // namespace TB::QL::Utils
