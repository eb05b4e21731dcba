/*
 * Routes a method name with string arguments to the Xiaomi account backend and sends the outcome
 * to a named receiver. Initialize loads the receiver's configuration, and SignIn later answers
 * through that same receiver, so Initialize comes first. The receiver and the test-mode flag live
 * in one static state.
 */
#include "sdk/xiaomi/XiaomiNative.h"

#include <stdexcept>

#include "engine/core/StaticState.h"
#include "sdk/Backends.h"
#include "sdk/signin/NativeReceiver.h"
#include "sdk/xiaomi/XiaomiAccount.h"

namespace sdk::xiaomi {
namespace {

struct State {
    signin::NativeReceiver receiver{"XiaomiNative", "ReceiverObjectName"};
    bool testMode = false;
};

State& Current() {
    static State state;
    // Registered on the first call; a reset replaces both the receiver and the flag. The answer
    // callbacks call Current() again instead of capturing anything.
    static const engine::StaticStateReset reset("sdk::xiaomi::XiaomiNative", [] { state = State(); });
    return state;
}

void Require(const std::string& method, const std::vector<std::string>& args, size_t count) {
    if (args.size() != count) throw std::invalid_argument("java.lang.NoSuchMethodError: " + method);
}

}  // namespace

std::string XiaomiNative::CallStatic(const std::string& method, const std::vector<std::string>& args) {
    auto& kit = *Backends::XiaomiAccount();
    auto& state = Current();
    if (method == "Initialize") {
        Require(method, args, 2);
        // A refused configuration ends the call here: the backend is not started and the earlier
        // test-mode flag stays.
        if (!state.receiver.Configure(args[0])) return {};
        // Only the exact text "true" turns it on; "True" or "1" gives false.
        state.testMode = args[1] == "true";
        kit.Initialize(state.receiver.Value("AppID"), state.receiver.Value("AppKey"), [](bool isSuccessful, const std::string& text) {
            Current().receiver.Answer(isSuccessful ? "InitializeSuccessCallbackMethodName" : "InitializeFailedCallbackMethodName",
                                      text);
        });
    } else if (method == "SignIn") {
        Require(method, args, 0);
        kit.SignIn([](bool isSuccessful, const std::string& text) {
            Current().receiver.Answer(isSuccessful ? "SignInSuccessCallbackMethodName" : "SignInFailedCallbackMethodName", text);
        });
    } else {
        throw std::invalid_argument("java.lang.NoSuchMethodError: " + method);
    }
    return {};
}

bool XiaomiNative::LastTestMode() { return Current().testMode; }

}  // namespace sdk::xiaomi
