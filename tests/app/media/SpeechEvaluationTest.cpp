/*
 * Checks speech evaluation at three levels: the parser that turns JSON answers into results, the
 * bridge and manager driven by a scripted SDK, and the desktop SDK listening to a simulated
 * microphone. In the scripted tests an answer is sent as a message to the bridge's object, passes
 * through the manager and ends in callbacks that write to a journal, all before the sending call
 * returns. The desktop tests step the engine instead and wait for a score. Both fixtures install
 * their SDK before the manager is initialized, because the bridge gets its SDK from that
 * installation.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "SpeechEvaluationTest.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "app/media/EvaluationResultParser.h"
#include "app/media/SonelVoiceManager.h"
#include "engine/audio/WavFile.h"
#include "engine/io/AtomicFile.h"
#include "engine/core/Application.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LogCapture.h"
#include "sdk/microphone/SignalMicrophone.h"

namespace TB::SonelVoice {
namespace {

using QL::testing::SendFinalAnswer;
using QL::testing::SendPartialAnswer;
using QL::testing::SendSdkMessage;

// The native class as a script: it records the calls and answers start-up as told.
class ScriptedSdk : public sdk::speech::SpeechSdk {
public:
    // Each call is kept as its name, a blank and its arguments, so a test can compare a whole
    // sequence as plain strings.
    std::vector<std::string> calls;
    std::vector<std::string> startAnswers;  // one per initSDK, "True" once they run out
    int inits = 0;

    void initSDK(const std::string& init) override {
        calls.push_back("initSDK " + init);
        const std::string answer = inits < static_cast<int>(startAnswers.size()) ? startAnswers[static_cast<std::size_t>(inits)] : "True";
        // Counted before the answer goes out. The answer is delivered inside this call, so a retry
        // it sets off may enter initSDK again, and that inner call has to take the next answer and
        // not the same one.
        ++inits;
        SendSdkMessage(SonelVoiceSDK::OnSDKInitializedMethod, answer);
    }
    void startEvaluation(const std::string& request) override { calls.push_back("startEvaluation " + request); }
    void stopEvaluation() override { calls.push_back("stopEvaluation"); }
    void setOfflineMode() override { calls.push_back("setOfflineMode"); }
    void setOnlineMode() override { calls.push_back("setOnlineMode"); }
    void setParams(int a, int b, int c, int d) override {
        calls.push_back("setParams " + std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(c) + "," + std::to_string(d));
    }
};

class SpeechTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Base::TBLogger::Enable("SpeechTest");
        // The factory hands out the fixture's own object, so what the bridge calls can be read
        // from `scripted`, and answers set there take effect.
        sdk::speech::SpeechSdk::Install([this] { return scripted; });
    }
    static SonelVoiceManager& speech() { return SonelVoiceManager::Instance(); }
    // Each of the four callbacks writes its kind and its value, so one comparison of the journal
    // checks which callbacks ran, in which order and with what.
    void StartSingle(const std::string& text = "马") {
        speech().StartEvaluation(
            text, [this](const IEvaluationResult& r) { journal.push_back("partial " + std::to_string(r.OveralResult())); },
            [this](const IEvaluationResult& r) { journal.push_back("final " + std::to_string(r.OveralResult())); },
            [this](int volume) { journal.push_back("volume " + std::to_string(volume)); },
            [this](const std::string& path) { journal.push_back("path " + path); });
    }

    // Created with the fixture, so a test can set startAnswers before anything starts the SDK.
    std::shared_ptr<ScriptedSdk> scripted = std::make_shared<ScriptedSdk>();
    std::vector<std::string> journal;
};

TEST(EvaluationResultParserTest, ReadsBothLayoutsAndMarksUnreadableAnswers) {
    struct Case {
        const char* name;
        bool keywords;
        const char* json;
        int overall;
        int keyWordIndex;
        std::vector<std::tuple<std::string, int, std::string>> details;  // chinese, score, character
        bool readable;
    };
    // Scores lose their fraction without rounding: 92.6 becomes 92 and 95.2 becomes 95. The
    // multi-sentence rows expect an overall of 0 and a key word index of -1, as that layout gives
    // its scores per entry. In the row "马 儿" the cleaned text loses the blank and the raw text
    // keeps it.
    const Case cases[] = {
        {"single sentence, scores cut toward zero", false,
         R"({"code":0,"data":{"fluency":{"overall":92.6},"words":[{"word":"马","score":95.2},{"word":"一","score":88.0}]}})", 92, 0,
         {{"马", 95, "马"}, {"一", 88, "一"}}, true},
        {"an error code with good data still counts", false, R"({"code":7,"msg":"x","data":{"fluency":{"overall":40},"words":[]}})",
         40, 0, {}, true},
        {"no fluency record", false, R"({"data":{"words":[]}})", 0, 0, {}, false},
        {"not JSON", false, "{oops", 0, 0, {}, false},
        {"multi-sentence keeps blanks only in the SDK's text", true,
         R"({"data":{"multirec":[{"idx":0,"rec":"马 儿","total_score":81},{"idx":1,"rec":"一","total_score":12}]}})", 0, -1,
         {{"马儿", 81, "马 儿"}, {"一", 12, "一"}}, true},
        {"multi-sentence without entries", true, R"({"data":{}})", 0, -1, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = c.keywords ? EvaluationResultParser::GetSentenceResult(c.json) : EvaluationResultParser::GetKeywordResult(c.json);
        EXPECT_EQ(result.OveralResult(), c.overall);
        EXPECT_EQ(result.KeyWordIndex(), c.keyWordIndex);
        // Fatal, because the lines below follow the details pointer and must not do so when the
        // parser gave none.
        ASSERT_EQ(result.HasDetails(), c.readable);
        if (!c.readable) continue;
        ASSERT_EQ(result.Details()->size(), c.details.size());
        for (std::size_t i = 0; i < c.details.size(); ++i) {
            EXPECT_EQ((*result.Details())[i].ChineseCharacter(), std::get<0>(c.details[i]));
            EXPECT_EQ((*result.Details())[i].Score(), std::get<1>(c.details[i]));
            EXPECT_EQ((*result.Details())[i].Character(), std::get<2>(c.details[i]));
        }
    }
}

TEST(EvaluationResultParserTest, EachPlatformReadsItsOwnLayout) {
    const char* multi =
        R"({"data":{"volume":0.5,"model_version":"2","multirec":[{"idx":0,"rec":"马 儿","total_score":81}]}})";
    const char* single = R"({"data":{"fluency":{"overall":70.2},"words":[{"word":"马","score":70.9}]}})";
    // The parser picks its layout by the current platform, so the platform has to be set before
    // each group of calls. The same two answers are then read under every setting.
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    const auto ios = EvaluationResultParser::GetSentenceResult(multi);
    ASSERT_TRUE(ios.HasDetails());
    EXPECT_EQ((*ios.Details())[0].ChineseCharacter(), "马 儿") << "iOS keeps the blanks";
    // 70.2 is cut to 70 here as well, and the single-sentence layout is also read in the editor
    // below.
    EXPECT_EQ(EvaluationResultParser::GetKeywordResult(single).OveralResult(), 70);
    engine::Application::SetPlatform(engine::RuntimePlatform::WindowsEditor);
    EXPECT_FALSE(EvaluationResultParser::GetSentenceResult(multi).HasDetails()) << "the editor has no multi-sentence parser";
    EXPECT_EQ(EvaluationResultParser::GetKeywordResult(single).OveralResult(), 70);
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    EXPECT_EQ((*EvaluationResultParser::GetSentenceResult(multi).Details())[0].ChineseCharacter(), "马儿");
}

TEST_F(SpeechTest, TheBridgeSendsBoundedParamsJoinedKeywordsAndAnInitTextWrittenAsJson) {
    auto& bridge = SonelVoiceSDK::Instance();
    bridge.StopEvaluation();
    EXPECT_TRUE(scripted->calls.empty()) << "nothing reaches the SDK before InitSDK";
    // The quote inside the id would end the JSON string early if the init text were put together
    // without escaping.
    SonelVoiceSettingsRuntime::Instance().Initialize("id\"1", "key", "", "k");
    bridge.InitSDK();
    ASSERT_EQ(scripted->calls.size(), 1u);
    SonelVoiceInitText init;
    // The first 8 characters are the recorded "initSDK " with its blank; what follows is the JSON
    // the bridge sent.
    ASSERT_TRUE(engine::Json::FromJson(scripted->calls[0].substr(8), init)) << scripted->calls[0];
    EXPECT_EQ(init.appId, "id\"1") << "a quote in a key stays inside its value";
    EXPECT_EQ(init.receiverObject, "SonelVoiceSDK");
    EXPECT_EQ(init.onSDKEvalAsrUpdateVolume, "OnSDKEvalAsrUpdateVolume");

    scripted->calls.clear();
    // The calls walk the edges of the ranges. 1 and 90 pass in the first three places where tried,
    // 0 and 91 do not; the fourth takes 299 and refuses 300. A refused value becomes -1 on its
    // own, so 0,91,90,300 arrives as -1,-1,90,-1 and the good 90 survives.
    bridge.SetVeeManagerConfig(1, 90, 1, 90);
    bridge.SetVeeManagerConfig(0, 91, 90, 300);
    bridge.SetVeeManagerConfig(-1, -1, -1, 299);
    // Keywords travel as one text joined with "|" and under another core_type than a single text.
    // The flags differ between the two calls, yet the rest of both requests is expected to be
    // equal.
    bridge.StartKeywordsEvaluation({"马", "一", "人"}, true, false, false);
    bridge.StartEvaluation("马", true, true);
    EXPECT_EQ(scripted->calls, (std::vector<std::string>{
                                   "setParams 1,90,1,90", "setParams -1,-1,90,-1", "setParams -1,-1,-1,299",
                                   R"(startEvaluation {"text":"马|一|人","core_type":"cn.multirec.score","rank":100,"scale":1.0,"grade_tight":0,"support_repeat":false})",
                                   R"(startEvaluation {"text":"马","core_type":"cn.snt.score","rank":100,"scale":1.0,"grade_tight":0,"support_repeat":false})"}));
}

TEST_F(SpeechTest, OnlyAStartAnswerOfFalseIsAFailureAndTheVolumeMustBeANumber) {
    auto& bridge = SonelVoiceSDK::Instance();
    std::vector<bool> started;
    std::vector<int> volumes;
    bridge.OnInitialized += [&](bool ok) { started.push_back(ok); };
    bridge.OnEvalAstUpdateVolume += [&](int v) { volumes.push_back(v); };
    const struct {
        const char* answer;
        bool started;
    } answers[] = {{"True", true}, {"true", true}, {"1", true}, {"false", true}, {"", true},
                   {"0", true},    {"FALSE", true}, {" False", true}, {"False", false}};
    // Only the exact text "False" counts as a failure: "false", "FALSE" and " False" with a
    // leading blank all report a start. Comparing the whole list also proves that one answer
    // raises one event.
    for (const auto& c : answers) {
        started.clear();
        SendSdkMessage(SonelVoiceSDK::OnSDKInitializedMethod, c.answer);
        EXPECT_EQ(started, std::vector<bool>{c.started}) << '"' << c.answer << '"';
    }
    // "4x" and the empty text raise no event at all, so four messages leave two volumes. A
    // negative number is still a number and passes.
    for (const char* volume : {"42", "4x", "", "-3"}) SendSdkMessage(SonelVoiceSDK::OnSDKEvalAsrUpdateVolumeMethod, volume);
    EXPECT_EQ(volumes, (std::vector<int>{42, -3}));
}

// One script of start-up answers and what it has to lead to. retryLines counts failures followed
// by another attempt, maxLines the failure that used up the last one, so three failures give 2 and
// 1.
struct StartUpCase {
    const char* name;
    std::vector<std::string> answers;
    SonelVoiceManager::State state;
    int attempts;
    int retryLines;
    int maxLines;
    int initializedEvents;
};

// Named, so the test's listed name stays the same from run to run.
void PrintTo(const StartUpCase& c, std::ostream* out) { *out << c.name; }

// Joins the scripted SDK of SpeechTest with gtest's parameters, so each case starts with a fresh
// script and journal.
class StartUpTest : public SpeechTest, public ::testing::WithParamInterface<StartUpCase> {};

TEST_P(StartUpTest, RetriesTwiceAndThenStaysFailed) {
    const auto& c = GetParam();
    // The capture has to exist before Initialize, as the attempts and their log lines all happen
    // inside that call.
    engine::testing::LogCapture log;
    scripted->startAnswers = c.answers;
    int initialized = 0;
    speech().AddSDKInitialized([&] { ++initialized; });
    speech().Initialize();
    // Called again on purpose: the counts below would grow if a manager that is already ready or
    // failed started over.
    speech().Initialize();
    EXPECT_EQ(speech().CurrentStatus(), c.state);
    // Attempts are numbered from 1. With two attempts the lines for 1 and 2 must appear once each
    // and the line for 3 not at all.
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(log.Count("Initialize(" + std::to_string(n) + " time)."), n <= c.attempts ? 1 : 0) << n;
    EXPECT_EQ(log.Count(engine::LogType::Error, "Initializing SDK failed, retrying..."), c.retryLines);
    EXPECT_EQ(log.Count(engine::LogType::Error, "Initializing SDK failed, max attempts reached."), c.maxLines);
    EXPECT_EQ(initialized, c.initializedEvents);
    EXPECT_EQ(scripted->inits, c.attempts) << "a second Initialize does nothing";
}

// The last argument turns the case name into the test's suffix; gtest wants such names unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Answers, StartUpTest,
                         ::testing::Values(StartUpCase{"ThreeFailures", {"False", "False", "False"}, SonelVoiceManager::State::Failed, 3, 2, 1, 0},
                                           StartUpCase{"SuccessOnTheSecond", {"False", "True"}, SonelVoiceManager::State::Ready, 2, 1, 0, 1},
                                           StartUpCase{"AnAnswerOfOneStarts", {"1"}, SonelVoiceManager::State::Ready, 1, 0, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpeechTest, AnswersReachOnlyTheRunningEvaluationsCallbacks) {
    speech().Initialize();
    StartSingle();
    SendPartialAnswer(40);
    SendSdkMessage(SonelVoiceSDK::SetRecordFilePathMethod, "/tmp/x.wav");
    SendSdkMessage(SonelVoiceSDK::OnSDKEvalAsrUpdateVolumeMethod, "7");
    SendFinalAnswer(80);
    // The journal keeps the order in which the messages were sent, and the final answer puts the
    // manager back to Ready, which lets the next evaluation start.
    EXPECT_EQ(journal, (std::vector<std::string>{"partial 40", "volume 7", "path /tmp/x.wav", "final 80"}));
    EXPECT_EQ(speech().CurrentStatus(), SonelVoiceManager::State::Ready);

    journal.clear();
    StartSingle();
    // The cancel comes before the answer, so the 90 arrives with no evaluation running and must
    // not reach the callbacks handed to StartSingle.
    speech().CancelEvaluation();
    SendFinalAnswer(90);
    EXPECT_TRUE(journal.empty()) << "an answer after the cancel reaches nobody";

    // A keywords evaluation: per-detail calls on every partial, again on the final, then its end.
    std::vector<std::string> keywords;
    speech().StartKeywordsEvaluation({"马", "一"}, [&](const std::string& text, int score) { keywords.push_back(text + std::to_string(score)); },
                                     [&] { keywords.push_back("end"); }, {}, {});
    const std::string multi = R"({"data":{"multirec":[{"rec":"马","total_score":90},{"rec":"一","total_score":10}]}})";
    // The same answer is sent twice, first as partial and then as final. Both report every detail,
    // but only the final one adds "end", which gives five entries and not four or six.
    SendSdkMessage(SonelVoiceSDK::OnSDKEvalAsrPartialResultsMethod, multi);
    SendSdkMessage(SonelVoiceSDK::OnSDKEvalAsrFinalResultsMethod, multi);
    EXPECT_EQ(keywords, (std::vector<std::string>{"马90", "一10", "马90", "一10", "end"}));
    EXPECT_TRUE(journal.empty()) << "the single-text callbacks of the earlier evaluation stay silent";

    // An unreadable final answer is dropped and the evaluation goes on.
    StartSingle();
    // The status is the proof here: a final answer that was accepted would have moved the manager
    // to Ready.
    SendSdkMessage(SonelVoiceSDK::OnSDKEvalAsrFinalResultsMethod, "nonsense");
    EXPECT_EQ(speech().CurrentStatus(), SonelVoiceManager::State::Evaluating);
}

TEST(SonelVoiceManagerKeywordsTest, DetectsPinyinAndPolyphones) {
    struct Case {
        std::vector<std::string> keywords;
        bool isPinyin;
        bool polyPhone;
    };
    // The first keyword with a mark of either kind decides for the whole list: {"ǎ马", "(x)"} is
    // pinyin, {"马", "(x)", "a"} is a polyphone. Within one keyword the bracket wins over the
    // letters, so "行(háng)" is not pinyin.
    const Case cases[] = {
        {{"马儿"}, false, false},     {{"mǎ"}, true, false},         {{"马a"}, true, false},
        {{"行(háng)"}, false, true}, {{"马", "ma"}, true, false},   {{"ǎ马", "(x)"}, true, false},
        {{"马", "(x)", "a"}, false, true},
    };
    for (const auto& c : cases) {
        const auto [pinyin, poly] = SonelVoiceManager::DetectKeywords(c.keywords);
        EXPECT_EQ(pinyin, c.isPinyin) << c.keywords.front();
        EXPECT_EQ(poly, c.polyPhone) << c.keywords.front();
    }
}

// The desktop SDK behind the bridge: the microphone hears a file, the SDK scores it against the
// text's reference readings.
class DesktopSpeechTest : public engine::testing::EngineTest {
protected:
    // The order matters: the SDK is installed before Initialize asks for one, and a step is run
    // before the status is checked. The ASSERTs stop a test from running without a microphone or a
    // ready manager.
    void SetUp() override {
        EngineTest::SetUp();
        QL::testing::InstallSampleSpeechSdk();
        microphone = sdk::microphone::SignalMicrophone::Current();
        ASSERT_TRUE(microphone);
        SonelVoiceManager::Instance().Initialize();
        Step();
        ASSERT_EQ(SonelVoiceManager::Instance().CurrentStatus(), SonelVoiceManager::State::Ready);
    }
    // The final score of one evaluation of `text`, with the recording the SDK kept.
    int Evaluate(const std::string& text, std::string* kept = nullptr) {
        // -1 stands for no answer yet. It cannot be mistaken for a result, since silence scores 0.
        int score = -1;
        std::string path;
        auto& speech = SonelVoiceManager::Instance();
        speech.SetVeeManagerConfig(1, 90, 1, 90);
        speech.StartEvaluation(text, {}, [&](const IEvaluationResult& r) { score = r.OveralResult(); }, {},
                               [&](const std::string& p) { path = p; });
        // Waits at most 720 steps for the final answer. If none came, the evaluation is stopped
        // and -1 is returned, which fails the checks for a high score.
        for (int i = 0; i < 60 * 12 && score < 0; ++i) Step();
        if (score < 0) speech.StopEvaluation();
        if (kept) *kept = path;
        return score;
    }
    std::shared_ptr<sdk::microphone::SignalMicrophone> microphone;
};

TEST_F(DesktopSpeechTest, ARecordingScoresHighForItsOwnTextAndLowForAnother) {
    microphone->HearClip(QL::testing::SpokenMa());
    std::string kept;
    const int own = Evaluate("马", &kept);
    EXPECT_GE(own, 70);
    // The path comes from the manager's record callback, and an empty one would leave nothing to
    // read below.
    ASSERT_FALSE(kept.empty());
    engine::WavFile::Sound sound;
    std::string bytes;
    ASSERT_TRUE(engine::AtomicFile::Read(kept, bytes));
    ASSERT_TRUE(engine::WavFile::Decode(bytes, sound));
    EXPECT_GT(sound.frames(), 8000u) << "the recording holds what was heard";
    EXPECT_TRUE(SonelVoiceManager::DeleteRecording(kept));
    EXPECT_FALSE(std::filesystem::exists(kept));
    // The clip was set once, at the top, and the further evaluations change only the text. With an
    // own score of 70, the unrelated characters may reach 20 and the near one below 40.
    for (const char* other : {"一", "人"}) EXPECT_LE(Evaluate(other), own - 50) << other;
    EXPECT_LE(Evaluate("大"), own - 30) << "only the first sound and the tone differ";
}

TEST_F(DesktopSpeechTest, SilenceAToneAndNoiseScoreLow) {
    // No quiet before, no voice, one second of quiet after: 16000 samples of zero.
    microphone->HearClip(QL::testing::UtteranceClip(0.0f, 0.0f, 1.0f));
    EXPECT_EQ(Evaluate("马"), 0) << "silence";
    microphone->HearTone(440.0f, 0.5f);
    EXPECT_LE(Evaluate("马"), 20) << "a held tone";
    std::vector<float> noise(16000);
    // A fixed seed makes the noise the same on every run, so the score does not vary by chance.
    // Unsigned arithmetic wraps by definition, which the generator relies on.
    unsigned seed = 7;
    for (float& v : noise) {
        seed = seed * 1103515245u + 12345u;
        // Takes 16 bits from the middle of the seed and maps them to -0.3 up to just below 0.3: 0
        // gives -0.3, 32768 gives 0.
        v = (static_cast<float>((seed >> 8) & 0xFFFF) / 32768.0f - 1.0f) * 0.3f;
    }
    microphone->HearClip(engine::AudioClip::Create("noise", 1, 16000, noise));
    EXPECT_LE(Evaluate("马"), 20) << "noise";
}

}  // namespace
}  // namespace TB::SonelVoice
