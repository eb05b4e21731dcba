#pragma once

#include <functional>
#include <string>

namespace TB::QL {

// The speech-evaluation bridge: one evaluation at a time, its result delivered once. Only the
// states and the cancel the lesson needs are here; the speech issue brings the service itself.
// Main thread only.
class SonelVoiceManager {
public:
    enum class Status { None = 0, RequestingPermission = 1, Initializing = 2, Failed = 3, Ready = 4, Evaluating = 5 };
    // The overall score of an evaluation.
    using FinalResultCallback = std::function<void(int score)>;

    static SonelVoiceManager& Instance();

    Status CurrentStatus() const { return _status; }
    // From None: ready (no service to start yet).
    void Initialize();
    // From Ready: evaluating `text` until a result comes or it is cancelled. False otherwise.
    bool StartEvaluation(const std::string& text, FinalResultCallback finalResult);
    // While evaluating: back to ready; a result arriving afterwards is ignored.
    void CancelEvaluation();
    // The service's final result: delivered to the running evaluation only, then ready.
    void DeliverFinalResult(int score);

private:
    Status _status = Status::None;
    FinalResultCallback _finalResult;
};

}  // namespace TB::QL
