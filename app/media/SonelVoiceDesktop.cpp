/*
 * Records one utterance from the microphone, scores it and sends the result as JSON messages to a
 * named game object. initSDK has to come first, because Send depends on the receiver and method
 * names it stores. startEvaluation opens a Session and hooks Poll into the runtime's Update phase;
 * Poll takes in new samples, reports the volume and decides when the recording is over. Poll and
 * stopEvaluation both end in Finish, which detaches the session, keeps the WAV and scores the
 * samples. A message can call back into this object, so the code compares _session again after
 * sending one mid-recording.
 */
#include "app/media/SonelVoiceDesktop.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/data/Character.h"
#include "app/data/CharacterDictionary.h"
#include "app/media/EvaluationResultParser.h"
#include "app/media/QLRecordPaintingUtil.h"
#include "app/media/SonelVoiceSDK.h"
#include "app/utils/DelayInvoker.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/WavFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/diagnostics/Debug.h"
#include "engine/io/AtomicFile.h"
#include "sdk/Backends.h"
#include "sdk/microphone/CaptureClip.h"
#include "sdk/microphone/Microphone.h"

namespace TB::SonelVoice {

using QL::Utils::ReadingEvaluator;

// The state of one recording, from startEvaluation to its answer. read is the clip position
// already taken over, and after each poll judged trails the end of heard by less than one frame.
struct SonelVoiceDesktop::Session {
    SonelVoiceAndroidInput request;
    std::shared_ptr<sdk::microphone::CaptureClip> clip;
    std::vector<float> heard;
    int read = 0;
    int voicedFrames = 0;
    // Counted in samples from the start of heard; it stays 0 until a voiced frame turns up.
    std::size_t lastVoicedEnd = 0;
    std::size_t judged = 0;  // samples already cut into frames
    engine::Runtime* runtime = nullptr;
    engine::PhaseWorkId work{};

    // Removes the work only from the runtime that is current, so a pointer to a runtime since
    // replaced is compared but never followed. A second call does nothing.
    void Detach() {
        if (runtime && runtime == engine::Runtime::Current()) runtime->RemovePhaseWork(work);
        runtime = nullptr;
    }
};

namespace {

// Root mean square, summed in double so that many small squares are not lost to rounding. An empty
// block counts as silence, which also avoids a division by zero. Samples 0.3 and -0.4 give
// sqrt(0.25 / 2), about 0.35.
float Rms(const float* samples, std::size_t count) {
    if (count == 0) return 0.0f;
    double sum = 0.0;
    for (std::size_t i = 0; i < count; ++i) sum += static_cast<double>(samples[i]) * samples[i];
    return static_cast<float>(std::sqrt(sum / static_cast<double>(count)));
}

// Empty parts are kept, so positions match the text: "a||b" gives three parts, and an empty text
// gives one empty part.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (true) {
        const auto at = text.find(separator, from);
        parts.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) break;
        from = at + 1;
    }
    return parts;
}

}  // namespace

std::vector<std::string> SonelVoiceDesktop::Characters(const std::string& text) {
    std::vector<std::string> characters;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte tells the length of the UTF-8 sequence. A stray continuation byte counts
        // as one, so the loop always advances, and the next line keeps a sequence cut off at the
        // end of the text inside it.
        std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        length = std::min(length, text.size() - i);
        // Spaces and control characters yield no unit; punctuation does.
        if (lead > ' ') characters.push_back(text.substr(i, length));
        i += length;
    }
    return characters;
}

// Pushes a unit for every character, even one without a clip, so that the unit scores stay lined
// up with the characters of the text.
std::vector<ReadingEvaluator::Unit> SonelVoiceDesktop::DictionaryReferences(const std::string& text) {
    std::vector<ReadingEvaluator::Unit> units;
    for (const auto& character : Characters(text)) {
        const auto* known = QL::CharacterDictionary::FindCharacter(character);
        const auto clip = known ? known->GetAudioClip() : nullptr;
        units.push_back(ReadingEvaluator::UnitOf(character, clip.get()));
        if (units.back().mono.empty()) SonelVoiceLogger::LogError("no reference reading of " + character);
    }
    return units;
}

SonelVoiceDesktop::SonelVoiceDesktop(References references) : _references(std::move(references)) {}

// The phase work captures this, so it has to be removed before the object goes. A recording still
// running is dropped without an answer.
SonelVoiceDesktop::~SonelVoiceDesktop() {
    if (_session) {
        _session->Detach();
        if (const auto microphone = sdk::Backends::Microphone()) microphone->End("");
    }
}

// The receiver is looked up by name for each message, so one destroyed in the meantime is simply
// skipped. An empty method name means the message is not wanted.
void SonelVoiceDesktop::Send(const std::string& method, const std::string& argument) const {
    if (method.empty()) return;
    if (auto* receiver = engine::GameObject::Find(_receiver)) receiver->SendMessage(method, argument, false);
}

void SonelVoiceDesktop::initSDK(const std::string& initJson) {
    SonelVoiceInitText init;
    std::string error;
    bool ok = engine::Json::FromJson(initJson, init, &error);
    if (!ok) SonelVoiceLogger::LogError("initSDK: " + error);
    _receiver = init.receiverObject;
    _initializedMethod = init.onSDKInitialized;
    _partialMethod = init.onSDKEvalAsrPartialResults;
    _finalMethod = init.onSDKEvalAsrFinalResults;
    _volumeMethod = init.onSDKEvalAsrUpdateVolume;
    const auto microphone = sdk::Backends::Microphone();
    ok = ok && !_receiver.empty() && microphone && !microphone->devices().empty();
    // Answers arrive between frames, as native messages do.
    const std::string receiver = _receiver;
    const std::string method = _initializedMethod;
    // Captures copies instead of this, so the answer still arrives if the object is gone by then.
    // A failed start-up is answered too, with "False".
    DelayInvoker::Invoke(nullptr, 0.0f, [receiver, method, ok] {
        if (auto* target = engine::GameObject::Find(receiver)) target->SendMessage(method, ok ? "True" : "False", false);
    });
}

// Times come in tenths of a second, and zero or less selects the default. A backTime of 3 would be
// 0.3 s and is raised to 0.5 s; a speechTimeout of 600 would be 60 s and is held to 30 s. Poll
// reads these fields each time, so a change also affects a recording in progress.
void SonelVoiceDesktop::setParams(int autoCut, int frontTime, int backTime, int speechTimeout) {
    _autoCut = autoCut != -1 && autoCut != 0;
    if (autoCut == -1) _autoCut = true;
    _frontSeconds = frontTime > 0 ? static_cast<float>(frontTime) / 10.0f : DefaultFrontSeconds;
    _endSilenceSeconds = std::max(MinEndSilenceSeconds, backTime > 0 ? static_cast<float>(backTime) / 10.0f : 0.0f);
    _timeoutSeconds = speechTimeout > 0 ? std::min(static_cast<float>(speechTimeout) / 10.0f, static_cast<float>(MaxRecordingSeconds))
                                        : static_cast<float>(MaxRecordingSeconds);
}

// A new start discards a recording in progress without answering it. If the request cannot be
// parsed or the microphone does not start, the failure is logged and no message follows.
void SonelVoiceDesktop::startEvaluation(const std::string& requestJson) {
    if (_session) {
        _session->Detach();
        _session.reset();
    }
    SonelVoiceAndroidInput request;
    std::string error;
    if (!engine::Json::FromJson(requestJson, request, &error)) {
        SonelVoiceLogger::LogError("startEvaluation: " + error);
        return;
    }
    const auto microphone = sdk::Backends::Microphone();
    auto clip = microphone ? microphone->Start("", false, MaxRecordingSeconds, RecordingFrequency) : nullptr;
    if (!clip) {
        SonelVoiceLogger::LogError("startEvaluation: the microphone cannot record");
        return;
    }
    engine::Debug::Log("SonelVoiceDesktop: evaluating \"" + request.text + "\"");
    auto session = std::make_shared<Session>();
    session->request = std::move(request);
    session->clip = std::move(clip);
    // Without a current runtime nothing polls the session, and only stopEvaluation can end it.
    if (auto* runtime = engine::Runtime::Current()) {
        session->runtime = runtime;
        session->work = runtime->AddPhaseWork(engine::FramePhase::Update, [this, weak = std::weak_ptr<Session>(session)] {
            // this is touched only once the session is known to be alive, and work belonging to a
            // replaced session does nothing.
            if (const auto alive = weak.lock(); alive && _session == alive) Poll();
        });
    }
    _session = std::move(session);
}

// The local copy keeps the session alive even if a message handler replaces or finishes it during
// this call.
void SonelVoiceDesktop::Poll() {
    const auto session = _session;
    if (!session) return;
    const int position = session->clip->position();
    if (position > session->read) {
        std::vector<float> fresh(static_cast<std::size_t>(position - session->read));
        if (session->clip->GetData(fresh.data(), static_cast<int>(fresh.size()), session->read)) {
            session->heard.insert(session->heard.end(), fresh.begin(), fresh.end());
            // An RMS of 0.1 reports 30, and anything from about 0.33 up reports 100.
            const int volume = std::clamp(static_cast<int>(std::lround(Rms(fresh.data(), fresh.size()) * 300.0f)), 0, 100);
            Send(_volumeMethod, std::to_string(volume));
            // The volume handler may have stopped or restarted the evaluation, in which case the
            // rest of this poll no longer applies.
            if (_session != session) return;
        }
        session->read = position;
    }
    const int frequency = session->clip->frequency();
    const auto frame = static_cast<std::size_t>(FrameSeconds * static_cast<float>(frequency));
    // Judges whole frames only: at 16000 Hz a frame is 320 samples, so 1000 samples give three
    // frames and the last 40 wait for the next poll.
    for (; session->judged + frame <= session->heard.size(); session->judged += frame) {
        if (Rms(session->heard.data() + session->judged, frame) < VoicedLevel) continue;
        ++session->voicedFrames;
        session->lastVoicedEnd = session->judged + frame;
    }
    const float heardSeconds = static_cast<float>(session->heard.size()) / static_cast<float>(frequency);
    // The time between the last voiced frame and the last judged one; a new voiced frame brings it
    // back to zero.
    const float silence = static_cast<float>(session->judged - std::min(session->judged, session->lastVoicedEnd)) /
                          static_cast<float>(frequency);
    // Three voiced frames, 0.06 s in total and not necessarily adjacent, so a single click does
    // not count as speech.
    const bool spoke = session->voicedFrames >= 3;
    // The small tolerance absorbs float rounding, so silence exactly as long as the limit ends the
    // recording.
    const bool ended = _autoCut && spoke && silence >= _endSilenceSeconds - 1e-4f;
    const bool nothing = !spoke && heardSeconds >= _frontSeconds;
    if (ended || nothing || heardSeconds >= _timeoutSeconds || session->clip->full()) Finish();
}

void SonelVoiceDesktop::stopEvaluation() {
    if (!_session) return;
    // What the device wrote up to now counts.
    if (const auto microphone = sdk::Backends::Microphone()) microphone->End("");
    // Poll may finish this session itself, and a handler may then start another. Holding the old
    // one makes the comparison below reliable, so neither a second finish nor a finish of the new
    // recording can happen.
    const auto session = _session;
    Poll();
    if (_session == session) Finish();
}

void SonelVoiceDesktop::Finish() {
    // Moving the session out leaves _session empty before any message is sent, so a nested Finish
    // returns at once and a handler can begin a new evaluation.
    const auto session = std::move(_session);
    if (!session) return;
    session->Detach();
    if (const auto microphone = sdk::Backends::Microphone()) microphone->End("");
    const int frequency = session->clip->frequency();
    // The same number names the WAV and the request id: evaluation-3.wav goes with "desktop-3".
    const int id = ++_requests;
    // The recording, kept for the caller to keep or delete.
    const auto path = QL::QLRecordPaintingUtil::DataFile(std::string(RecordingsFolder) + "/evaluation-" + std::to_string(id) + ".wav");
    // The path message goes out before the answers. If the file cannot be written, scoring still
    // goes ahead from the samples in memory.
    if (!path.empty()) {
        engine::WavFile::Sound sound;
        sound.channels = 1;
        sound.frequency = frequency;
        sound.samples = session->heard;
        std::string error;
        if (engine::AtomicFile::Write(path, engine::WavFile::Encode(sound), &error)) Send(SonelVoiceSDK::SetRecordFilePathMethod, path.string());
        else SonelVoiceLogger::LogError("cannot keep the recording: " + error);
    }
    std::string answer;
    const auto& request = session->request;
    if (request.core_type == SonelVoiceAndroidInput::MultiSentence) {
        const auto keywords = Split(request.text, '|');
        std::vector<int> scores;
        // Every keyword is scored against the whole recording, not against a part of it.
        for (const auto& keyword : keywords)
            scores.push_back(ReadingEvaluator::Evaluate(_references(keyword), session->heard, frequency).overall);
        answer = MultiSentenceAnswer(keywords, scores, id);
    } else {
        const auto references = _references(request.text);
        const auto result = ReadingEvaluator::Evaluate(references, session->heard, frequency);
        char line[160];
        // A long text is cut to fit the buffer; this affects only the log line.
        std::snprintf(line, sizeof line, "SonelVoiceDesktop: \"%s\" scored %d (voiced %.2f s against a %.2f s reference, distance %.2f)",
                      request.text.c_str(), result.overall, static_cast<double>(result.voicedSeconds),
                      static_cast<double>(result.referenceSeconds), static_cast<double>(result.distance));
        engine::Debug::Log(line);
        answer = SingleSentenceAnswer(references, result, id);
    }
    Send(_partialMethod, answer);
    Send(_finalMethod, answer);
}

std::string SonelVoiceDesktop::SingleSentenceAnswer(const std::vector<ReadingEvaluator::Unit>& references,
                                                    const ReadingEvaluator::Result& result, int requestId) {
    SonelVoiceAndroidResultsContainer container;
    container.msg = "success";
    container.requestId = "desktop-" + std::to_string(requestId);
    auto& data = container.data.emplace();
    data.core_type = SonelVoiceAndroidInput::SingleSentence;
    data.speech_duration = static_cast<int>(std::lround(result.voicedSeconds * 1000.0f));
    data.total_score = static_cast<float>(result.overall);
    data.rank = 100;
    data.pron_score = static_cast<float>(result.overall);
    data.fluency.emplace().overall = static_cast<float>(result.overall);
    auto& words = data.words.emplace();
    for (std::size_t i = 0; i < references.size(); ++i) {
        singleWord word;
        word.word = references[i].text;
        word.score = i < result.units.size() ? static_cast<float>(result.units[i]) : 0.0f;
        // Units scoring above 0 share 100 equally: with four references, three of them scored, 75
        // is added. With no references the loop never runs, so nothing is divided by zero.
        data.integrity += word.score > 0.0f ? 100.0f / static_cast<float>(references.size()) : 0.0f;
        data.rec += word.word;
        words.push_back(std::move(word));
    }
    return engine::Json::ToJson(container);
}

// idx is the zero-based position in keywords, and a keyword without a score gets 0, so there is
// one entry per keyword.
std::string SonelVoiceDesktop::MultiSentenceAnswer(const std::vector<std::string>& keywords, const std::vector<int>& scores,
                                                   int requestId) {
    SonelVoiceAndroidMultiSentenceResultsContainer container;
    container.msg = "success";
    container.requestId = "desktop-" + std::to_string(requestId);
    auto& data = container.data.emplace();
    data.core_tyep = SonelVoiceAndroidInput::MultiSentence;
    data.rank = 100;
    auto& entries = data.multirec.emplace();
    for (std::size_t i = 0; i < keywords.size(); ++i) {
        AndroidMultiRec entry;
        entry.idx = static_cast<int>(i);
        entry.rec = keywords[i];
        entry.total_score = i < scores.size() ? scores[i] : 0;
        entries.push_back(std::move(entry));
    }
    return engine::Json::ToJson(container);
}

}  // namespace TB::SonelVoice
