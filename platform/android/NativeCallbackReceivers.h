#pragma once

#include <map>
#include <string>

namespace android {

// Where each native object of a helper class answers, as its "Initialize" (callback object,
// success method, failure method) told it; kept by instance, so two objects never answer on one
// another's callback object.
class NativeCallbackReceivers {
public:
    struct Receiver {
        std::string objectName;
        std::string successMethod;
        std::string failureMethod;
    };

    void Remember(int instanceId, Receiver receiver) { _receivers[instanceId] = std::move(receiver); }
    // The receiver of an instance; an empty one before its Initialize.
    Receiver Of(int instanceId) const {
        const auto it = _receivers.find(instanceId);
        return it == _receivers.end() ? Receiver{} : it->second;
    }
    // Sends the answer through AndroidNativeMessenger; false (nothing sent) before Initialize.
    static bool Answer(const Receiver& receiver, bool success, const std::string& text);

private:
    std::map<int, Receiver> _receivers;
};

}  // namespace android
