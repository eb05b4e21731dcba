#pragma once

#include <string>

#include "app/qa/Tools/ReadCharacterTestUI.h"
#include "engine/core/Behaviour.h"

namespace TB::QL::QA {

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
