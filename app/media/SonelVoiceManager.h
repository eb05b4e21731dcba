#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/media/IEvaluationResult.h"

namespace sdk::microphone {
class CaptureClip;
}

namespace TB::QL {

// The speech-evaluation bridge: one evaluation at a time. It records from the microphone backend
// (sdk::Backends), keeps each recording as a WAV file in the data folder's "SpeechRecordings" and
// scores it with SpeechEnergyScore, a stand-in until the speech issue brings a real evaluator.
// With voice detection's autoCut on, an utterance followed by silence gives a partial result and
// ends the evaluation; otherwise StopEvaluation ends it. A finished evaluation delivers the
// recording path, then the final result, and is Ready again. Main thread only.
class SonelVoiceManager {
public:
    enum class Status { None = 0, RequestingPermission = 1, Initializing = 2, Failed = 3, Ready = 4, Evaluating = 5 };
    using ResultCallback = std::function<void(const IEvaluationResult&)>;
    using VolumeCallback = std::function<void(int volume)>;
    using PathCallback = std::function<void(const std::string& path)>;
    using PermissionHandler = std::function<void(bool granted)>;
    static constexpr const char* RecordingsFolder = "SpeechRecordings";
    static constexpr int RecordingFrequency = 16000;
    static constexpr int MaxRecordingSeconds = 30;

    static SonelVoiceManager& Instance();

    Status CurrentStatus() const { return _status; }
    // From None: Ready when the microphone backend has a device, else Failed (logged).
    void Initialize();

    // A Linux desktop asks no permission for its microphone; a test or the runner may refuse it.
    bool HasPermissions() const { return _permissionGranted; }
    void SetPermissionGranted(bool granted) { _permissionGranted = granted; }
    // The answer (the current permission) arrives in the next frame through the handlers.
    void RequestNeededPermissions();
    int AddPermissionsUpdated(PermissionHandler handler);
    void RemovePermissionsUpdated(int id);

    void SetVeeManagerConfig(int autoCut, int frontTime, int backTime, int speechTimeout);
    bool AutoCut() const { return _autoCut; }

    // From Ready: records and evaluates `text` until the utterance ends, StopEvaluation or the
    // recording is full. False (nothing called) otherwise, or when the microphone cannot record.
    bool StartEvaluation(const std::string& text, ResultCallback partialResult, ResultCallback finalResult,
                         VolumeCallback volume, PathCallback recordingPath);
    // Ends the recording; the path and the final result follow at once.
    void StopEvaluation();
    // While evaluating: back to Ready, the recording stopped and dropped; no result follows.
    void CancelEvaluation();

    // The service's side, also what the microphone analysis calls: a partial result goes to the
    // running evaluation; a final one ends it (with the recording, when one was kept).
    void DeliverPartialResult(int score, std::string details = {});
    void DeliverFinalResult(int score, std::string details = {});

    // Deletes a recording this manager made; other paths are refused.
    static bool DeleteRecording(const std::string& path);

    struct Session;

private:
    void Poll();
    void Finish();
    std::string KeepRecording(const Session& session);

    Status _status = Status::None;
    bool _permissionGranted = true;
    bool _autoCut = true;
    std::vector<std::pair<int, PermissionHandler>> _permissionHandlers;
    int _nextHandlerId = 1;
    int _recordingNumber = 0;
    std::shared_ptr<Session> _session;
};

}  // namespace TB::QL
