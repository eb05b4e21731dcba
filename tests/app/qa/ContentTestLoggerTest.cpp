/*
 * Tests the text and files the content-test logger writes and the reader and colouring that the
 * log window builds on. A logger fixes its file name when constructed, makes the file with its
 * first entry, and can also listen for exceptions logged elsewhere, from other threads too. The
 * tests write through the logger, read the file back, cut off the three-byte mark and split the
 * rest with Entries, which removes the time stamps so that the texts can be compared exactly.
 */
#include "app/qa/ContentTestLogger.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/testing/EngineTest.h"
#include "engine/testing/FileText.h"

namespace {

using Quillora::ContentTester::ContentTestLogger;
using Quillora::ContentTester::ContentTestLogReader;
using namespace std::chrono;

class ContentTestLoggerTest : public engine::testing::EngineTest {
protected:
    // Builds a local time without a zone, so the expected file names do not depend on where the
    // test runs.
    static TB::QL::LocalDateTime At(int y, unsigned m, unsigned d, int h, int min, int s, int ms) {
        return std::chrono::local_days{year{y} / month{m} / day{d}} + hours{h} + minutes{min} + seconds{s} + milliseconds{ms};
    }
    // The file's entries, each without its marker's time stamp ("[12:00:00] ").
    static std::vector<std::string> Entries(const std::string& text) {
        std::vector<std::string> entries;
        std::size_t at = 0;
        while (at < text.size()) {
            const auto end = text.find(" #\r\n", at);
            // A tail without the terminator is dropped, so an unfinished entry shows up as a wrong
            // count.
            if (end == std::string::npos) break;
            std::string entry = text.substr(at, end - at);
            const auto stamp = entry.find("] ");
            // "!" is one byte, while "·" is two in UTF-8, hence the substr of 2.
            const std::string marker = entry.rfind("!", 0) == 0 ? "!" : entry.substr(0, 2);
            entries.push_back(marker + entry.substr(stamp + 2));
            // Steps over the four characters of " #\r\n".
            at = end + 4;
        }
        return entries;
    }
};

// One file per run, named at construction, made by the first entry with a byte-order mark at its
// start only; every entry ends " #" CR LF, a trailing line break of the text taken off first.
TEST_F(ContentTestLoggerTest, EachRunWritesOneFileOfMarkedEntries) {
    // The year has two digits and the other parts are padded with zeros, so 89 milliseconds become
    // 089.
    EXPECT_EQ(ContentTestLogger::FileName(At(2026, 3, 4, 5, 6, 7, 89)), "Log_26-03-04_05.06.07.089.txt");
    ContentTestLogger logger(At(2026, 3, 4, 5, 6, 7, 89));
    EXPECT_EQ(logger.LogPath(), dataPath() / "ContentTester" / "Log_26-03-04_05.06.07.089.txt");
    // The constructor makes the folder, but not yet the file.
    EXPECT_TRUE(std::filesystem::is_directory(dataPath() / "ContentTester"));
    EXPECT_FALSE(std::filesystem::exists(logger.LogPath())) << "made by the first entry";

    logger.WriteLog("first\r\n", false);
    // Only a trailing line break is taken off; the one inside this text stays, and both lines
    // belong to one entry.
    logger.WriteLog("two\nlines", true);
    logger.LogLessonStart(12);
    logger.LogTestResult(false, 3);
    logger.LogTestResult(true, 0);
    logger.LogPracticeStart(TB::QL::MiniGameContext::Review);
    logger.LogPracticeFinish(TB::QL::MiniGameContext::Practise);
    logger.LogCharacterFinish(3, 101);
    logger.LogActivityTimeout(2, 3, 7, "GeneralTapActivity", "TapCharacter");
    logger.LogLessonTimeout(2, 4, -1, "", "");
    logger.LogSkipFail(2, 1, 9);
    const std::string text = engine::testing::FileText(logger.LogPath());
    ASSERT_EQ(text.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(text.find("\xEF\xBB\xBF", 3), std::string::npos) << "one mark, at the start";
    EXPECT_NE(text.find("first #\r\n"), std::string::npos) << "the CR LF of the text is taken off";
    const auto entries = Entries(text.substr(3));
    ASSERT_EQ(entries.size(), 11u);
    EXPECT_EQ(entries[0], "·first");
    EXPECT_EQ(entries[1], "!two\nlines");
    // Compared up to and including the first comma, because the rest of the line is not fixed by
    // the test.
    EXPECT_EQ(entries[2].substr(0, entries[2].find(',') + 1), "·课程ID 12 开始,");
    // The 33 characters are one blank and 32 dashes, the rule that ends a lesson's start line.
    EXPECT_EQ(entries[2].substr(entries[2].size() - 33), " --------------------------------");
    // The result picks the marker: a failed run is written as an error with "!", a passed one as a
    // plain entry with "·".
    EXPECT_EQ(entries[3], "!测试结果: Fail, 异常数量: 3");
    EXPECT_EQ(entries[4], "·测试结果: Pass, 异常数量: 0");
    EXPECT_EQ(entries[5].substr(0, entries[5].find(',') + 1), "·课前复习开始,");
    EXPECT_EQ(entries[6].substr(0, entries[6].find(',') + 1), "·课后练习结束,");
    EXPECT_EQ(entries[7].substr(0, entries[7].find(',') + 1), "·课程ID 3 汉字ID 101 结束,");
    EXPECT_EQ(entries[8], "!互动超时  课程ID: 2, Sector索引: 3, 汉字ID: 7, Activity名称: GeneralTapActivity, 游戏物体名称: TapCharacter");
    // An id of -1 and empty names are written as they come, with their labels kept.
    EXPECT_EQ(entries[9], "!课程超时  课程ID: 2, Sector索引: 4, 汉字ID: -1, Activity名称: , 游戏物体名称: ");
    EXPECT_EQ(entries[10], "!跳字失败  课程ID: 2, Sector索引: 1, 汉字ID: 9");
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "ContentTestLogger: 跳字失败")) << "echoed to the app log";
}

TEST_F(ContentTestLoggerTest, TimeCostAndFailListTexts) {
    const auto date = At(2027, 1, 2, 0, 0, 0, 0);
    EXPECT_EQ(ContentTestLogger::TimeCostText(hours{1} + minutes{2} + seconds{3}, date), "总计耗时: 1小时2分3秒, 游戏内日期: 2027-01-02");
    // The 900 milliseconds are cut off, not rounded up to 4 seconds, and the hour part is left out
    // when it is zero.
    EXPECT_EQ(ContentTestLogger::TimeCostText(minutes{2} + seconds{3} + milliseconds{900}, date), "总计耗时: 2分3秒, 游戏内日期: 2027-01-02");
    // Whole days fall away: 25 hours leave 1 hour. Once there is an hour part, zero minutes and
    // seconds are still written.
    EXPECT_EQ(ContentTestLogger::TimeCostText(hours{25}, date), "总计耗时: 1小时0分0秒, 游戏内日期: 2027-01-02")
        << "the parts of the duration, not totals";
    EXPECT_EQ(ContentTestLogger::FailListText({12, 15}), "未通过测试的课程ID: 12, 15");
    EXPECT_EQ(ContentTestLogger::FailListText({}), "未通过测试的课程ID: 无");

    ContentTestLogger logger;
    logger.LogFailList({12, 15});
    logger.LogFailList({});
    const auto entries = Entries(engine::testing::FileText(logger.LogPath()).substr(3));
    ASSERT_EQ(entries.size(), 2u);
    // A list with ids is logged as an error, an empty one as a plain entry.
    EXPECT_EQ(entries[0], "!未通过测试的课程ID: 12, 15");
    EXPECT_EQ(entries[1], "·未通过测试的课程ID: 无");
}

// An exception logged anywhere becomes its message and its trace without the parenthesised runs
// (the blanks on either side stay); other lines are not written.
TEST_F(ContentTestLoggerTest, ExceptionsAreWrittenWithATrimmedTrace) {
    // The bracketed run goes but the blank before and after it remain, which leaves two blanks in
    // a row.
    EXPECT_EQ(ContentTestLogger::TrimStack("at Lesson.Run (int id) in Lesson.cpp"), "at Lesson.Run  in Lesson.cpp");
    ContentTestLogger logger;
    logger.StartListenSystemException();
    engine::Debug::Log("an ordinary line");
    // The first line is the message and the rest the trace; they are written as two entries, both
    // marked as errors.
    engine::Debug::Write(engine::LogType::Exception, "boom\nat A.B (x) line\nat C.D (y)");
    logger.StopListenSystemException();
    // Logged after listening has stopped, so it must not add a third entry.
    engine::Debug::Write(engine::LogType::Exception, "after");
    const auto entries = Entries(engine::testing::FileText(logger.LogPath()).substr(3));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0], "!boom");
    EXPECT_EQ(entries[1], "!at A.B  line\nat C.D ");
}

// Exceptions logged from several threads while the main thread writes entries: every entry is
// whole, none interleaved with another.
TEST_F(ContentTestLoggerTest, EntriesFromSeveralThreadsStayWhole) {
    ContentTestLogger logger;
    logger.StartListenSystemException();
    std::vector<std::thread> threads;
    // t is captured by value, since the loop variable changes while the threads run.
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 50; ++i) engine::Debug::Write(engine::LogType::Exception, "worker " + std::to_string(t) + "\ntrace");
        });
    for (int i = 0; i < 50; ++i) logger.WriteLog("main " + std::to_string(i), false);
    // Joined before listening stops; otherwise exceptions still to come would be missed and the
    // count below would fall short.
    for (auto& thread : threads) thread.join();
    logger.StopListenSystemException();
    const auto entries = Entries(engine::testing::FileText(logger.LogPath()).substr(3));
    // Four threads with 50 exceptions each give 200, written as a message and a trace, so 400
    // entries, plus 50 from the main thread.
    ASSERT_EQ(entries.size(), 450u);
    int messages = 0;
    for (const auto& entry : entries) {
        // Order between the threads is left open; an entry need only begin as one of the three
        // kinds. A torn one would tend to fail here or spoil the counts.
        EXPECT_TRUE(entry.rfind("·main ", 0) == 0 || entry.rfind("!worker ", 0) == 0 || entry == "!trace") << entry;
        messages += entry.rfind("!worker ", 0) == 0;
    }
    EXPECT_EQ(messages, 200);
}

// The window's view: entries split at "#" CR LF, coloured by marker, long ones cut to 1000
// characters; the reader lists a folder's own files before its sub-folders' and deletes them all.
TEST_F(ContentTestLoggerTest, TheLogWindowsEntriesAndFiles) {
    EXPECT_TRUE(ContentTestLogReader::GetLogPathList().empty()) << "no folder yet";
    ContentTestLogger logger(At(2026, 1, 1, 0, 0, 0, 0));
    logger.WriteLog("good", false);
    logger.WriteLog("bad", true);
    logger.WriteLog(std::string(1500, 'x'), false);
    const std::string text = ContentTestLogReader::GetLogContent(logger.LogPath());
    EXPECT_NE(text.substr(0, 3), "\xEF\xBB\xBF") << "the reader skips the mark";
    // The second argument asks for the cut; with false, below, the 1500 characters come back
    // whole.
    const auto shown = ContentTestLogger::ColorLogFileText(text, true);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].substr(0, 13), "<color=green>");
    EXPECT_EQ(shown[1].rfind("<color=red>[", 0), 0u);
    // The blank before </color> stays because the text is split at "#" and not at " #".
    EXPECT_EQ(shown[1].substr(shown[1].size() - 14), "] bad </color>");
    // The cut comes before the marker is removed and counts bytes: 1000 less the two of "·" leaves
    // 998, time stamp included.
    EXPECT_EQ(shown[2].size(), std::string("<color=green></color>").size() + 998) << "1000 with the two-byte marker";
    EXPECT_EQ(ContentTestLogger::ColorLogFileText(text, false)[2].find(std::string(1500, 'x')) != std::string::npos, true);

    std::filesystem::create_directories(ContentTestLogger::SavePath() / "old");
    // The stream is a temporary that closes at the end of the statement, so the file is on disk
    // before the folder is listed.
    std::ofstream(ContentTestLogger::SavePath() / "old" / "Log_old.txt") << "x";
    const auto paths = ContentTestLogReader::GetLogPathList();
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_EQ(paths[0], logger.LogPath());
    EXPECT_EQ(paths[1].filename(), "Log_old.txt");
    // A missing file yields an empty text and an error in the log, not an exception.
    EXPECT_EQ(ContentTestLogReader::GetLogContent(ContentTestLogger::SavePath() / "missing.txt"), "");
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "log file doesn't exist"));
    ContentTestLogReader::DeleteAllLogs();
    EXPECT_TRUE(ContentTestLogReader::GetLogPathList().empty());
}

}  // namespace
