#pragma once

#include "engine/core/Task.h"

namespace TB::QL {

class QLDeviceHelper;
class QLPlatformHelper;

// The app's game manager. For now it holds the channel and device helpers for the whole process and the
// once-per-process entry of the app's start-up, which the start scene and the scene base call.
class GameManager {
public:
    static QLPlatformHelper& Platform();
    static QLDeviceHelper& Device();

    // The app's start-up, once per process: any later call completes at once. editorMode: a scene
    // was started directly, without the start scene. The framework launch, services and the
    // child's data come with the game manager's own start-up.
    static engine::Task<void> Initialize(bool editorMode);
    static bool IsInitialized();
};

}  // namespace TB::QL
