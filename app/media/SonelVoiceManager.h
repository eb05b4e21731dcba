#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/media/IEvaluationResult.h"

namespace TB::SonelVoice {

// Which layout answers are read with. Question: a single-text evaluation, read as the
// single-sentence layout; Sentence: a keywords evaluation, read as the multi-sentence layout.
enum class EvaluationMode { Sentence = 0, Question = 1 };

// The one entry point through which the app scores a child reading aloud: it starts the speech
// SDK through its bridge (SonelVoiceSDK) with up to three attempts, allows one evaluation at a
// time and routes the SDK's answers, parsed into results, to the caller's callbacks. Main thread
// only; a process-wide object.
class SonelVoiceManager {
public:
    enum class State { None = 0, RequestingPermission = 1, Initializing = 2, Failed = 3, Ready = 4, Evaluating = 5 };
    using Status = State;
    static constexpr int MaxInitializationAttempts = 3;
    static constexpr const char* RecordingsFolder = "SpeechRecordings";

    using ResultCallback = std::function<void(const IEvaluationResult&)>;
    using DetailCallback = std::function<void(const std::string& text, int score)>;
    using FinalCallback = std::function<void()>;
    using VolumeCallback = std::function<void(int volume)>;
    using PathCallback = std::function<void(const std::string& path)>;
    using PermissionHandler = std::function<void(bool granted)>;
    using InitializedHandler = std::function<void()>;

    static SonelVoiceManager& Instance();

    State CurrentStatus() const { return _status; }
    EvaluationMode Mode() const { return _evaluationMode; }
    // In None only: subscribes to the bridge once and makes the first start attempt.
    void Initialize();

    // The microphone, and on an Android channel storage-write, as the permission module has them;
    // a test or the runner may refuse them outright (SetPermissionGranted(false)).
    bool HasPermissions() const;
    void SetPermissionGranted(bool granted) { _permissionGranted = granted; }
    // When a permission is missing: the answer arrives in the next frame through the handlers; a
    // refusal leaves the manager Failed. Nothing is raised when none is missing.
    void RequestNeededPermissions();
    int AddPermissionsUpdated(PermissionHandler handler);
    void RemovePermissionsUpdated(int id);
    // Every recording a final answer names, before the caller hears of it (the runner keeps MP3
    // copies this way).
    int AddVoiceRecorded(PathCallback handler);
    void RemoveVoiceRecorded(int id);
    int AddSDKInitialized(InitializedHandler handler);
    void RemoveSDKInitialized(int id);

    void StartEvaluation(const std::string& text, ResultCallback partialCallback, ResultCallback finalCallback,
                         VolumeCallback volumeCallback, PathCallback voicePathCallback);
    void StartKeywordsEvaluation(const std::vector<std::string>& keywords, DetailCallback partialCallback,
                                 FinalCallback finalCallback, VolumeCallback volumeCallback, PathCallback voicePathCallback);
    void SetVeeManagerConfig(int autoCut, int frontTime, int backTime, int speechTimeout);
    void SetDefaultVeeManagerConfig();
    void SetSDKMode(bool online);
    // Recording ends and the SDK sends its final answer; the state stays.
    void StopEvaluation();
    // While evaluating: Ready first, then the SDK stopped, so its final answer is ignored.
    void CancelEvaluation();

    // isPinyin and polyPhone for a list of keywords: a parenthesis marks a polyphone, any ASCII
    // character or tone-marked vowel marks pinyin; the first decisive keyword wins.
    static std::pair<bool, bool> DetectKeywords(const std::vector<std::string>& keywords);

    // Deletes a recording the speech SDK kept; other paths are refused.
    static bool DeleteRecording(const std::string& path);

private:
    void RaisePermissionsUpdated(bool granted);
    void HandlePermissionDenied(const std::string& type);
    void Attempt();
    void OnInitialized(bool success);
    void OnPartial(const std::string& json);
    void OnFinal(const std::string& json);
    void OnVolume(int volume);
    IEvaluationResult Parse(const std::string& json) const;

    ResultCallback _evalPartialCallback;
    ResultCallback _evalFinalCallback;
    FinalCallback _evalKeywordsFinalCallback;
    DetailCallback _evaluationKeywordsPartialCallBack;
    VolumeCallback _evalVolumeCallback;
    PathCallback _evalVoicePathCallback;
    State _status = State::None;
    EvaluationMode _evaluationMode = EvaluationMode::Sentence;
    int _initializationAttempts = 0;
    bool _eventAdded = false;
    bool _permissionGranted = true;
    std::vector<std::pair<int, PermissionHandler>> _permissionHandlers;
    std::vector<std::pair<int, InitializedHandler>> _initializedHandlers;
    std::vector<std::pair<int, PathCallback>> _recordedHandlers;
    int _nextHandlerId = 1;
};

}  // namespace TB::SonelVoice

namespace TB::QL {
using SonelVoice::SonelVoiceManager;
}  // namespace TB::QL
