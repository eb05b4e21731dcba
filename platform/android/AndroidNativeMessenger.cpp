#include "android/AndroidNativeMessenger.h"

#include "engine/diagnostics/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/threading/MainThreadRunner.h"

namespace android {

void AndroidNativeMessenger::SendMessage(const std::string& objectName, const std::string& method,
                                         const std::string& text) {
    // Native threads answer at any time: the runner, not the Runtime, is safe to reach from them,
    // and it refuses work once its frame loop has gone.
    const bool posted = engine::MainThreadRunner::PostToCurrent([objectName, method, text] {
        engine::GameObject* target = engine::GameObject::Find(objectName);
        if (!target) {
            engine::Debug::LogError("AndroidNativeMessenger: no active GameObject named '" + objectName +
                                    "' to receive " + method);
            return;
        }
        target->SendMessage(method, text);
    });
    if (!posted)
        engine::Debug::LogError("AndroidNativeMessenger: no running frame loop to deliver " + method + " to '" +
                                objectName + "'");
}

}  // namespace android
