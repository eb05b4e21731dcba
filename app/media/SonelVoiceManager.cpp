#include "app/media/SonelVoiceManager.h"

#include "engine/core/StaticState.h"

namespace TB::QL {

SonelVoiceManager& SonelVoiceManager::Instance() {
    static SonelVoiceManager manager;
    // A fresh world (a test, a new run) starts from None.
    static const engine::StaticStateReset reset("TB::QL::SonelVoiceManager", [] { manager = SonelVoiceManager{}; });
    return manager;
}

void SonelVoiceManager::Initialize() {
    if (_status == Status::None) _status = Status::Ready;
}

bool SonelVoiceManager::StartEvaluation(const std::string& /*text*/, FinalResultCallback finalResult) {
    if (_status != Status::Ready) return false;
    _status = Status::Evaluating;
    _finalResult = std::move(finalResult);
    return true;
}

void SonelVoiceManager::CancelEvaluation() {
    if (_status != Status::Evaluating) return;
    _status = Status::Ready;
    _finalResult = nullptr;
}

void SonelVoiceManager::DeliverFinalResult(int score) {
    if (_status != Status::Evaluating) return;
    _status = Status::Ready;
    // Taken first: the callback may start the next evaluation.
    auto callback = std::move(_finalResult);
    _finalResult = nullptr;
    if (callback) callback(score);
}

}  // namespace TB::QL
