/*
 * Calls the analytics collector's handlers directly, with no HTTP server in between, and then
 * reads back what they left on disk. Each handler takes a JSON body, returns a JSON answer as text
 * and reports the HTTP status through its last argument, so answer, status and kept record are
 * checked separately. The fixture gives its tests a fresh temporary folder as the store and parses
 * the events file line by line. The channel lookup at the end runs without the fixture, since it
 * checks answers only.
 */
#include "AnalyticsCollectorBackend.h"

#include <gmock/gmock.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using devbackend::AnalyticsCollectorBackend;

class AnalyticsCollectorBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X's in place, so the template has to be a writable string, and
        // it holds the real folder name only after the call.
        std::string pattern = (std::filesystem::temp_directory_path() / "quillora-collector-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        store = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(store); }

    // Parses each line on its own. A torn or split record makes parse throw and so fails the test
    // instead of being skipped; a missing file gives an empty vector.
    std::vector<nlohmann::json> Lines(const AnalyticsCollectorBackend& backend) {
        std::vector<nlohmann::json> lines;
        std::ifstream in(backend.EventsFile());
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    std::filesystem::path store;
};

TEST_F(AnalyticsCollectorBackendTest, EventsAreKeptOneLineEachInTheOrderTheyCame) {
    AnalyticsCollectorBackend backend(store);
    int status = 0;
    EXPECT_EQ(backend.HandleCollect(R"({"service":"SensorsData","event":"Lesson_Start","properties":{"LessonID":"9"}})", status),
              R"({"code":0})");
    EXPECT_EQ(status, 200);
    // Inside the raw string, \n is the two-character JSON escape, so the parsed event name holds a
    // real newline that has to be escaped again when the record is written.
    backend.HandleCollect(R"({"service":"Mixpanel","event":"Line\nBreak"})", status);
    const auto lines = Lines(backend);
    ASSERT_EQ(lines.size(), 2u);
    // The whole object is compared, so a further key in the record would fail here. Numbering
    // starts at 1.
    EXPECT_EQ(lines[0], nlohmann::json::parse(R"({"seq":1,"service":"SensorsData","event":"Lesson_Start","properties":{"LessonID":"9"}})"));
    EXPECT_EQ(lines[1]["seq"], 2);
    EXPECT_EQ(lines[1]["event"], "Line\nBreak") << "escaped, so still one line";
    // The body had no properties; the record still carries the key, as an empty object.
    EXPECT_EQ(lines[1]["properties"], nlohmann::json::object());
}

// What the store keeps is the owner's only, whatever the umask.
TEST_F(AnalyticsCollectorBackendTest, TheEventsFolderIsTheOwnersOnly) {
    // A mask of 0 takes no permission bits away, so the bits checked below are the backend's own
    // choice. The mask belongs to the whole process, which is why it is put back straight after
    // the constructor.
    const mode_t previous = ::umask(0);
    AnalyticsCollectorBackend backend(store);
    ::umask(previous);
    EXPECT_EQ(std::filesystem::status(backend.EventsFile().parent_path()).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
}

TEST_F(AnalyticsCollectorBackendTest, BadBodiesAreRefusedAndNothingIsKept) {
    AnalyticsCollectorBackend backend(store);
    for (const char* body : {"", "[]", "{", R"({"event":"x"})", R"({"service":"","event":"x"})", R"({"service":"S"})",
                             R"({"service":"S","event":"x","properties":[1]})", R"({"service":1,"event":"x"})"}) {
        // Starts at 0 on each pass, so a 400 can't be left over from the body before.
        int status = 0;
        const auto answer = nlohmann::json::parse(backend.HandleCollect(body, status));
        EXPECT_EQ(status, 400) << body;
        EXPECT_EQ(answer["code"], 1) << body;
    }
    // A refused body may not even create the file.
    EXPECT_FALSE(std::filesystem::exists(backend.EventsFile()));
}

TEST_F(AnalyticsCollectorBackendTest, AnOptOutIsConfirmedAndKeptWithoutItsToken) {
    AnalyticsCollectorBackend backend(store);
    int status = 0;
    EXPECT_EQ(backend.HandleOptOut(R"({"appsflyer":{},"mixpanel":{"projectToken":"secret"},"sensorsdata":{"bundleId":"b"}})", status),
              R"({"code":0})");
    EXPECT_EQ(status, 200);
    // One section fewer than the accepted body above. It is refused as a whole and adds no line,
    // so the file still holds one record.
    EXPECT_THAT(backend.HandleOptOut(R"({"appsflyer":{},"mixpanel":{}})", status), ::testing::HasSubstr(R"("code":1)"));
    EXPECT_EQ(status, 400);
    const auto lines = Lines(backend);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["optout"]["sensorsdata"]["bundleId"], "b");
    EXPECT_FALSE(lines[0]["optout"]["mixpanel"].contains("projectToken"));
}

TEST_F(AnalyticsCollectorBackendTest, ATornLastLineIsCutOffAndTheNumberingGoesOn) {
    {
        // The inner scope ends this backend before the file is changed behind its back; the
        // reopened one has only the file to learn the numbering from.
        AnalyticsCollectorBackend backend(store);
        int status = 0;
        backend.HandleCollect(R"({"service":"S","event":"One"})", status);
        backend.HandleCollect(R"({"service":"S","event":"Two"})", status);
    }
    {
        std::ofstream torn(store / "analytics" / "events.jsonl", std::ios::app);
        // No newline follows the half record. If the reopened backend merely appended, the third
        // event would be glued to this text and Lines would throw.
        torn << R"({"seq":3,"service":"S","ev)";
    }
    AnalyticsCollectorBackend reopened(store);
    // Only the two complete records count, so the next event takes number 3, the one the torn
    // record had carried.
    EXPECT_EQ(reopened.Count(), 2);
    int status = 0;
    reopened.HandleCollect(R"({"service":"S","event":"Three"})", status);
    const auto lines = Lines(reopened);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2]["seq"], 3);
    EXPECT_EQ(lines[2]["event"], "Three");
}

TEST(AnalyticsChannelBackendTest, AnswersTheChannelForADistinctIdAndRefusesOtherBodies) {
    AnalyticsCollectorBackend backend("");
    int status = 0;
    const auto answer = nlohmann::json::parse(backend.HandleChannel(R"({"distinctId": ""})", "com.quillora.kids", status));
    EXPECT_EQ(status, 200);
    EXPECT_EQ(answer["code"], 0);
    EXPECT_EQ(answer["data"]["channel"], AnalyticsCollectorBackend::DefaultChannel);
    // The key has to be present and its value a string: an object without it and one with a number
    // both get 400.
    for (const char* body : {"", "[]", "{}", R"({"distinctId": 7})"}) {
        EXPECT_THAT(backend.HandleChannel(body, "com.quillora.kids", status), ::testing::HasSubstr(R"("code":1)")) << body;
        EXPECT_EQ(status, 400) << body;
    }
}

}  // namespace
