/*
 * Forwards evaluation calls to a native speech object and turns the text messages that come back
 * into events. InitSDK has to run first, because it creates the native object and the calls that
 * need one do nothing without it. The start-up text tells the native side which object and methods
 * to answer to, so its names must match those the constructor registers. Each registered message
 * ends in OnMessage, which picks the event by method name. The settings and the component are
 * process-wide and are cleared by static-state resets.
 */
#include "app/media/SonelVoiceSDK.h"

#include <charconv>

#include "TBFramework/TBBase/TBLogger.h"
#include "app/media/SonelVoiceDesktop.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/core/Resources.h"
#include "sdk/speech/SpeechSdk.h"

namespace TB::SonelVoice {

engine::Ref<SonelVoiceSDK> SonelVoiceSDK::_instance;

void SonelVoiceLogger::Log(std::string_view message) { Base::TBLogger::Log(Tag, message); }

void SonelVoiceLogger::LogError(std::string_view message) {
    Base::TBLogger::LogError(Tag, "<color=red>" + std::string(message) + "</color>");
}

SonelVoiceSettingsRuntime& SonelVoiceSettingsRuntime::Instance() {
    static SonelVoiceSettingsRuntime settings;
    static bool loaded = false;
    static const engine::StaticStateReset reset("TB::SonelVoice::SonelVoiceSettingsRuntime", [] {
        settings = {};
        loaded = false;
    });
    if (!loaded) {
        // Set before the read, so a missing or malformed resource is not tried again until the
        // reset clears the flag. Values given later through Initialize are not overwritten by a
        // second load either.
        loaded = true;
        if (const auto text = engine::Resources::LoadText(RUNTIME_SETTINGS_ASSETNAME)) {
            std::string error;
            if (!engine::Json::FromJson(text->text(), settings, &error))
                SonelVoiceLogger::LogError(std::string(RUNTIME_SETTINGS_ASSETNAME) + ": " + error);
        }
    }
    return settings;
}

void SonelVoiceSettingsRuntime::Initialize(std::string appid, std::string appkey, std::string accessid, std::string accesskey) {
    appId = std::move(appid);
    appKey = std::move(appkey);
    accessId = std::move(accessid);
    accessKey = std::move(accesskey);
}

SonelVoiceSDK::SonelVoiceSDK() {
    // One function serves all ten messages, so each handler keeps its own copy of its name. The
    // five names spelled out here appear again in OnMessage and must agree letter for letter;
    // otherwise the message matches no branch and is dropped.
    for (const char* method : {OnSDKInitializedMethod, OnSDKEvalAsrPartialResultsMethod, OnSDKEvalAsrFinalResultsMethod,
                               OnSDKEvalAsrUpdateVolumeMethod, SetRecordFilePathMethod, "OnSDKRecogAsrPartialResults",
                               "OnSDKRecogAsrFinalResults", "OnSDKStopEvaluation", "OnSDKRecogAsrInitialLocalEngine",
                               "OnSDKEvalAsrInitialLocalEngine"})
        RegisterMessageHandler(method, [this, name = std::string(method)](const std::string& argument) { OnMessage(name, argument); });
}

SonelVoiceSDK& SonelVoiceSDK::Instance() {
    static const engine::StaticStateReset reset("TB::SonelVoice::SonelVoiceSDK", [] { _instance.reset(); });
    if (!_instance) {
        // The object must carry the same name that InitText sends as receiverObject, or answers
        // would not find it. Adding the component runs the constructor, so the handlers are in
        // place before InitSDK can be called.
        auto* object = engine::GameObject::Create(ObjectName);
        engine::DontDestroyOnLoad(object);
        _instance = object->AddComponent<SonelVoiceSDK>();
    }
    return *_instance;
}

bool SonelVoiceSDK::Exists() { return static_cast<bool>(_instance); }

// Announces four of the registered handlers: start, partial result, final result and volume. The
// other six are registered but not named in this text.
std::string SonelVoiceSDK::InitText(const SonelVoiceSettingsRuntime& settings) {
    SonelVoiceInitText init;
    init.appId = settings.appId;
    init.appKey = settings.appKey;
    init.accessId = settings.accessId;
    init.accessKey = settings.accessKey;
    init.receiverObject = ObjectName;
    init.onSDKInitialized = OnSDKInitializedMethod;
    init.onSDKEvalAsrPartialResults = OnSDKEvalAsrPartialResultsMethod;
    init.onSDKEvalAsrFinalResults = OnSDKEvalAsrFinalResultsMethod;
    init.onSDKEvalAsrUpdateVolume = OnSDKEvalAsrUpdateVolumeMethod;
    return engine::Json::ToJson(init);
}

std::string SonelVoiceSDK::RequestText(const std::string& text, bool multiSentence) {
    SonelVoiceAndroidInput input;
    input.text = text;
    if (multiSentence) input.core_type = SonelVoiceAndroidInput::MultiSentence;
    return engine::Json::ToJson(input);
}

// The outcome arrives later as an OnSDKInitialized message, not as a return value. A repeated call
// lets go of the previous native object, and any mode or parameters given to that one are not sent
// again.
void SonelVoiceSDK::InitSDK() {
    _native = sdk::speech::SpeechSdk::Create();
    if (!_native) _native = std::make_shared<SonelVoiceDesktop>();
    _native->initSDK(InitText(SonelVoiceSettingsRuntime::Instance()));
}

void SonelVoiceSDK::StartEvaluation(const std::string& text, bool /*isPinyin*/, bool /*polyPhone*/) {
    if (_native) _native->startEvaluation(RequestText(text, false));
}

void SonelVoiceSDK::StartKeywordsEvaluation(const std::vector<std::string>& keywords, bool isMultiSentence, bool /*isPinyin*/,
                                            bool /*polyPhone*/) {
    if (!_native) return;
    std::string joined;
    // The separator goes before every keyword but the first: {"ma", "ba"} becomes "ma|ba". An
    // empty list gives an empty text, which is still sent.
    for (std::size_t i = 0; i < keywords.size(); ++i) joined += (i ? "|" : "") + keywords[i];
    _native->startEvaluation(RequestText(joined, isMultiSentence));
}

void SonelVoiceSDK::StopEvaluation() {
    if (_native) _native->stopEvaluation();
}

void SonelVoiceSDK::SetOnline() {
    if (_native) _native->setOnlineMode();
}

void SonelVoiceSDK::SetOffline() {
    if (_native) _native->setOfflineMode();
}

void SonelVoiceSDK::OnSDKInitializedFailed(const std::string& /*errorCode*/) {}

void SonelVoiceSDK::SetVeeManagerConfig(int autoCut, int frontTime, int backTime, int speechTimeout) {
    if (!_native) return;
    // For example (0, 91, 90, 300) is sent as (-1, -1, 90, -1), while negative inputs pass
    // unchanged. Nothing is stored here, so the values reach only the current native object.
    _native->setParams(autoCut == 0 ? -1 : autoCut, frontTime <= 90 ? frontTime : -1, backTime <= 90 ? backTime : -1,
                       speechTimeout <= 299 ? speechTimeout : -1);
}

void SonelVoiceSDK::FakeUnload() {
    // Checked first because Instance() would otherwise create the component just to unload it.
    if (!Exists()) return;
    Instance().StartEvaluation("1", false, false);
    Instance().StopEvaluation();
}

void SonelVoiceSDK::OnMessage(const std::string& method, const std::string& argument) {
    if (method == OnSDKInitializedMethod) {
        // The native side says "False" when it could not start; whatever else it answers is a start.
        OnInitialized.Invoke(argument != "False");
    } else if (method == OnSDKEvalAsrPartialResultsMethod) {
        OnEvalAsrPartialResults.Invoke(argument);
    } else if (method == OnSDKEvalAsrFinalResultsMethod) {
        OnEvalAsrFinalResults.Invoke(argument);
    } else if (method == OnSDKEvalAsrUpdateVolumeMethod) {
        int volume = 0;
        const auto* end = argument.data() + argument.size();
        // The whole text has to be one integer that fits: "42" passes, while "42 " and "4.5" stop
        // before the end and are logged and dropped without raising the event.
        const auto [at, error] = std::from_chars(argument.data(), end, volume);
        if (error != std::errc() || at != end || argument.empty()) {
            SonelVoiceLogger::LogError("OnSDKEvalAsrUpdateVolume: not a number: " + argument);
            return;
        }
        OnEvalAstUpdateVolume.Invoke(volume);
    } else if (method == SetRecordFilePathMethod) {
        SonelVoiceLogger::Log("SetRecordFilePath: " + argument);
        // No event is raised for the path. It stays readable through RecordPath() until the next
        // such message replaces it.
        _recordPath = argument;
    } else if (method == "OnSDKRecogAsrPartialResults") {
        OnRecogAsrPartialResults.Invoke(argument);
    } else if (method == "OnSDKRecogAsrFinalResults") {
        OnRecogAsrFinalResults.Invoke(argument);
    } else if (method == "OnSDKStopEvaluation") {
        OnStopEvaluation.Invoke();
    } else if (method == "OnSDKRecogAsrInitialLocalEngine") {
        OnRecogAsrInitialLocalEngine.Invoke();
    } else if (method == "OnSDKEvalAsrInitialLocalEngine") {
        OnEvalAsrInitialLocalEngine.Invoke();
    }
}

}  // namespace TB::SonelVoice
