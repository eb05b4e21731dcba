#pragma once

#include <deque>
#include <functional>
#include <string>

namespace sdk::signin {

enum class SignInOutcome { Success, Canceled, Failed };

// The scripted side of a simulated account SDK, shared by the Huawei and Xiaomi stand-ins:
// whether the provider's app is on the device, how the next sign-ins end, and whether answers
// wait until a test releases them. A successful sign-in answers with a result text in the
// provider's escaped JSON form: a fixed account id, a fresh authorisation code each time, and
// slashes written as backslash-slash. Main thread only.
class SimulatedSignIn {
public:
    using Answer = std::function<void(bool isSuccessful, const std::string& text)>;

    // The failure texts of one provider.
    struct FailureTexts {
        std::string notInstalled;
        std::string canceled;
        std::string failed;
    };

    SimulatedSignIn(std::string provider, FailureTexts failures);

    void SetInstalled(bool installed) { _installed = installed; }
    bool IsInstalled() const { return _installed; }
    void SetOutcome(SignInOutcome outcome) { _outcome = outcome; }
    // The account a successful sign-in belongs to.
    void SetOpenId(std::string openId) { _openId = std::move(openId); }
    const std::string& OpenId() const { return _openId; }
    // A fixed result text instead of the simulated one; empty goes back to the simulated one.
    void SetResultText(std::string text) { _resultText = std::move(text); }
    // While set, answers wait for ReleaseHeldAnswer instead of arriving within the call.
    void SetHoldAnswers(bool hold) { _hold = hold; }
    // Delivers the oldest waiting answer; false when none waits.
    bool ReleaseHeldAnswer();
    int SignInRequests() const { return _requests; }

    // One sign-in, answered by the scripted outcome.
    void Request(Answer answer);
    // Answers now, or keeps it while answers are held.
    void Deliver(Answer answer, bool isSuccessful, std::string text);

private:
    std::string SimulatedResult();

    std::string _provider;
    FailureTexts _failures;
    bool _installed = true;
    SignInOutcome _outcome = SignInOutcome::Success;
    std::string _openId;
    std::string _resultText;
    bool _hold = false;
    int _requests = 0;
    std::deque<std::function<void()>> _held;
};

}  // namespace sdk::signin
