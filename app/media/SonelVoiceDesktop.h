#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/media/ReadingEvaluator.h"
#include "sdk/speech/SpeechSdk.h"

namespace TB::SonelVoice {

// The speech SDK of a desktop build: it records from the microphone backend (sdk::Backends) and
// scores what it heard against the reference reading of the text, each character's pronunciation
// clip from the character dictionary (ReadingEvaluator), answering with the messages and layouts
// the native SDK uses. Start-up answers "True" once the init text names its receiver and a
// microphone is there, in the next frame. With voice detection on (autoCut), a voice followed by
// backTime (tenths of a second, at least 0.5 s) of silence ends the recording; no voice within
// frontTime, or speechTimeout in all (tenths of a second), ends it too; stopEvaluation ends it at
// once. An ended recording is kept as a WAV in the data folder's "SpeechRecordings", named with
// "SetRecordFilePath", then a partial and a final answer follow. Main thread only.
class SonelVoiceDesktop : public sdk::speech::SpeechSdk {
public:
    static constexpr const char* RecordingsFolder = "SpeechRecordings";
    static constexpr int RecordingFrequency = 16000;
    static constexpr int MaxRecordingSeconds = 30;
    static constexpr float VoicedLevel = 0.02f;
    static constexpr float FrameSeconds = 0.02f;
    static constexpr float MinEndSilenceSeconds = 0.5f;
    static constexpr float DefaultFrontSeconds = 10.0f;

    // The reference readings of a text's units; by default each character's pronunciation clip.
    using References = std::function<std::vector<QL::Utils::ReadingEvaluator::Unit>(const std::string& text)>;
    static std::vector<QL::Utils::ReadingEvaluator::Unit> DictionaryReferences(const std::string& text);
    // A text's characters (UTF-8), in order.
    static std::vector<std::string> Characters(const std::string& text);

    explicit SonelVoiceDesktop(References references = &DictionaryReferences);
    ~SonelVoiceDesktop() override;

    void initSDK(const std::string& initJson) override;
    void startEvaluation(const std::string& requestJson) override;
    void stopEvaluation() override;
    void setOfflineMode() override {}
    void setOnlineMode() override {}
    void setParams(int autoCut, int frontTime, int backTime, int speechTimeout) override;

    // The answers for a finished recording of `text` (single sentence or keywords split by "|").
    static std::string SingleSentenceAnswer(const std::vector<QL::Utils::ReadingEvaluator::Unit>& references,
                                            const QL::Utils::ReadingEvaluator::Result& result, int requestId);
    static std::string MultiSentenceAnswer(const std::vector<std::string>& keywords, const std::vector<int>& scores,
                                           int requestId);

    struct Session;

private:
    void Poll();
    void Finish();
    void Send(const std::string& method, const std::string& argument) const;

    References _references;
    std::string _receiver;
    std::string _initializedMethod;
    std::string _partialMethod;
    std::string _finalMethod;
    std::string _volumeMethod;
    bool _autoCut = true;
    float _frontSeconds = DefaultFrontSeconds;
    float _endSilenceSeconds = MinEndSilenceSeconds;
    float _timeoutSeconds = static_cast<float>(MaxRecordingSeconds);
    int _requests = 0;
    std::shared_ptr<Session> _session;
};

}  // namespace TB::SonelVoice
