#include "android/AndroidNativeMessenger.h"

#include "engine/diagnostics/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace android {

void AndroidNativeMessenger::SendMessage(const std::string& objectName, const std::string& method,
                                         const std::string& text) {
    // The runtime outlives the native threads that answer through it.
    engine::Runtime* runtime = engine::Runtime::Current();
    if (!runtime) {
        engine::Debug::LogError("AndroidNativeMessenger: no runtime to deliver " + method + " to '" + objectName + "'");
        return;
    }
    runtime->Post([objectName, method, text] {
        engine::GameObject* target = engine::GameObject::Find(objectName);
        if (!target) {
            engine::Debug::LogError("AndroidNativeMessenger: no active GameObject named '" + objectName +
                                    "' to receive " + method);
            return;
        }
        target->SendMessage(method, text);
    });
}

}  // namespace android
