/*
 * Checks where a message goes depending on its type and on the logger's state: waiting, off or on.
 * There are three outputs: the engine log, the diagnostics provider's report, and the session log,
 * a file written when SaveCachedLog is called. Messages logged before Initialize wait for its
 * decision, which follows test mode. Other tests cover how the session log is trimmed by day, what
 * is masked or left out, and what happens when the existing file cannot be read.
 */
#include "app/core/QLLogger.h"

#include <gmock/gmock.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "TBFramework/diagnostics/TBDiagnostics.h"
#include "TBFramework/testmode/TBBaseTestMode.h"
#include "app/core/QLDateTime.h"
#include "app/core/QLDiagnosticsPrivider.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/UnreadableFiles.h"
#include "engine/testing/FileText.h"
#include "platform/engine/diagnostics/SecretAddresses.h"

using TB::QL::QLLogger;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

class QLLoggerTest : public engine::testing::EngineTest {
protected:
    // Must name the file the logger itself uses, since tests both plant an old log here and read
    // the saved one back.
    std::filesystem::path LogFile() const { return dataPath() / "CachedLog.txt"; }
    std::string ReadLogFile() const { return engine::testing::FileText(LogFile()); }
    // Binary mode keeps line ends exactly as given, so planted text can be compared character for
    // character.
    void WriteLogFile(const std::string& text) { std::ofstream(LogFile(), std::ios::binary) << text; }
    // Builds one saved session with the start line the logger writes. Sessions of one day have the
    // same start line, because it holds the date at midnight and no real time.
    static std::string Session(int day, const std::string& line) {
        return "<<<<<<<<<< Start game session 2024/1/" + std::to_string(day) + " 0:00:00 >>>>>>>>>>\n\n" + line + "\n";
    }
    // Before Initialize this makes the logger start on; afterwards it switches a running logger
    // on.
    void TurnTestModeOn() { TB::Base::TBBaseTestMode::Instance()->SetEnabled(true); }
};

// Before the decision nothing is printed but errors, which a maintainer must always see; once
// the logger is decided off, ordinary lines stay quiet and the session log still gets what it
// collects.
TEST_F(QLLoggerTest, AWaitingErrorIsPrintedAtOnceAndDecidedOffOnlyPlainLinesAreDropped) {
    // One message of each type, since each takes a different way: plain lines never reach the
    // session log, while cached lines and errors do.
    QLLogger::Log("Early", "a plain line", QLLogger::Type::Log);
    QLLogger::Log("Early", "a cached line", QLLogger::Type::CachedLog);
    QLLogger::Log("Early", "an early error", QLLogger::Type::Error);
    // A logger that is still waiting counts as enabled, so callers that ask first do not lose
    // their early messages.
    EXPECT_TRUE(QLLogger::LogEnabled());
    EXPECT_FALSE(log().Contains("a plain line"));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "<color=red>QLLog-Early</color>: an early error"));
    // Test mode was not turned on, so the decision is off. Waiting lines are then not printed, and
    // the error printed earlier is not repeated.
    QLLogger::Initialize();
    EXPECT_EQ(QLLogger::CurrentState(), QLLogger::State::Off);
    EXPECT_FALSE(QLLogger::LogEnabled());
    QLLogger::SaveCachedLog();
    EXPECT_FALSE(log().Contains("a plain line"));
    EXPECT_FALSE(log().Contains("a cached line"));
    EXPECT_EQ(log().Count("an early error"), 1);
    const std::string file = ReadLogFile();
    EXPECT_THAT(file, HasSubstr(" >>>>>>>>>>\n\nEarly: a cached line\nEarly: an early error\n"));
    EXPECT_THAT(file, Not(HasSubstr("a plain line")));
}

TEST_F(QLLoggerTest, WithTestModeOnWaitingMessagesFollowTheEnableLine) {
    TurnTestModeOn();
    QLLogger::Log("Early", "a plain line", QLLogger::Type::Log);
    QLLogger::Log("Early", "a cached line", QLLogger::Type::CachedLog);
    QLLogger::Log("Early", "an early error", QLLogger::Type::Error);
    QLLogger::Initialize();
    // Positions in the log are compared from here on. The error was printed before the enable
    // line, while the two waiting messages have to come after it.
    const int enabled = log().IndexOf("enable logger.");
    ASSERT_GE(enabled, 0);
    EXPECT_EQ(log().Count("an early error"), 1) << "printed when it was logged, not again";
    EXPECT_LT(log().IndexOf("an early error"), enabled);
    EXPECT_GT(log().IndexOf("<color=lime>QLLog-Early</color>: a plain line"), enabled);
    EXPECT_GT(log().IndexOf("<color=yellow>QLLog-Early</color>: a cached line"), enabled);
    // With the logger on, the diagnostics report takes even the plain line, which the session log
    // leaves out.
    EXPECT_THAT(TB::QL::QLDiagnosticsPrivider::Provider().CachedLogs(), HasSubstr("Early: a plain line\n"));
    QLLogger::SaveCachedLog();
    const std::string file = ReadLogFile();
    EXPECT_THAT(file, HasSubstr("Early: a cached line\nEarly: an early error\n"));
    EXPECT_THAT(file, Not(HasSubstr("a plain line")));
    // The session is named after today's date at midnight, the same text in the start and the save
    // line.
    const std::string sessionId = TB::QL::QLDateTime::ToCultureString(TB::QL::QLDateTime::Today());
    // Searching backwards from position 0 can only match at the start, so this checks that the
    // file begins with the start line.
    EXPECT_EQ(file.rfind("<<<<<<<<<< Start game session " + sessionId + " >>>>>>>>>>\n\n", 0), 0u) << file;
    EXPECT_THAT(file, HasSubstr(".\n\n========== Save game session " + sessionId + " ==========\n\n"));
}

TEST_F(QLLoggerTest, AnErrorIsPrintedAndReachesTheSessionLogWhileTheLoggerIsOffAndTurningItOnLater) {
    QLLogger::Initialize();
    QLLogger::Log("Saver", "disk full", QLLogger::Type::Error);
    QLLogger::Log("Saver", "a cached line", QLLogger::Type::CachedLog);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "<color=red>QLLog-Saver</color>: disk full"));
    EXPECT_FALSE(log().Contains("a cached line"));
    // While the logger is off the diagnostics report gets nothing, not even errors, although the
    // error is printed and kept for the session log.
    EXPECT_THAT(TB::QL::QLDiagnosticsPrivider::Provider().CachedLogs(), Not(HasSubstr("disk full")));
    TurnTestModeOn();  // the logger follows test mode's toggle
    EXPECT_EQ(QLLogger::CurrentState(), QLLogger::State::On);
    QLLogger::Log("Saver", "second error", QLLogger::Type::Error);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "<color=red>QLLog-Saver</color>: second error"));
    QLLogger::SaveCachedLog();
    // The session log runs on across the switch: lines from before and after it stand together in
    // the order they were logged.
    EXPECT_THAT(ReadLogFile(), HasSubstr("Saver: disk full\nSaver: a cached line\nSaver: second error\n"));
}

TEST_F(QLLoggerTest, TheSessionLogKeepsTheLastFourStartDaysWholeAndTheFifthsLastSession) {
    std::string file;
    // Seven days with two sessions each. Days 4 to 7 stay whole, day 3 keeps only its evening and
    // everything before goes. The session running now is not counted among those days.
    for (int day = 1; day <= 7; ++day) {
        file += Session(day, "day " + std::to_string(day) + " morning");
        file += Session(day, "day " + std::to_string(day) + " evening");
    }
    WriteLogFile(file);
    QLLogger::Initialize();
    QLLogger::SaveCachedLog();
    const std::string kept = ReadLogFile();
    EXPECT_THAT(kept, Not(HasSubstr("day 2 ")));
    EXPECT_THAT(kept, Not(HasSubstr("day 3 morning")));
    EXPECT_THAT(kept, HasSubstr("day 3 evening"));
    for (int day = 4; day <= 7; ++day) {
        EXPECT_THAT(kept, HasSubstr("day " + std::to_string(day) + " morning"));
        EXPECT_THAT(kept, HasSubstr("day " + std::to_string(day) + " evening"));
    }
    // Nothing may stand before the oldest session kept, so the cut falls exactly on its start
    // line.
    EXPECT_EQ(kept.rfind(Session(3, "day 3 evening"), 0), 0u) << kept;
}

TEST_F(QLLoggerTest, ThreeSessionsOfOneDayAndOneOfTheNextKeepTheThirdAndTheNext) {
    // Equal start lines stand for the same day. Even with only two days present, the older one is
    // reduced to its last session, so both earlier A sessions are dropped. Each line kept ends
    // with a line break.
    const auto lines = std::vector<std::string>{
        "<<<<<<<<<< Start game session A", "first", "<<<<<<<<<< Start game session A", "second",
        "<<<<<<<<<< Start game session A", "third", "<<<<<<<<<< Start game session B", "next"};
    EXPECT_EQ(QLLogger::ProcessSavedLog(lines),
              "<<<<<<<<<< Start game session A\nthird\n<<<<<<<<<< Start game session B\nnext\n");
}

TEST_F(QLLoggerTest, TheSessionLogGetsNeitherAWholeSaveFileNorAnyToken) {
    QLLogger::Initialize();
    std::string saveFile = R"({"ParserVersion":1,"KidID":"42","Characters":[)";
    // Adds 39 character records, enough to make the text a long piece of JSON. The short answer
    // logged further down is JSON too, but it is kept with only its token masked.
    for (int i = 1; i < 40; ++i) saveFile += R"({"characterID":)" + std::to_string(i) + R"(,"proficiency":500},)";
    saveFile += "{}]}";
    QLLogger::Log("SaveDataManager", "Load save data for /data/SaveData42.json: \n" + saveFile + "\nError during converting.",
                  QLLogger::Type::Error);
    QLLogger::Log("QLClient", "GET https://gift.example/?tbtoken=abc123&x=1 Authorization: Bearer secret-token",
                  QLLogger::Type::CachedLog);
    QLLogger::Log("QLClient", R"(answer {"token":"t0k3n","code":0})", QLLogger::Type::CachedLog);
    // Mentions a token without giving one, so masking must leave the sentence as it is.
    QLLogger::Log("TBAccount", "Token or Child ID is not valid, won't try to upload GameData. id: -1",
                  QLLogger::Type::CachedLog);
    QLLogger::SaveCachedLog();
    const std::string file = ReadLogFile();
    EXPECT_THAT(file, Not(HasSubstr(R"("characterID":1)")));
    EXPECT_THAT(file, HasSubstr("characters of JSON left out"));
    // Only the JSON is replaced by a note of its length; the text after it has to survive, since
    // it tells what went wrong.
    EXPECT_THAT(file, HasSubstr("Error during converting."));
    for (const char* secret : {"abc123", "secret-token", "t0k3n"}) EXPECT_THAT(file, Not(HasSubstr(secret)));
    // Only the value is replaced. The key and the parameter after it stay readable.
    EXPECT_THAT(file, HasSubstr("tbtoken=***&x=1"));
    EXPECT_THAT(file, HasSubstr(R"({"token":"***","code":0})"));
    EXPECT_THAT(file, HasSubstr("Token or Child ID is not valid, won't try to upload GameData. id: -1"));
}

TEST_F(QLLoggerTest, AddressesReachEveryOutputWithTheirSecretsMasked) {
    TurnTestModeOn();
    QLLogger::Initialize();
    for (const auto& c : engine::testing::SecretAddresses) {
        // A cached line with the logger on goes to all three outputs, so one message per address
        // is enough to test them all.
        QLLogger::Log("QLClient", "GET " + std::string(c.address), QLLogger::Type::CachedLog);
        EXPECT_TRUE(log().Contains("<color=yellow>QLLog-QLClient</color>: GET " + std::string(c.masked))) << c.address;
    }
    QLLogger::SaveCachedLog();
    const std::string file = ReadLogFile();
    const std::string report = TB::QL::QLDiagnosticsPrivider::Provider().CachedLogs();
    // A second pass is needed because the file exists only after saving. It also makes sure that
    // no secret shows up anywhere in an output, not just that the masked form is there.
    for (const auto& c : engine::testing::SecretAddresses) {
        SCOPED_TRACE(c.address);
        EXPECT_THAT(file, HasSubstr("QLClient: GET " + std::string(c.masked) + "\n"));
        EXPECT_THAT(report, HasSubstr("QLClient: GET " + std::string(c.masked) + "\n"));
        EXPECT_FALSE(log().Contains(c.secret));
        EXPECT_THAT(file, Not(HasSubstr(c.secret)));
        EXPECT_THAT(report, Not(HasSubstr(c.secret)));
    }
}

// What can never be read as the session log (a folder, a pipe, a file past the read limit) is
// moved out of the way, so the log of this and later sessions is kept again.
TEST_F(QLLoggerTest, WhatCanNeverBeReadAsTheSessionLogIsKeptAsideAndANewLogStarts) {
    // Each maker answers whether it managed to create its obstacle, so a case that could not be
    // set up fails at once instead of passing on an ordinary file.
    const std::vector<std::pair<std::string, std::function<bool(const std::filesystem::path&)>>> cases = {
        {"folder", [](const std::filesystem::path& path) { return std::filesystem::create_directories(path); }},
        {"fifo", [](const std::filesystem::path& path) { return engine::testing::MakeFifo(path); }},
        {"huge file", [](const std::filesystem::path& path) { return engine::testing::MakeSparseFile(path); }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        Restart();
        // The path has to be free for the next obstacle. A copy set aside by an earlier case must
        // go too, or the check that this case made one would pass by itself.
        std::filesystem::remove_all(LogFile());
        std::filesystem::remove_all(dataPath() / "CachedLog.txt.corrupt");
        ASSERT_TRUE(make(LogFile()));
        QLLogger::Initialize();
        QLLogger::Log("Saver", "an error", QLLogger::Type::Error);
        QLLogger::SaveCachedLog();
        // A folder or a pipe in this place must have given way to an ordinary file, and that file
        // has to hold this session's error.
        EXPECT_TRUE(std::filesystem::is_regular_file(LogFile()));
        EXPECT_THAT(ReadLogFile(), HasSubstr("Saver: an error"));
        EXPECT_TRUE(std::filesystem::exists(dataPath() / "CachedLog.txt.corrupt"));
        EXPECT_TRUE(log().Contains(engine::LogType::Warning, "it is kept as CachedLog.txt.corrupt"));
    }
}

TEST_F(QLLoggerTest, ColoursByType) {
    // These names appear in the printed lines that other tests match exactly, so a changed colour
    // breaks those as well.
    EXPECT_STREQ(QLLogger::GetColor(QLLogger::Type::Log), "lime");
    EXPECT_STREQ(QLLogger::GetColor(QLLogger::Type::Error), "red");
    EXPECT_STREQ(QLLogger::GetColor(QLLogger::Type::CachedLog), "yellow");
}

}  // namespace
