#include "RunnerFixture.h"

#include <cstdio>

namespace {

using quillora_runner_test::QuilloraRunnerTest;

// The dialog names the pack by its size (in MB of 10^6 bytes, two decimals): lesson 8's pack.
std::string RequestLineOfLesson8() {
    const auto bytes = std::filesystem::file_size(std::filesystem::path(QUILLORA_SOURCE_DIR) / "content" / "Remote" / "lesson-pack-02.bundle");
    char size[32];
    std::snprintf(size, sizeof size, "%.2f", static_cast<double>(bytes) / 1e6);
    return std::string("quillora: download dialog: request \"下载提示\": 您还有 ") + size + "Mb大小的文字讲解资源";
}
const std::string RequestLine = RequestLineOfLesson8();
constexpr const char* EnteredLine = "loader: SceneLoaded (LessonSelect -> Lesson)";

// The lesson road into lesson 8, whose pack is downloadable: offline for the data fetch (the
// first answer), then `answers` for the download's dialogs.
std::vector<std::string> IntoLesson8(const std::filesystem::path& data, const std::string& answers, int seconds) {
    return {"--data-dir", data.string(), "--headless", "--stepped-clock", "--deep-link", "qllessonselect",
            "--console", "8:RemoteContent.EnterLesson 8", "--dialog-answer", answers, "--seconds", std::to_string(seconds),
            "--quit-at-scene", "Lesson"};
}

// A cached pack with one byte flipped between launches is found damaged, asked for again through
// the download dialog and the lesson entered; the pack so healed is trusted at the launch after.
TEST_F(QuilloraRunnerTest, ACachedPackWithAFlippedByteIsDownloadedAgainThroughTheDialog) {
    const auto data = root / "data";
    std::string err;
    RunWithRemoteContent(IntoLesson8(data, "no,yes", 30), err);
    ASSERT_NE(err.find(EnteredLine), std::string::npos) << err;

    std::filesystem::path pack;
    for (const auto& file : std::filesystem::recursive_directory_iterator(data / "ContentCache" / "lesson-pack-02"))
        if (file.is_regular_file()) pack = file.path();
    ASSERT_FALSE(pack.empty()) << "the pack is cached";
    std::string bytes = engine::testing::FileText(pack);
    bytes[bytes.size() / 2] ^= 0x01;
    ASSERT_TRUE(engine::AtomicFile::Write(pack, bytes));

    engine::StaticState::ResetAll();  // a new process
    RunWithRemoteContent(IntoLesson8(data, "no,yes", 30), err);
    const auto damaged = err.find("Addressables: the cached bundle 'lesson-pack-02' is damaged");
    const auto request = err.find(RequestLine);
    const auto entered = err.find(EnteredLine);
    for (const auto place : {damaged, request, entered}) ASSERT_NE(place, std::string::npos) << err;
    EXPECT_LT(damaged, request);
    EXPECT_LT(request, entered);
    EXPECT_EQ(err.find("download dialog: error"), std::string::npos) << err;

    engine::StaticState::ResetAll();
    RunWithRemoteContent(IntoLesson8(data, "no", 30), err);
    EXPECT_NE(err.find(EnteredLine), std::string::npos) << err;
    EXPECT_EQ(err.find(RequestLine), std::string::npos) << "the downloaded-again pack is trusted: " << err;
    EXPECT_EQ(err.find("is damaged"), std::string::npos) << err;
}

// Against a content server whose first pack download sends half and then a byte a second: with a
// short request time-out the download stalls out, the dialog's progress having shown the half
// that came, the error offers a retry, and the retry (answered "yes") downloads the pack whole
// and enters the lesson.
TEST_F(QuilloraRunnerTest, ATricklingPackDownloadStallsOutAndItsRetryEntersTheLesson) {
    devbackend::RemoteContentBackend files(std::filesystem::path(QUILLORA_SOURCE_DIR) / "content" / "Remote");
    engine::testing::LoopbackServer http;
    std::atomic<int> packRequests = 0;
    std::atomic<bool> stopping = false;
    http.server().Get("/content/(.+)", [&](const httplib::Request& request, httplib::Response& response) {
        std::string bytes;
        std::string type;
        if (!files.Find(request.matches[1], bytes, type)) {
            response.status = 404;
            return;
        }
        if (request.method == "HEAD" || request.matches[1] != "lesson-pack-02.bundle" || ++packRequests > 1) {
            response.set_content(bytes, type);
            return;
        }
        const std::size_t size = bytes.size();
        response.set_content_provider(size, type, [&stopping, body = std::move(bytes)](std::size_t offset, std::size_t, httplib::DataSink& sink) {
            const std::size_t half = body.size() / 2;
            if (offset < half) return sink.write(body.data() + offset, half - offset);
            for (int tick = 0; tick < 10; ++tick) {
                if (stopping) return false;
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
            return sink.write(body.data() + offset, 1);
        });
    });
    http.Start();

    auto args = IntoLesson8(root / "data", "no,yes,yes", 40);
    args.insert(args.begin(), {"--content", std::string(QUILLORA_SOURCE_DIR) + "/content", "--remote-content", http.Url("/content"),
                               "--request-timeout", "2"});
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int code = Run(args);
    stopping = true;
    const std::string out = ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    http.Stop();
    EXPECT_EQ(code, 0);
    const auto at = [&err](const std::string& line) { return err.find(line); };
    const auto request = at(RequestLine);
    const auto half = at("quillora: download dialog: progress 0.4Mb / 0.8Mb");
    const auto stalled = at("Request stalled: fewer than 1024 bytes moved in 2 s");
    const auto error = at("quillora: download dialog: error: 请检查网络后重试 (with a retry)");
    const auto again = err.find("quillora: download dialog: progress \"", error == std::string::npos ? 0 : error);
    const auto entered = at(EnteredLine);
    for (const auto place : {request, half, stalled, error, again, entered}) ASSERT_NE(place, std::string::npos) << err;
    EXPECT_LT(request, half);
    EXPECT_LT(half, error) << "the progress showed the half that arrived";
    EXPECT_LT(again, entered) << "the retry's progress, then the lesson";
    EXPECT_NE(out.find("answering the download error with yes (a tap on its right button)"), std::string::npos) << out;
    EXPECT_EQ(packRequests, 2);
}

}  // namespace
