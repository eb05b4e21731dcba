/*
 * Picks the success or failure method for an outcome and sends the text there, or returns false
 * when the receiver names no object.
 */
#include "android/NativeCallbackReceivers.h"

#include "android/AndroidNativeMessenger.h"

namespace android {

bool NativeCallbackReceivers::Answer(const Receiver& receiver, bool success, const std::string& text) {
    if (receiver.objectName.empty()) return false;
    AndroidNativeMessenger::SendMessage(receiver.objectName, success ? receiver.successMethod : receiver.failureMethod, text);
    return true;
}

}  // namespace android
