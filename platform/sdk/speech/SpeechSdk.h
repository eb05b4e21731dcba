#pragma once

#include <functional>
#include <memory>
#include <string>

namespace sdk::speech {

// The speech-evaluation SDK as its native class offers it: "initSDK" takes a JSON text that names
// the receiver object and the receiver's method for each answer, "startEvaluation" a JSON request
// (the text, its core type and rank); the SDK records the microphone itself and answers as
// messages (method, one text) to the receiver object: the start-up result ("True" or "False"),
// the volume while recording, "SetRecordFilePath" with the kept recording, then partial and final
// answers. One object per initSDK. Main thread only.
class SpeechSdk {
public:
    virtual ~SpeechSdk() = default;

    virtual void initSDK(const std::string& initJson) = 0;
    virtual void startEvaluation(const std::string& requestJson) = 0;
    virtual void stopEvaluation() = 0;
    virtual void setOfflineMode() = 0;
    virtual void setOnlineMode() = 0;
    virtual void setParams(int autoCut, int frontTime, int backTime, int speechTimeout) = 0;

    using Factory = std::function<std::shared_ptr<SpeechSdk>()>;
    // What makes the native object: the app installs its desktop SDK, a test a scripted one. Null
    // until one is installed; Reset (StaticState) clears it.
    static void Install(Factory factory);
    static std::shared_ptr<SpeechSdk> Create();
};

}  // namespace sdk::speech
