#include "RunnerFixture.h"

#include "app/qa/ContentTestLogger.h"

namespace {

using quillora_runner_test::QuilloraRunnerTest;

// The content auto-tester plays one catalogue lesson of the sample content (the environment's
// QUILLORA_AUTO_TEST_LESSONS, "5" or "1-7"; CTest runs one test per lesson, tests/CMakeLists.txt)
// headless on the stepped clock, from the hub through the lesson selection to its end: every
// scene passes and the run's log file holds its entries and the empty fail list.
TEST_F(QuilloraRunnerTest, TheAutoTesterPlaysItsLessonsToTheirEnd) {
    const char* lessons = std::getenv("QUILLORA_AUTO_TEST_LESSONS");
    if (!lessons) GTEST_SKIP() << "run by CTest, one test per lesson";
    const auto data = root / "data";
    std::string err;
    const std::string log = RunWithRemoteContent({"--data-dir", data.string(), "--stepped-clock", "--seconds", "4000", "--screen",
                                                  "1280x800", "--dialog-answer", "no,yes,yes,yes,yes,yes", "--ui-click", "StartButton",
                                                  "--auto-test", lessons},
                                                 err);
    // One line per scene with its game time, for the CI log.
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("quillora: auto-test: ", 0) == 0) std::printf("%s\n", line.c_str());
    ASSERT_NE(log.find("quillora: auto-test: lesson "), std::string::npos) << log;
    EXPECT_EQ(log.find(") Fail in "), std::string::npos) << log;
    EXPECT_NE(log.find("quillora: auto-test: every lesson passed"), std::string::npos) << log;
    EXPECT_NE(log.find("(quit requested)"), std::string::npos) << "the run ends by itself\n" << log;

    const auto files = std::filesystem::directory_iterator(data / Quillora::ContentTester::ContentTestLogger::FolderName);
    const auto file = std::filesystem::begin(files)->path();
    const std::string text = engine::testing::FileText(file);
    EXPECT_EQ(text.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_NE(text.find("测试结果: Pass, 异常数量: "), std::string::npos) << text;
    EXPECT_EQ(text.find("测试结果: Fail"), std::string::npos) << text;
    EXPECT_NE(text.find("未通过测试的课程ID: 无 #\r\n"), std::string::npos) << text;
}

// A run the check refuses never starts: the reason is printed and the app quits with 1.
TEST_F(QuilloraRunnerTest, TheAutoTesterRefusesLessonsPastTheCatalogue) {
    std::string err;
    const auto argv = std::vector<std::string>{"--fresh-data-dir", "--stepped-clock", "--seconds", "60", "--screen", "1280x800",
                                               "--dialog-answer", "no,no", "--ui-click", "StartButton", "--auto-test", "30-99"};
    std::vector<std::string> args = argv;
    args.insert(args.begin(), {"--content", std::string(QUILLORA_SOURCE_DIR) + "/content"});
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int code = Run(args);
    const std::string out = ::testing::internal::GetCapturedStdout() + ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 1) << out;
    EXPECT_NE(out.find("quillora: auto-test: refused: 课程ID设置有误！"), std::string::npos) << out;
}

}  // namespace
