#include "sdk/signin/SimulatedSignIn.h"

#include <utility>

namespace sdk::signin {

SimulatedSignIn::SimulatedSignIn(std::string provider, FailureTexts failures)
    : _provider(std::move(provider)), _failures(std::move(failures)), _openId(_provider + "-openid-0001") {}

bool SimulatedSignIn::ReleaseHeldAnswer() {
    if (_held.empty()) return false;
    auto answer = std::move(_held.front());
    _held.pop_front();
    answer();
    return true;
}

void SimulatedSignIn::Request(Answer answer) {
    ++_requests;
    if (!_installed) return Deliver(std::move(answer), false, _failures.notInstalled);
    switch (_outcome) {
        case SignInOutcome::Success: return Deliver(std::move(answer), true, _resultText.empty() ? SimulatedResult() : _resultText);
        case SignInOutcome::Canceled: return Deliver(std::move(answer), false, _failures.canceled);
        case SignInOutcome::Failed: return Deliver(std::move(answer), false, _failures.failed);
    }
}

void SimulatedSignIn::Deliver(Answer answer, bool isSuccessful, std::string text) {
    if (!answer) return;
    if (!_hold) return answer(isSuccessful, text);
    _held.push_back([answer = std::move(answer), isSuccessful, text = std::move(text)] { answer(isSuccessful, text); });
}

std::string SimulatedSignIn::SimulatedResult() {
    // The code changes with every sign-in, the account id does not: the service knows the
    // account again by its id.
    return R"({"openId":")" + _openId + R"(","displayName":"Simulated )" + _provider + R"( user","authorizationCode":"sim-)" +
           _provider + "-code-" + std::to_string(_requests) + R"(","avatarUri":"file:\/\/\/simulated\/)" + _provider +
           R"(\/avatar.png"})";
}

}  // namespace sdk::signin
