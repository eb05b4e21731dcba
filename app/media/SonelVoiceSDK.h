#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/text/Json.h"

namespace sdk::speech {
class SpeechSdk;
}

namespace TB::SonelVoice {

// The speech module's log lines, through the framework logger with the tag
// "<color=yellow>SonelVoice</color>"; error texts wrapped in red.
class SonelVoiceLogger {
public:
    static constexpr const char* Tag = "<color=yellow>SonelVoice</color>";
    static void Log(std::string_view message);
    static void LogError(std::string_view message);
};

// The SDK account's keys: configuration supplied with the content (the resource
// "SonelVoiceSettingsRuntime", a JSON record), not program data. Missing keys stay empty.
class SonelVoiceSettingsRuntime {
public:
    static constexpr const char* RUNTIME_SETTINGS_ASSETNAME = "SonelVoiceSettingsRuntime";
    std::string appId;
    std::string appKey;
    std::string accessId;
    std::string accessKey;

    static SonelVoiceSettingsRuntime& Instance();
    static const std::string& APP_ID() { return Instance().appId; }
    static const std::string& APP_KEY() { return Instance().appKey; }
    static const std::string& ACCESS_ID() { return Instance().accessId; }
    static const std::string& ACCESS_KEY() { return Instance().accessKey; }
    void Initialize(std::string appid, std::string appkey, std::string accessid, std::string accesskey);
};
ENGINE_JSON_RECORD(SonelVoiceSettingsRuntime, appId, appKey, accessId, accessKey)

// The request sent with every evaluation.
struct SonelVoiceAndroidInput {
    static constexpr const char* SingleSentence = "cn.snt.score";
    static constexpr const char* MultiSentence = "cn.multirec.score";
    std::string text;
    std::string core_type = SingleSentence;
    int rank = 100;
    float scale = 1.0f;
    int grade_tight = 0;
    bool support_repeat = false;
};
ENGINE_JSON_RECORD(SonelVoiceAndroidInput, text, core_type, rank, scale, grade_tight, support_repeat)

// The start-up text: the keys and where the SDK sends its answers.
struct SonelVoiceInitText {
    std::string appId;
    std::string appKey;
    std::string accessId;
    std::string accessKey;
    std::string receiverObject;
    std::string onSDKInitialized;
    std::string onSDKEvalAsrPartialResults;
    std::string onSDKEvalAsrFinalResults;
    std::string onSDKEvalAsrUpdateVolume;
};
ENGINE_JSON_RECORD(SonelVoiceInitText, appId, appKey, accessId, accessKey, receiverObject, onSDKInitialized,
                   onSDKEvalAsrPartialResults, onSDKEvalAsrFinalResults, onSDKEvalAsrUpdateVolume)

// The bridge to the speech-evaluation SDK's native class (sdk::speech::SpeechSdk; on the desktop
// the app's own SonelVoiceDesktop): calls go out as the class's methods with text arguments,
// answers come back as messages to this component's object "SonelVoiceSDK" and leave as events.
// Main thread only.
class SonelVoiceSDK : public engine::Behaviour {
public:
    static constexpr const char* ObjectName = "SonelVoiceSDK";
    static constexpr const char* OnSDKInitializedMethod = "OnSDKInitialized";
    static constexpr const char* OnSDKEvalAsrPartialResultsMethod = "OnSDKEvalAsrPartialResults";
    static constexpr const char* OnSDKEvalAsrFinalResultsMethod = "OnSDKEvalAsrFinalResults";
    static constexpr const char* OnSDKEvalAsrUpdateVolumeMethod = "OnSDKEvalAsrUpdateVolume";
    static constexpr const char* SetRecordFilePathMethod = "SetRecordFilePath";

    engine::Event<std::string> OnRecogAsrFinalResults;
    engine::Event<std::string> OnRecogAsrPartialResults;
    engine::Event<std::string> OnEvalAsrFinalResults;
    engine::Event<std::string> OnEvalAsrPartialResults;
    engine::Event<int> OnEvalAstUpdateVolume;
    engine::Event<> OnRecogAsrInitialLocalEngine;
    engine::Event<> OnEvalAsrInitialLocalEngine;
    engine::Event<> OnStopEvaluation;
    engine::Event<bool> OnInitialized;

    SonelVoiceSDK();
    // Created on first use on a hidden object that survives scene loads.
    static SonelVoiceSDK& Instance();
    static bool Exists();

    const std::string& RecordPath() const { return _recordPath; }
    // A new native object each call, started with InitText.
    void InitSDK();
    void StartEvaluation(const std::string& text, bool isPinyin, bool polyPhone);
    void StartKeywordsEvaluation(const std::vector<std::string>& keywords, bool isMultiSentence, bool isPinyin, bool polyPhone);
    void StopEvaluation();
    void SetOnline();
    void SetOffline();
    void OnSDKInitializedFailed(const std::string& errorCode);
    // autoCut 0 becomes -1; frontTime and backTime above 90, speechTimeout above 299 become -1.
    void SetVeeManagerConfig(int autoCut, int frontTime, int backTime, int speechTimeout);

    // The start-up text for these settings, written as JSON (keys escaped, never concatenated).
    static std::string InitText(const SonelVoiceSettingsRuntime& settings);
    static std::string RequestText(const std::string& text, bool multiSentence);
    // A running evaluation of "1" stopped at once.
    static void FakeUnload();

private:
    void OnMessage(const std::string& method, const std::string& argument);

    std::shared_ptr<sdk::speech::SpeechSdk> _native;
    std::string _recordPath;
    static engine::Ref<SonelVoiceSDK> _instance;
};

}  // namespace TB::SonelVoice
