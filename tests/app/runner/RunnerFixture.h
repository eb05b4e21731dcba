// The runner tests' fixture: each test runs the whole app in this process on a data folder and
// a content folder of its own, and reads its log.
#pragma once

#include "RemoteContentBackend.h"
#include "app/runner/QuilloraRunner.h"
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>
#include "DevBackendProcess.h"
#include "GameDataBackend.h"
#include "TBFramework/TBAccount/TBAccount.h"
#include "app/media/WebViewHelper.h"
#include "app/runner/LoaderAnnouncer.h"
#include "app/shell/FrameworkHandler.h"
#include "app/shell/GameManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Application.h"
#include "engine/io/AtomicFile.h"
#include "engine/core/Screen.h"
#include "engine/graphics/Texture2D.h"
#include "engine/core/Random.h"
#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"
#include "engine/core/GameObject.h"
#include "tween/TweenSettings.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/testing/MappedLibraries.h"
#include "engine/testing/TmpfsMount.h"
#include "engine/testing/FileText.h"
#include "platform/engine/diagnostics/SecretAddresses.h"

namespace quillora_runner_test {

#ifdef QUILLORA_DEVBACKEND
// The development backend of this build (DevBackendProcess.h).
class DevBackendProcess : public devbackend::DevBackendProcess {
public:
    DevBackendProcess(const std::filesystem::path& content, const std::filesystem::path& work,
                      const std::filesystem::path& log = {}, const std::vector<std::string>& extra = {})
        : devbackend::DevBackendProcess(QUILLORA_DEVBACKEND, content, work, log, extra) {}
};

#endif

// The seconds of mixed sound at which the log says a clip began ("Audio: started 'QL_SFX_Tap' on
// 'UISoundSource' at 9.567 s"), the first time; -1 when it never did.
inline double StartedAt(const std::string& log, const std::string& clip) {
    const std::string head = "Audio: started '" + clip + "' on '";
    const auto at = log.find(head);
    if (at == std::string::npos) return -1.0;
    const auto time = log.find("' at ", at + head.size());
    return time == std::string::npos ? -1.0 : std::stod(log.substr(time + 5));
}

// The root mean square of both channels of a recording between two times, in seconds.
inline double Loudness(const engine::AudioClip& sound, double from, double to) {
    const int channels = sound.channels();
    const auto first = static_cast<size_t>(std::max(0.0, from) * sound.frequency()) * static_cast<size_t>(channels);
    const auto last = std::min(sound.data().size(), static_cast<size_t>(to * sound.frequency()) * static_cast<size_t>(channels));
    double sum = 0.0;
    for (size_t i = first; i < last; ++i) sum += static_cast<double>(sound.data()[i]) * sound.data()[i];
    return last > first ? std::sqrt(sum / static_cast<double>(last - first)) : 0.0;
}

class QuilloraRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillora-runner-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        std::filesystem::create_directories(root / "content" / "Resources");
        engine::StaticState::ResetAll();
    }
    void TearDown() override {
        engine::StaticState::ResetAll();
        std::filesystem::remove_all(root);
    }

    // Each line is found after the one found before it in `log`; a missing one fails with the whole log.
    static void ExpectInOrder(const std::string& log, const std::vector<std::string>& lines) {
        std::size_t at = 0;
        for (const auto& line : lines) {
            at = log.find(line, at);
            ASSERT_NE(at, std::string::npos) << "missing or out of order: " << line << "\n" << log;
        }
    }

    int Run(std::vector<std::string> args) {
        const auto argv = Argv(args);
        if (!afterFrame) return TB::QL::QuilloraRunner::Main(static_cast<int>(argv.size()), argv.data());
        auto parsed = TB::QL::QuilloraRunner::ParseOptions(static_cast<int>(argv.size()), argv.data());
        EXPECT_TRUE(parsed.options) << parsed.error;
        if (!parsed.options) return parsed.exitCode;
        parsed.options->afterFrame = afterFrame;
        return TB::QL::QuilloraRunner::Run(*parsed.options);
    }
    static TB::QL::QuilloraRunner::ParsedOptions Parse(std::vector<std::string> args) {
        const auto argv = Argv(args);
        return TB::QL::QuilloraRunner::ParseOptions(static_cast<int>(argv.size()), argv.data());
    }
    // The program name and `args`; the texts stay in `args`.
    static std::vector<const char*> Argv(std::vector<std::string>& args) {
        args.insert(args.begin(), "quillora");
        std::vector<const char*> argv;
        for (const auto& a : args) argv.push_back(a.c_str());
        return argv;
    }

    // A lesson played headless on the stepped clock at 1280 x 800 for `seconds`, with `extra` options:
    // offline for the data fetch (the first answer plays offline), the mascots from the animal pack
    // served as the development backend serves it, their download accepted. Its log.
    // A new child's save file in `data` with chapter 1's twenty characters learnt, and the chapter's
    // challenge (lesson 6) played with its touch script and `seed`; answers the run's log.
    std::string PlayTheFirstChallenge(const std::filesystem::path& data, int seed) {
        auto save = nlohmann::json::parse(
            engine::testing::FileText(std::filesystem::path(QUILLORA_SOURCE_DIR) / "tests/app/data/fixtures/SaveData-new-child.json"));
        auto& records = save["CharactersData"]["characterDatas"];
        records = nlohmann::json::array();
        for (int id = 1; id <= 20; ++id)
            records.push_back({{"characterID", id}, {"proficiency", 500}, {"isStrengthen", false}, {"dataVersion", 0}});
        std::filesystem::create_directories(data);
        std::ofstream(data / "SaveData0.json") << save.dump();
        return RunServedLesson(data, 6, 300, {"--touch-script", std::string(QUILLORA_SOURCE_DIR) + "/docs/lesson-6-challenge.txt",
                                              "--quit-at-scene", "MainHub", "--seed", std::to_string(seed)});
    }

    std::string RunServedLesson(const std::filesystem::path& data, int lesson, int seconds, std::vector<std::string> extra) {
        std::vector<std::string> args = {"--data-dir", data.string(), "--stepped-clock", "--seconds", std::to_string(seconds),
                                         "--screen", "1280x800", "--dialog-answer", "no,yes,yes", "--scene", "Lesson", "--lesson",
                                         std::to_string(lesson)};
        args.insert(args.end(), extra.begin(), extra.end());
        std::string err;
        RunWithRemoteContent(std::move(args), err);
        return err;
    }

    // The child's save holds the lesson learned, its characters among the learned ones and its task done.
    static void ExpectLessonLearned(const std::filesystem::path& data, int lesson, const std::vector<int>& characters) {
        const auto save = nlohmann::json::parse(engine::testing::FileText(data / "SaveData0.json"));
        std::vector<int> learned;
        for (const auto& record : save["CharactersData"]["characterDatas"])
            if (record["proficiency"].get<int>() > 0) learned.push_back(record["characterID"].get<int>());
        EXPECT_THAT(learned, ::testing::UnorderedElementsAreArray(characters));
        int state = 0;
        for (const auto& record : save["LessonsData"]["lessonDatas"])
            if (record["ID"].get<int>() == lesson) state = record["state"].get<int>();
        EXPECT_GE(state, 30) << "lesson " << lesson << " is learned";
        EXPECT_THAT(save["LessonTaskData"]["FinishedStudyLessonIds"], ::testing::Contains(lesson)) << "the lesson's task is done";
    }

    // A local settings file that points the backend configuration fetch (and, when given, the
    // privacy data) at `fetchUrl` / `privacyUrl`, after any `extra` members ("\"a\":{…},").
    std::string WriteBackendSettings(const std::string& fetchUrl, const std::string& privacyUrl = "",
                                     const std::string& extra = "") {
        const auto settings = root / "settings.json";
        std::ofstream out(settings);
        out << "{" << extra << R"("TBBaseDataFetcherUrls":{"CNDataUrlBaseProduction":")" << fetchUrl
            << R"(","USDataUrlBaseProduction":")" << fetchUrl << R"("})";
        if (!privacyUrl.empty()) out << R"(,"TBPrivacyPolicyUrls":{"ProductionUrl":")" << privacyUrl << R"("})";
        out << "}";
        return settings.string();
    }

#ifdef QUILLORA_DEVBACKEND
    // Runs the app as scripts/run does: the shipped content, the settings scripts/run writes for
    // the development backend (data fetch, privacy, diagnostics, web view, referral, test mode's
    // permission file, photo recognition) and the packs the backend serves, with `extra` settings merged over them. Answers
    // stdout + stderr and keeps stderr in `err`.
    std::string RunOnDevBackend(const DevBackendProcess& backend, std::vector<std::string> args, std::string& err,
                                const nlohmann::json& extra = nlohmann::json::object()) {
        EXPECT_NE(backend.port, 0) << "the development backend did not start";
        const std::filesystem::path content = std::filesystem::path(QUILLORA_SOURCE_DIR) / "content";
        const auto client = nlohmann::json::parse(engine::testing::FileText(content / "Backend" / "OcrService.json"));
        const std::string self = backend.Url();
        const std::string fetch = self + "/?";
        nlohmann::json settings = {
            {"TBBaseDataFetcherUrls",
             {{"CNDataUrlBaseProduction", fetch}, {"CNDataUrlBasePreview", fetch}, {"CNDataUrlBaseStaging", fetch},
              {"USDataUrlBaseProduction", fetch}, {"USDataUrlBasePreview", fetch}, {"USDataUrlBaseStaging", fetch}}},
            {"TBPrivacyPolicyUrls", {{"ProductionUrl", self}, {"PreviewUrl", self}, {"StagingUrl", self}}},
            {"TBDiagnosticsReportUrls", {{"ProductionUrl", self}, {"PreviewUrl", self}, {"StagingUrl", self}}},
            {"TBBaseWebViewSettings", {{"trustedHosts", {"tobrik.com", "127.0.0.1"}}}},
            {"QLReferralSettings", {{"defaultReferralUrl", self + "/webview/referral"}}},
            {"TBBaseTestModeSettings", {{"TestModeUrl", self + "/test_mode.txt?no_cache="}}},
            {"OCRSettings", {{"serviceUrl", self}, {"apiKey", client["clientId"]}, {"secretKey", client["clientSecret"]}}}};
        settings.update(extra);
        const auto file = root / "devbackend-settings.json";
        std::ofstream(file) << settings.dump(4);
        args.insert(args.begin(), {"--content", content.string(), "--remote-content", self + "/content", "--settings", file.string()});
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(Run(args), 0);
        const std::string out = ::testing::internal::GetCapturedStdout();
        err = ::testing::internal::GetCapturedStderr();
        return out + err;
    }
#endif

    // Runs the app with the shipped content and the remote packs served on a loopback server, as
    // the development backend serves them (`--remote-content` is added); answers stdout + stderr
    // and keeps stderr in `err`; the run is to end with `exitCode`.
    std::string RunWithRemoteContent(std::vector<std::string> args, std::string& err, int exitCode = 0) {
        devbackend::RemoteContentBackend content(std::filesystem::path(QUILLORA_SOURCE_DIR) / "content" / "Remote");
        engine::testing::LoopbackServer http;
        content.Mount(http.server());
        http.Start();
        args.insert(args.begin(), {"--content", std::string(QUILLORA_SOURCE_DIR) + "/content", "--remote-content", http.Url("/content")});
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(Run(args), exitCode);
        content.Stop();
        const std::string out = ::testing::internal::GetCapturedStdout();
        err = ::testing::internal::GetCapturedStderr();
        return out + err;
    }

    std::filesystem::path root;
    // When set, the runs of the test look at each of their frames here (Options::afterFrame).
    std::function<void()> afterFrame;
};

}  // namespace quillora_runner_test
