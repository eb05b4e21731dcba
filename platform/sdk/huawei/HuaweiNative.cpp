/*
 * Turns calls given by method name and text arguments into calls on the account kit in use, and
 * sends the kit's answers to one shared receiver under callback keys. InitializeAPI configures
 * that receiver, so it has to come before the calls that answer through it. GetTrackId bypasses
 * the receiver and returns its result directly.
 */
#include "sdk/huawei/HuaweiNative.h"

#include <stdexcept>

#include "engine/core/StaticState.h"
#include "sdk/Backends.h"
#include "sdk/huawei/HuaweiAccount.h"
#include "sdk/signin/NativeReceiver.h"

namespace sdk::huawei {
namespace {

signin::NativeReceiver& Receiver() {
    static signin::NativeReceiver receiver("HuaweiNative", "ReceiverObjectName");
    // A reset replaces the receiver with a new one, dropping the configuration it was given.
    static const engine::StaticStateReset reset("sdk::huawei::HuaweiNative",
                                                [] { receiver = signin::NativeReceiver("HuaweiNative", "ReceiverObjectName"); });
    return receiver;
}

// The returned callback may run long after this call: it keeps bare pointers, so the keys must be
// string literals, and it looks up the receiver only when the answer comes.
HuaweiAccount::Answer Relay(const char* successKey, const char* failureKey) {
    return [successKey, failureKey](bool isSuccessful, const std::string& text) {
        Receiver().Answer(isSuccessful ? successKey : failureKey, text);
    };
}

void Require(const std::string& method, const std::vector<std::string>& args, size_t count) {
    if (args.size() != count) throw std::invalid_argument("java.lang.NoSuchMethodError: " + method);
}

}  // namespace

std::string HuaweiNative::CallStatic(const std::string& method, const std::vector<std::string>& args) {
    auto& kit = *Backends::HuaweiAccount();
    if (method == "InitializeAPI") {
        Require(method, args, 1);
        // A configuration the receiver refuses ends the call here: the kit is not started and
        // nothing is answered.
        if (!Receiver().Configure(args[0])) return {};
        kit.Initialize([](bool isSuccessful) {
            Receiver().Answer(isSuccessful ? "InitializeSuccessCallbackKey" : "InitializeFailedCallbackKey",
                              isSuccessful ? "initialized" : "the account kit did not start");
        });
        return {};
    }
    if (method == "GetTrackId") {
        Require(method, args, 1);
        return kit.GetTrackId(args[0]);
    }
    // The remaining methods take no arguments, so an unknown name with arguments already throws
    // here, with the same message as below.
    Require(method, args, 0);
    if (method == "SignIn") {
        kit.SignIn(Relay("SignInSuccessCallbackKey", "SignInFailedCallbackKey"));
    } else if (method == "SignOut") {
        kit.SignOut(Relay("SignOutSuccessCallbackKey", "SignOutFailedCallbackKey"));
    } else if (method == "RevokeAccess") {
        // Revoking answers under the sign-out keys, so the receiver cannot tell the two apart.
        kit.RevokeAccess(Relay("SignOutSuccessCallbackKey", "SignOutFailedCallbackKey"));
    } else {
        throw std::invalid_argument("java.lang.NoSuchMethodError: " + method);
    }
    return {};
}

}  // namespace sdk::huawei
