#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace TB::QL::QA {

// The read-aloud test window, opened and closed from the console. Headless it is a kept object
// whose open state the log tells. Main thread only.
class ReadCharacterTestUI : public engine::Behaviour {
public:
    static constexpr const char* ObjectName = "ReadCharacterTestUI";
    // The one in the scene, else a new object at the origin.
    static ReadCharacterTestUI* Instance();
    void Open();
    void Close();
    bool IsOpen() const { return _open; }

    std::string TargetCharacter = "一";

private:
    bool _open = false;
};

// The app's read-character console commands, registered while a loader exists.
class ReadCharacterCommands {
public:
    static void Register();
    static void Unregister();
};

// Placed in a scene: registers ReadCharacterCommands when it starts, unregisters them when it goes.
class QuilloraCommandsLoader : public engine::Behaviour {
public:
    static constexpr const char* ObjectName = "QuilloraCommandsLoader";
    // Adds one to the scene being built: the hub and the lesson, where testers read aloud.
    static void PlaceInScene();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool _registered = false;
};

}  // namespace TB::QL::QA
