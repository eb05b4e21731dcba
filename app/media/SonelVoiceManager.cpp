/*
 * Runs the speech SDK's life cycle for the application and hands its answers to the callbacks of
 * the current evaluation. Initialize subscribes to the SDK's events and starts the first attempt,
 * and OnInitialized either makes the manager Ready or tries again. A start method stores its
 * callbacks, mode and the Evaluating state before calling the SDK; OnPartial and OnFinal then
 * parse by that mode and ignore answers that come in any other state. Permissions are requested
 * separately, one at a time, with the outcome reported to the registered handlers.
 */
#include "app/media/SonelVoiceManager.h"

#include <algorithm>
#include <string_view>

#include "TBFramework/TBBase/Build/TBBaseRuntimePlatformHelper.h"
#include "TBFramework/TBPermissions/TBPermissionHandler.h"
#include "app/media/EvaluationResultParser.h"
#include "app/media/QLRecordPaintingUtil.h"
#include "app/media/SonelVoiceSDK.h"
#include "app/utils/DelayInvoker.h"
#include "engine/core/StaticState.h"

namespace TB::SonelVoice {

// The reset assigns a new value to the same object, so references obtained earlier remain valid.
SonelVoiceManager& SonelVoiceManager::Instance() {
    static SonelVoiceManager manager;
    // A fresh world (a test, a new run) starts from None.
    static const engine::StaticStateReset reset("TB::SonelVoice::SonelVoiceManager", [] { manager = SonelVoiceManager{}; });
    return manager;
}

// Works only from None: calls during start-up, after success or after a failure do nothing.
void SonelVoiceManager::Initialize() {
    if (_status != State::None) return;
    // Subscribing twice would deliver each answer twice, so the flag guards the subscriptions
    // separately from the state.
    if (!_eventAdded) {
        _eventAdded = true;
        auto& sdk = SonelVoiceSDK::Instance();
        sdk.OnInitialized += [](bool success) { Instance().OnInitialized(success); };
        sdk.OnEvalAsrPartialResults += [](std::string json) { Instance().OnPartial(json); };
        sdk.OnEvalAsrFinalResults += [](std::string json) { Instance().OnFinal(json); };
        // Goes straight to Ready without the steps of OnInitialized: no mode is set here and no
        // initialized handler is called.
        sdk.OnEvalAsrInitialLocalEngine += [] {
            SonelVoiceLogger::Log("initialize locally successfully");
            Instance()._status = State::Ready;
        };
        sdk.OnStopEvaluation += [] {};
        sdk.OnRecogAsrPartialResults += [](std::string) {};
        sdk.OnRecogAsrInitialLocalEngine += [] {};
        sdk.OnRecogAsrFinalResults += [](std::string) {};
        sdk.OnEvalAstUpdateVolume += [](int volume) { Instance().OnVolume(volume); };
    }
    Attempt();
}

// Initializing is set before the SDK call so that it cannot overwrite the state left by an
// immediate answer.
void SonelVoiceManager::Attempt() {
    _status = State::Initializing;
    // Counted before the SDK is asked: an SDK that answers at once must see this attempt counted.
    ++_initializationAttempts;
    SonelVoiceLogger::Log("Initialize(" + std::to_string(_initializationAttempts) + " time).");
    SonelVoiceSDK::Instance().InitSDK();
    SetDefaultVeeManagerConfig();
}

// Handlers run only on success, after the state and the offline mode are set, so they can start an
// evaluation right away. The final failure is visible only as the Failed state and in the log.
void SonelVoiceManager::OnInitialized(bool success) {
    SonelVoiceLogger::Log(std::string("OnSDKInitialized: ") + (success ? "True" : "False"));
    if (success) {
        SonelVoiceLogger::Log("Initialized SDK successfully.");
        _status = State::Ready;
        SetSDKMode(false);
        // Iterates over a copy, since a handler may add or remove handlers while it runs.
        const auto handlers = _initializedHandlers;
        for (const auto& [id, handler] : handlers)
            if (handler) handler();
        return;
    }
    // Attempt has already counted the try that just failed. With a limit of 3, for example, the
    // first two failures retry and the third ends in Failed.
    if (_initializationAttempts < MaxInitializationAttempts) {
        SonelVoiceLogger::LogError("Initializing SDK failed, retrying...");
        Attempt();
        return;
    }
    SonelVoiceLogger::LogError("Initializing SDK failed, max attempts reached.");
    _status = State::Failed;
}

namespace {

using Permissions::TBPermissionHandler;
using Permissions::TBPermissionType;

bool NeedsStorageWrite() {
    return Base::TBBaseRuntimePlatformHelper::IsAndroidPlatform(Base::TBBaseRuntimePlatformHelper::GetTargetPlatform());
}

// The first permission still missing; empty when none is.
std::string MissingPermission() {
    // The microphone is checked first, so when both are missing the storage permission comes up
    // only after the microphone has been granted.
    if (!TBPermissionHandler::HasPermission(TBPermissionType::Microphone)) return TBPermissionType::Microphone;
    if (NeedsStorageWrite() && !TBPermissionHandler::HasPermission(TBPermissionType::AndroidWriteExternalStorage))
        return TBPermissionType::AndroidWriteExternalStorage;
    return {};
}

}  // namespace

// _permissionGranted acts as a master switch: while it is false the answer is no, whatever the
// platform has granted.
bool SonelVoiceManager::HasPermissions() const { return _permissionGranted && MissingPermission().empty(); }

void SonelVoiceManager::RaisePermissionsUpdated(bool granted) {
    // Copied: a handler usually removes itself.
    const auto handlers = _permissionHandlers;
    // Because of the copy, a handler removed by an earlier one in this round is still called once
    // more.
    for (const auto& [id, handler] : handlers)
        if (handler) handler(granted);
}

// Besides notifying the handlers this moves the manager to Failed, a state from which Initialize
// does not start again.
void SonelVoiceManager::HandlePermissionDenied(const std::string& type) {
    SonelVoiceLogger::Log("OnPermissionRequestDenied: " + type);
    _status = State::Failed;
    RaisePermissionsUpdated(false);
}

// Asks for one missing permission and, once it is granted, calls itself for the next. On Android
// with both missing it asks for the microphone, then for storage, and raises true once at the end;
// the first denial stops the chain and raises false.
void SonelVoiceManager::RequestNeededPermissions() {
    if (!_permissionGranted) {
        // Refused outright (a test or the runner): answered as a denial, a frame later.
        DelayInvoker::Invoke(nullptr, 0.0f, [] { Instance().HandlePermissionDenied(TBPermissionType::Microphone); });
        return;
    }
    const std::string type = MissingPermission();
    // With nothing missing no handler is called, so callers should check HasPermissions before
    // waiting for one.
    if (type.empty()) return;
    if (!TBPermissionHandler::CanRequestPermission(type)) {
        // The popup's own result is ignored: having to send the user to the settings counts as a
        // denial of this request.
        TBPermissionHandler::ShowSettingsPopup(type, [type](bool) { Instance().HandlePermissionDenied(type); });
        return;
    }
    TBPermissionHandler::RequestPermission(type, [type](bool granted) {
        auto& manager = Instance();
        if (!granted) {
            manager.HandlePermissionDenied(type);
            return;
        }
        SonelVoiceLogger::Log("OnPermissionRequestAuthorized: " + type);
        if (!manager.HasPermissions()) {
            manager.RequestNeededPermissions();
            return;
        }
        manager.RaisePermissionsUpdated(true);
    });
}

// The three handler lists draw their ids from one counter, so an id belongs to a single list, and
// removing it from another list changes nothing.
int SonelVoiceManager::AddPermissionsUpdated(PermissionHandler handler) {
    const int id = _nextHandlerId++;
    _permissionHandlers.emplace_back(id, std::move(handler));
    return id;
}

void SonelVoiceManager::RemovePermissionsUpdated(int id) {
    std::erase_if(_permissionHandlers, [id](const auto& entry) { return entry.first == id; });
}

// These handlers stay registered across evaluations and run whenever a detailed final answer names
// a recording, ahead of that evaluation's own path callback.
int SonelVoiceManager::AddVoiceRecorded(PathCallback handler) {
    const int id = _nextHandlerId++;
    _recordedHandlers.emplace_back(id, std::move(handler));
    return id;
}

void SonelVoiceManager::RemoveVoiceRecorded(int id) {
    std::erase_if(_recordedHandlers, [id](const auto& entry) { return entry.first == id; });
}

// Only stores the handler: one added after the SDK became ready is not called for that past
// success.
int SonelVoiceManager::AddSDKInitialized(InitializedHandler handler) {
    const int id = _nextHandlerId++;
    _initializedHandlers.emplace_back(id, std::move(handler));
    return id;
}

void SonelVoiceManager::RemoveSDKInitialized(int id) {
    std::erase_if(_initializedHandlers, [id](const auto& entry) { return entry.first == id; });
}

// Returns the pinyin flag, then the polyphone flag; the first keyword that decides ends the
// search. "行(háng)" gives {false, true}, "mā" gives {true, false} at its "m", and "你好" gives
// {false, false}.
std::pair<bool, bool> SonelVoiceManager::DetectKeywords(const std::vector<std::string>& keywords) {
    // Every entry takes exactly two bytes in UTF-8, which the search below relies on when it steps
    // by two. A longer character added here would break the matching.
    static constexpr std::string_view Toned = "āáǎàōóǒòēéěèǐìīíūúǔùǖǘǚǜ";
    for (const auto& keyword : keywords) {
        if (keyword.find_first_of("()") != std::string::npos) return {false, true};
        for (std::size_t i = 0; i < keyword.size();) {
            const auto lead = static_cast<unsigned char>(keyword[i]);
            // Any byte up to 126 decides for pinyin, digits and spaces included. The table is
            // therefore needed only for text that reaches a toned vowel before any such byte.
            if (lead <= 126) return {true, false};
            const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
            const auto character = std::string_view(keyword).substr(i, length);
            for (std::size_t t = 0; t < Toned.size(); t += 2)
                if (character == Toned.substr(t, 2)) return {true, false};
            i += length;
        }
    }
    return {false, false};
}

// Replaces the callbacks of any earlier evaluation without calling them. Everything is stored
// before the SDK is asked, so even an immediate answer finds the right state, mode and callbacks.
void SonelVoiceManager::StartEvaluation(const std::string& text, ResultCallback partialCallback, ResultCallback finalCallback,
                                        VolumeCallback volumeCallback, PathCallback voicePathCallback) {
    _status = State::Evaluating;
    _evaluationMode = EvaluationMode::Question;
    SonelVoiceLogger::Log("start evaluate " + text);
    _evalPartialCallback = std::move(partialCallback);
    _evalFinalCallback = std::move(finalCallback);
    _evalVolumeCallback = std::move(volumeCallback);
    _evalVoicePathCallback = std::move(voicePathCallback);
    // The keyword callbacks are cleared so that leftovers from an earlier keyword evaluation do
    // not receive this one's answers.
    _evaluationKeywordsPartialCallBack = nullptr;
    _evalKeywordsFinalCallback = nullptr;
    const auto [isPinyin, polyPhone] = DetectKeywords({text});
    SonelVoiceSDK::Instance().StartEvaluation(text, isPinyin, polyPhone);
}

void SonelVoiceManager::StartKeywordsEvaluation(const std::vector<std::string>& keywords, DetailCallback partialCallback,
                                                FinalCallback finalCallback, VolumeCallback volumeCallback,
                                                PathCallback voicePathCallback) {
    SonelVoiceLogger::Log("start keywords evaluate ");
    _evalKeywordsFinalCallback = std::move(finalCallback);
    _evaluationKeywordsPartialCallBack = std::move(partialCallback);
    _evalVolumeCallback = std::move(volumeCallback);
    _evalVoicePathCallback = std::move(voicePathCallback);
    _evalPartialCallback = nullptr;
    _evalFinalCallback = nullptr;
    _status = State::Evaluating;
    // The mode has to match the kind of request, because Parse picks the JSON reader from it when
    // the answers arrive.
    _evaluationMode = EvaluationMode::Sentence;
    const auto [isPinyin, polyPhone] = DetectKeywords(keywords);
    SonelVoiceSDK::Instance().StartKeywordsEvaluation(keywords, true, isPinyin, polyPhone);
}

void SonelVoiceManager::SetVeeManagerConfig(int autoCut, int frontTime, int backTime, int speechTimeout) {
    SonelVoiceSDK::Instance().SetVeeManagerConfig(autoCut, frontTime, backTime, speechTimeout);
}

// SonelVoiceDesktop::setParams takes -1 as its defaults: automatic stop on, 10 s to begin
// speaking, 0.5 s of closing silence and 30 s in all.
void SonelVoiceManager::SetDefaultVeeManagerConfig() { SetVeeManagerConfig(-1, -1, -1, -1); }

void SonelVoiceManager::SetSDKMode(bool online) {
    if (online) SonelVoiceSDK::Instance().SetOnline();
    else SonelVoiceSDK::Instance().SetOffline();
}

// Leaves the state at Evaluating, so the answer to what was recorded so far still reaches the
// callbacks.
void SonelVoiceManager::StopEvaluation() { SonelVoiceSDK::Instance().StopEvaluation(); }

void SonelVoiceManager::CancelEvaluation() {
    if (_status != State::Evaluating) return;
    // Set before the SDK is stopped: a result sent from inside that call is then already ignored
    // by OnPartial and OnFinal.
    _status = State::Ready;
    SonelVoiceSDK::Instance().StopEvaluation();
}

IEvaluationResult SonelVoiceManager::Parse(const std::string& json) const {
    return _evaluationMode == EvaluationMode::Question ? EvaluationResultParser::GetKeywordResult(json)
                                                       : EvaluationResultParser::GetSentenceResult(json);
}

void SonelVoiceManager::OnPartial(const std::string& json) {
    if (_status != State::Evaluating) return;
    const auto result = Parse(json);
    // Copied: a callback may start the next evaluation.
    if (auto callback = _evalPartialCallback) callback(result);
    // The plain callback above gets every partial result, while the keyword callback runs only
    // when there are details, once per character.
    if (result.HasDetails()) {
        if (auto callback = _evaluationKeywordsPartialCallBack)
            for (const auto& detail : *result.Details()) callback(detail.ChineseCharacter(), detail.Score());
        SonelVoiceLogger::Log("on evaluation partial callback: " + std::to_string(result.OveralResult()));
    } else {
        SonelVoiceLogger::Log("OnEvalAsrPartialResults  -- " + json);
    }
}

void SonelVoiceManager::OnFinal(const std::string& json) {
    if (_status != State::Evaluating) return;
    const auto result = Parse(json);
    // A final answer without details calls nobody and leaves the state at Evaluating.
    if (!result.HasDetails()) {
        SonelVoiceLogger::Log("OnEvalAsrFinalResults -- " + json);
        return;
    }
    // All four are copied before the first handler runs, so the rest of this answer goes to the
    // callbacks it belongs to even if one of them replaces the stored ones.
    const auto path = _evalVoicePathCallback;
    const auto detail = _evaluationKeywordsPartialCallBack;
    const auto keywordsFinal = _evalKeywordsFinalCallback;
    const auto final = _evalFinalCallback;
    if (!result.VoiceRecordingPath().empty()) {
        const auto recorded = _recordedHandlers;
        for (const auto& [id, handler] : recorded)
            if (handler) handler(result.VoiceRecordingPath());
    }
    // Unlike the recorded handlers, this callback also runs when the path is empty.
    if (path) path(result.VoiceRecordingPath());
    if (detail)
        for (const auto& unit : *result.Details()) detail(unit.ChineseCharacter(), unit.Score());
    if (keywordsFinal) keywordsFinal();
    if (final) final(result);
    _status = State::Ready;
    SonelVoiceLogger::Log("on evaluation final callback: " + std::to_string(result.OveralResult()));
}

// Levels are passed on in every state, without the Evaluating check that the results go through.
void SonelVoiceManager::OnVolume(int volume) {
    if (auto callback = _evalVolumeCallback) callback(volume);
    SonelVoiceLogger::Log("on volume callback: " + std::to_string(volume));
}

// Nothing in this class deletes a recording by itself; whoever receives a path decides whether to
// pass it back here.
bool SonelVoiceManager::DeleteRecording(const std::string& path) {
    return QL::QLRecordPaintingUtil::DeleteDataFile(path, RecordingsFolder);
}

}  // namespace TB::SonelVoice
