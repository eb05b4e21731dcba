#pragma once

#include <memory>

namespace android {

class Gallery;
class NativeDialogs;
class NativeSettings;

// The backend behind each native class that does the device's work, chosen in one place: the
// native classes (registered by class name with AndroidNativeRegistry) check the app's calls
// and hand the work to these. Every one starts with its stand-in (the settings file, the
// headless dialogs, the Pictures folder); the runner may install others at start-up, and a test
// installs scripted ones. Reset (registered with StaticState) puts the stand-ins back, fresh.
// Main thread only.
class Backends {
public:
    static std::shared_ptr<NativeSettings> Settings();
    static std::shared_ptr<NativeDialogs> Dialogs();
    static std::shared_ptr<android::Gallery> Gallery();

    // Null puts the stand-in back.
    static void Install(std::shared_ptr<NativeSettings> backend);
    static void Install(std::shared_ptr<NativeDialogs> backend);
    static void Install(std::shared_ptr<android::Gallery> backend);

    static void Reset();
};

}  // namespace android
