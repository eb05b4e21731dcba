#pragma once

#include <string>

namespace android {

// How native code answers the app: by the name of a scene object and of a method on it.
class AndroidNativeMessenger {
public:
    // Thread-safe. On the main thread at the start of the next frame, calls
    // GameObject::SendMessage(method, text) on the first active object named `objectName`; an
    // error names the object when there is none. Dropped with an error when no runtime runs.
    static void SendMessage(const std::string& objectName, const std::string& method, const std::string& text);
};

}  // namespace android
