#include "app/media/SonelVoiceManager.h"

#include <algorithm>

#include "app/media/QLRecordPaintingUtil.h"
#include "app/media/SpeechEnergyScore.h"
#include "app/utils/DelayInvoker.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Runtime.h"
#include "engine/core/StaticState.h"
#include "engine/diagnostics/Debug.h"
#include "engine/io/AtomicFile.h"
#include "sdk/Backends.h"
#include "sdk/microphone/CaptureClip.h"
#include "sdk/microphone/Microphone.h"

namespace TB::QL {

constexpr const char* LogPrefix = "SonelVoiceManager: ";

struct SonelVoiceManager::Session {
    std::string text;
    ResultCallback partialResult;
    ResultCallback finalResult;
    VolumeCallback volume;
    PathCallback recordingPath;
    std::shared_ptr<sdk::microphone::CaptureClip> clip;
    int read = 0;
    std::vector<float> heard;
    bool cutSent = false;
    engine::Runtime* runtime = nullptr;
    engine::PhaseWorkId work{};

    void Detach() {
        if (runtime && runtime == engine::Runtime::Current()) runtime->RemovePhaseWork(work);
        runtime = nullptr;
    }
};

SonelVoiceManager& SonelVoiceManager::Instance() {
    static SonelVoiceManager manager;
    // A fresh world (a test, a new run) starts from None.
    static const engine::StaticStateReset reset("TB::QL::SonelVoiceManager", [] {
        if (manager._session) manager._session->Detach();
        manager = SonelVoiceManager{};
    });
    return manager;
}

void SonelVoiceManager::Initialize() {
    if (_status != Status::None) return;
    _status = Status::Initializing;
    const auto microphone = sdk::Backends::Microphone();
    if (!microphone || microphone->devices().empty()) {
        engine::Debug::LogWarning(std::string(LogPrefix) + "no microphone; speech evaluation is unavailable");
        _status = Status::Failed;
        return;
    }
    _status = Status::Ready;
}

void SonelVoiceManager::RequestNeededPermissions() {
    DelayInvoker::Invoke(nullptr, 0.0f, [] {
        auto& manager = Instance();
        const bool granted = manager._permissionGranted;
        // Copied: a handler usually removes itself.
        const auto handlers = manager._permissionHandlers;
        for (const auto& [id, handler] : handlers)
            if (handler) handler(granted);
    });
}

int SonelVoiceManager::AddPermissionsUpdated(PermissionHandler handler) {
    const int id = _nextHandlerId++;
    _permissionHandlers.emplace_back(id, std::move(handler));
    return id;
}

void SonelVoiceManager::RemovePermissionsUpdated(int id) {
    std::erase_if(_permissionHandlers, [id](const auto& entry) { return entry.first == id; });
}

void SonelVoiceManager::SetVeeManagerConfig(int autoCut, int /*frontTime*/, int /*backTime*/, int /*speechTimeout*/) {
    // The stand-in scoring has its own fixed silence rule (SpeechEnergyScore); only the cut is used.
    _autoCut = autoCut != 0;
}

bool SonelVoiceManager::StartEvaluation(const std::string& text, ResultCallback partialResult, ResultCallback finalResult,
                                        VolumeCallback volume, PathCallback recordingPath) {
    if (_status != Status::Ready) return false;
    const auto microphone = sdk::Backends::Microphone();
    auto clip = microphone ? microphone->Start("", false, MaxRecordingSeconds, RecordingFrequency) : nullptr;
    if (!clip) {
        engine::Debug::LogWarning(std::string(LogPrefix) + "the microphone cannot record; no evaluation");
        return false;
    }
    auto session = std::make_shared<Session>();
    session->text = text;
    session->partialResult = std::move(partialResult);
    session->finalResult = std::move(finalResult);
    session->volume = std::move(volume);
    session->recordingPath = std::move(recordingPath);
    session->clip = std::move(clip);
    if (auto* runtime = engine::Runtime::Current()) {
        session->runtime = runtime;
        session->work = runtime->AddPhaseWork(engine::FramePhase::Update, [weak = std::weak_ptr<Session>(session)] {
            if (const auto alive = weak.lock(); alive && Instance()._session == alive) Instance().Poll();
        });
    }
    _session = std::move(session);
    _status = Status::Evaluating;
    engine::Debug::Log(std::string(LogPrefix) + "evaluating \"" + text + "\"");
    return true;
}

void SonelVoiceManager::Poll() {
    auto session = _session;
    if (!session || _status != Status::Evaluating) return;
    const int position = session->clip->position();
    if (position > session->read) {
        std::vector<float> fresh(static_cast<std::size_t>(position - session->read));
        if (session->clip->GetData(fresh.data(), static_cast<int>(fresh.size()), session->read)) {
            session->heard.insert(session->heard.end(), fresh.begin(), fresh.end());
            if (session->volume) session->volume(SpeechEnergyScore::Volume(fresh));
        }
        session->read = position;
    }
    if (_session != session) return;
    if (_autoCut && !session->cutSent) {
        const auto judgement = SpeechEnergyScore::Judge(session->heard, session->clip->frequency(), session->text);
        if (judgement.utteranceEnded) {
            session->cutSent = true;
            DeliverPartialResult(judgement.score, judgement.Details());
            if (_session == session && _status == Status::Evaluating) DeliverFinalResult(judgement.score, judgement.Details());
            return;
        }
    }
    if (session->clip->full()) StopEvaluation();
}

void SonelVoiceManager::StopEvaluation() {
    auto session = _session;
    if (!session || _status != Status::Evaluating) return;
    // What the device wrote up to now counts.
    if (const auto microphone = sdk::Backends::Microphone()) microphone->End("");
    Poll();
    if (_session != session || _status != Status::Evaluating) return;
    const auto judgement = SpeechEnergyScore::Judge(session->heard, session->clip->frequency(), session->text);
    DeliverFinalResult(judgement.score, judgement.Details());
}

void SonelVoiceManager::CancelEvaluation() {
    if (_status != Status::Evaluating) return;
    _status = Status::Ready;
    if (_session) {
        _session->Detach();
        if (const auto microphone = sdk::Backends::Microphone()) microphone->End("");
    }
    _session.reset();
}

void SonelVoiceManager::DeliverPartialResult(int score, std::string details) {
    if (_status != Status::Evaluating || !_session || !_session->partialResult) return;
    IEvaluationResult result;
    result.OveralResult = std::clamp(score, 0, 100);
    result.Details = std::move(details);
    // Copied: the handler may cancel the evaluation.
    auto handler = _session->partialResult;
    handler(result);
}

void SonelVoiceManager::DeliverFinalResult(int score, std::string details) {
    if (_status != Status::Evaluating || !_session) return;
    auto session = std::move(_session);
    session->Detach();
    if (const auto microphone = sdk::Backends::Microphone()) microphone->End("");
    _status = Status::Ready;
    IEvaluationResult result;
    result.OveralResult = std::clamp(score, 0, 100);
    result.Details = std::move(details);
    result.VoiceRecordingPath = KeepRecording(*session);
    engine::Debug::Log(std::string(LogPrefix) + "final score " + std::to_string(result.OveralResult) +
                       (result.Details.empty() ? "" : " (" + result.Details + ")"));
    // Path first, then the result; either may start the next evaluation.
    if (!result.VoiceRecordingPath.empty() && session->recordingPath) session->recordingPath(result.VoiceRecordingPath);
    if (session->finalResult) session->finalResult(result);
}

std::string SonelVoiceManager::KeepRecording(const Session& session) {
    if (!session.clip) return {};
    const auto path = QLRecordPaintingUtil::DataFile(std::string(RecordingsFolder) + "/evaluation-" +
                                                    std::to_string(++_recordingNumber) + ".wav");
    if (path.empty()) return {};
    engine::WavFile::Sound sound;
    sound.channels = 1;
    sound.frequency = session.clip->frequency();
    sound.samples = session.heard;
    std::string error;
    if (!engine::AtomicFile::Write(path, engine::WavFile::Encode(sound), &error)) {
        engine::Debug::LogError(std::string(LogPrefix) + "cannot keep the recording: " + error);
        return {};
    }
    return path.string();
}

bool SonelVoiceManager::DeleteRecording(const std::string& path) {
    return QLRecordPaintingUtil::DeleteDataFile(path, RecordingsFolder);
}

}  // namespace TB::QL
