/*
 * Sends pictures through OCRManager::CheckImage to a local HTTP server and compares what the
 * server received and what the caller got back. The server's two handlers answer a token request
 * and a recognition request with whatever text the test last put in tokenAnswer and
 * recognitionAnswer, and they record each request. Those members are shared with the server's
 * handlers, so a test takes the mutex before it changes them. The device clock is fixed by the
 * fixture, which makes token expiry exact to the second. The closing test calls the text functions
 * directly, without a server.
 */
#include <gtest/gtest.h>

#include <httplib.h>

#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/core/QLDateTime.h"
#include "app/hub/Ocr/OCRManager.h"
#include "app/hub/Ocr/OCRRequestHelper.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/ProtectedPrefs.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/text/Base64.h"

namespace Utils::OCR {
namespace {

constexpr const char* ClientId = "abcdefghijklmnopqrstuvwx";
constexpr const char* Secret = "S3cr3tS3cr3tS3cr3tS3cr3tS3cr3t00";
// Expiry times below are counted from this second: a token answer with expires_in 60 is good until
// 1700000060.
constexpr int64_t Now = 1'700'000'000;

// The eight location numbers all differ, so a field read from the wrong key, or a line's box mixed
// up with a character's, shows up in the expected values.
const std::string Answer =
    R"({"words_result":[{"words":"你好","location":{"top":1,"left":2,"width":3,"height":4},)"
    R"("chars":[{"char":"你","location":{"top":5,"left":6,"width":7,"height":8}}]}]})";

struct Captured {
    std::string path;
    std::string query;  // as sent, not decoded
    std::string contentType;
    std::string body;
};

class OCRRequestHelperTest : public engine::testing::EngineTest {
protected:
    // The order matters: the clock is fixed before any token can be stored, the routes are
    // registered before the server starts, and the settings come last because they contain the
    // running server's address.
    void SetUp() override {
        EngineTest::SetUp();
        SetClock(Now);
        // One request per connection, so the server does not hold a connection open waiting for a
        // further request.
        server.server().set_keep_alive_max_count(1);
        // Capture takes the mutex itself and gives it back before the handler locks it again for
        // the answer. Calling it with the lock held would deadlock, as std::mutex is not
        // recursive.
        server.server().Post(OCRRequestHelper::AuthPath, [this](const httplib::Request& request, httplib::Response& response) {
            Capture(request);
            std::lock_guard lock(mutex);
            response.set_content(tokenAnswer, "application/json");
        });
        server.server().Post("/rest/2.0/ocr/v1/general", [this](const httplib::Request& request, httplib::Response& response) {
            Capture(request);
            std::lock_guard lock(mutex);
            response.set_content(recognitionAnswer, "application/json");
        });
        server.Start();
        WriteResource("Hub/OCRSettings.json", R"({"serviceUrl":")" + server.Url("") + R"(","apiKey":")" + ClientId +
                                                  R"(","secretKey":")" + Secret + R"("})");
    }
    // The server stops first, because its handlers use members of this fixture. The clock is
    // static state and would otherwise carry the fixed time beyond the test.
    void TearDown() override {
        server.Stop();
        TB::QL::QLDateTime::SetDeviceClock({});
        EngineTest::TearDown();
    }

    // The lambda holds its own copy of the seconds, so it stays valid after the call. Time stands
    // still until the next SetClock.
    static void SetClock(int64_t seconds) {
        TB::QL::QLDateTime::SetDeviceClock([seconds] { return TB::QL::UtcDateTime(std::chrono::seconds(seconds)); });
    }
    void Capture(const httplib::Request& request) {
        // The text after the first '?' of the raw target is kept, so percent-encoding and
        // parameter order can be compared exactly; "/a?b=c" gives "b=c", and a target without '?'
        // gives an empty query.
        const auto query = request.target.find('?');
        std::lock_guard lock(mutex);
        requests.push_back({request.path, query == std::string::npos ? "" : request.target.substr(query + 1),
                            request.get_header_value("Content-Type"), request.body});
    }
    // Returns copies made under the lock, in order of arrival, so a test can read them without
    // holding the mutex.
    std::vector<Captured> Requests(const std::string& path) {
        std::lock_guard lock(mutex);
        std::vector<Captured> found;
        for (const auto& r : requests)
            if (r.path == path) found.push_back(r);
        return found;
    }
    // One check through the manager; the answer, or nothing.
    std::optional<OCRResultData> Check(const std::vector<uint8_t>& picture = {1, 2, 3}) {
        // The flag is separate from the result because an empty answer is also an answer; waiting
        // for a value would time out on every expected failure.
        bool done = false;
        std::optional<OCRResultData> result;
        OCRManager::CheckImage(picture, [&](std::optional<OCRResultData> answer) {
            done = true;
            result = std::move(answer);
        });
        EXPECT_TRUE(StepUntilRealTime([&] { return done; }));
        return result;
    }

    engine::testing::LoopbackServer server;
    std::mutex mutex;  // guards requests and the answers
    std::vector<Captured> requests;
    std::string tokenAnswer = R"({"access_token":"tok-1","expires_in":2592000})";
    std::string recognitionAnswer = Answer;
};

TEST_F(OCRRequestHelperTest, BothRequestsCarryExactlyTheServicesParametersAndTheAnswerIsRead) {
    // Five bytes leave a group of two at the end, so the Base64 text has padding: ff d8 ff becomes
    // "/9j/" and 00 41 becomes "AEE=".
    const std::vector<uint8_t> picture = {0xff, 0xd8, 0xff, 0x00, 0x41};
    const auto result = Check(picture);

    const auto tokens = Requests(OCRRequestHelper::AuthPath);
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_EQ(tokens[0].query, std::string("grant_type=client_credentials&client_id=") + ClientId + "&client_secret=" + Secret);
    EXPECT_EQ(tokens[0].body, "");
    EXPECT_NE(tokens[0].contentType, "application/json;charset=UTF-8") << "a POST without a body gets no configured type";

    const auto checks = Requests("/rest/2.0/ocr/v1/general");
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0].query, "access_token=tok-1");
    EXPECT_EQ(checks[0].contentType, "application/x-www-form-urlencoded;charset=UTF-8");
    // Base64 "/9j/AEE=": every character percent-encoded in lower-case hex.
    EXPECT_EQ(engine::Base64::Encode(std::span<const uint8_t>(picture)), "/9j/AEE=");
    // Letters and digits are encoded too: '/' is %2f, '9' is %39, 'j' is %6a. Only the picture's
    // value is treated so; the parameter names, '&' and '=' stay plain.
    EXPECT_EQ(checks[0].body, "image=%2f%39%6a%2f%41%45%45%3d&recognize_granularity=small");

    ASSERT_TRUE(result.has_value());
    ASSERT_EQ(result->words_result.size(), 1u);
    const auto& line = result->words_result[0];
    EXPECT_EQ(line.words, "你好");
    EXPECT_EQ(line.location.top, 1);
    EXPECT_EQ(line.location.height, 4);
    ASSERT_EQ(line.chars.size(), 1u);
    EXPECT_EQ(line.chars[0].character, "你");
    EXPECT_EQ(line.chars[0].location.left, 6);
    EXPECT_EQ(line.chars[0].location.height, 8);

    // Stored sealed, with its absolute expiry, in field order.
    EXPECT_TRUE(engine::ProtectedPrefs::IsSealed(engine::PlayerPrefs::GetString(OCRRequestHelper::CacheKey)));
    // The service sends a lifetime and the cache keeps a moment: 1700000000 + 2592000 =
    // 1702592000.
    EXPECT_EQ(engine::ProtectedPrefs::GetString(OCRRequestHelper::CacheKey), R"({"expireTimeStamp":1702592000,"token":"tok-1"})");
}

TEST_F(OCRRequestHelperTest, TheSecretAndTheTokenNeverReachTheLog) {
    ASSERT_TRUE(Check().has_value());
    for (const auto& line : log().Lines()) {
        EXPECT_EQ(line.message.find(Secret), std::string::npos) << line.message;
        EXPECT_EQ(line.message.find("tok-1"), std::string::npos) << line.message;
    }
    // Shows that the token request did write to the log, so the loop above had lines to look at.
    EXPECT_TRUE(log().Contains("OCRRequestHelper: request new toke."));
}

TEST_F(OCRRequestHelperTest, ACachedTokenIsUsedOnlyBeforeItsExpirySecond) {
    struct Case {
        const char* name;
        std::optional<std::string> entry;
        bool requestsToken;
        const char* usedToken;
        bool inTheClear = false;  // as an earlier version stored it
    };
    // The first two rows fix the boundary: with the clock at 1700000000, an expiry of 1700000001
    // still counts and one of 1700000000 does not. An unusable entry leads to a new token request,
    // not to a failed check.
    const std::vector<Case> cases = {
        {"valid a second longer", R"({"expireTimeStamp":1700000001,"token":"cached"})", false, "cached"},
        {"expiring this very second", R"({"expireTimeStamp":1700000000,"token":"cached"})", true, "tok-1"},
        {"no entry", std::nullopt, true, "tok-1"},
        {"empty entry", "", true, "tok-1"},
        {"malformed entry", "{not json", true, "tok-1"},
        {"no token in it", R"({"expireTimeStamp":1800000000,"token":""})", true, "tok-1"},
        {"valid, stored in the clear", R"({"expireTimeStamp":1700000001,"token":"cached"})", false, "cached", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case begins with a restart, so the token has to come from the stored entry and not
        // from the check of the case before.
        Restart();
        SetClock(Now);
        {
            std::lock_guard lock(mutex);
            requests.clear();
        }
        engine::PlayerPrefs::DeleteKey(OCRRequestHelper::CacheKey);
        // A plain entry goes in through PlayerPrefs and a sealed one through ProtectedPrefs.
        // Without an entry the key stays deleted, which differs from the case of an empty string.
        if (c.entry && c.inTheClear) {
            engine::PlayerPrefs::SetString(OCRRequestHelper::CacheKey, *c.entry);
        } else if (c.entry) {
            ASSERT_TRUE(engine::ProtectedPrefs::SetString(OCRRequestHelper::CacheKey, *c.entry));
        }
        ASSERT_TRUE(Check().has_value());
        // Holds for all cases: after one check the entry is sealed, even where the cached token
        // was used and no new one was requested, as for the entry stored in the clear.
        EXPECT_TRUE(engine::ProtectedPrefs::IsSealed(engine::PlayerPrefs::GetString(OCRRequestHelper::CacheKey)));
        EXPECT_EQ(Requests(OCRRequestHelper::AuthPath).size(), c.requestsToken ? 1u : 0u);
        const auto checks = Requests("/rest/2.0/ocr/v1/general");
        ASSERT_EQ(checks.size(), 1u);
        EXPECT_EQ(checks[0].query, std::string("access_token=") + c.usedToken);
    }
}

TEST_F(OCRRequestHelperTest, AnErrorAnswerLeavesTheClientWithoutATokenAndTheNextCheckAsksAgain) {
    {
        std::lock_guard lock(mutex);
        tokenAnswer = R"({"error":"invalid_client","error_description":"unknown client id"})";
    }
    // The answer is well-formed JSON but has no access_token. The check still calls back, with
    // nothing, and neither a recognition request nor a cache entry results.
    EXPECT_FALSE(Check().has_value());
    EXPECT_FALSE(OCRManager::RequestHelper()->IsReady());
    EXPECT_TRUE(Requests("/rest/2.0/ocr/v1/general").empty()) << "nothing is sent with an empty token";
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(OCRRequestHelper::CacheKey));

    for (const char* unreadable : {"", "<html>busy</html>"}) {
        std::lock_guard lock(mutex);
        tokenAnswer = unreadable;
    }
    EXPECT_FALSE(Check().has_value());
    {
        std::lock_guard lock(mutex);
        tokenAnswer = R"({"access_token":"tok-2","expires_in":60})";
    }
    ASSERT_TRUE(Check().has_value());
    // One request for each of the three checks: a failed attempt is not remembered, so the next
    // check asks again.
    EXPECT_EQ(Requests(OCRRequestHelper::AuthPath).size(), 3u);
    EXPECT_EQ(Requests("/rest/2.0/ocr/v1/general").back().query, "access_token=tok-2");
}

TEST_F(OCRRequestHelperTest, TheTokensExpiryIsCheckedAtEachUse) {
    {
        std::lock_guard lock(mutex);
        tokenAnswer = R"({"access_token":"short","expires_in":60})";
    }
    ASSERT_TRUE(Check().has_value());
    // At 59 seconds the 60-second token is still used; at 60 seconds, further down, it has expired
    // and a second token is requested.
    SetClock(Now + 59);
    ASSERT_TRUE(Check().has_value());
    EXPECT_EQ(Requests(OCRRequestHelper::AuthPath).size(), 1u);
    {
        std::lock_guard lock(mutex);
        tokenAnswer = R"({"access_token":"fresh","expires_in":60})";
    }
    SetClock(Now + 60);
    ASSERT_TRUE(Check().has_value());
    EXPECT_EQ(Requests(OCRRequestHelper::AuthPath).size(), 2u);
    EXPECT_EQ(Requests("/rest/2.0/ocr/v1/general").back().query, "access_token=fresh");
}

TEST_F(OCRRequestHelperTest, ChecksWaitingForTheFirstTokenShareOneTokenRequest) {
    int answered = 0;
    // The checks are started without a step between them, so the later ones begin while the first
    // token is still outstanding. Only answers with a result are counted, and one failure would
    // make the wait below time out.
    for (int i = 0; i < 3; ++i)
        OCRManager::CheckImage({1}, [&](std::optional<OCRResultData> result) { answered += result ? 1 : 0; });
    ASSERT_TRUE(StepUntilRealTime([&] { return answered == 3; }));
    EXPECT_EQ(Requests(OCRRequestHelper::AuthPath).size(), 1u);
    EXPECT_EQ(Requests("/rest/2.0/ocr/v1/general").size(), 3u);
}

TEST_F(OCRRequestHelperTest, AnUnreadableRecognitionAnswerGivesNoResultAndTheServicesErrorObjectAnEmptyOne) {
    {
        std::lock_guard lock(mutex);
        recognitionAnswer = "";
    }
    EXPECT_FALSE(Check().has_value());
    EXPECT_TRUE(log().Contains("OCRRequestHelper: exception during parsing data: "));
    {
        std::lock_guard lock(mutex);
        recognitionAnswer = R"({"error_code":110,"error_msg":"Access token invalid"})";
    }
    const auto result = Check();
    // An error object parses as an answer without lines, so a caller has to look at words_result
    // as well as at whether there is a result.
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->words_result.empty());
}

TEST(OCRAnswerTextTest, TheCharKeyIsReplacedEverywhereAndEveryByteIsPercentEncoded) {
    // The match is on the word with both its quotes. "chars" is left alone because an s follows,
    // and the escaped text because a backslash stands before its closing quote.
    EXPECT_EQ(OCRRequestHelper::ProcessResultJson(R"({"char":"a","words":"char","x":"chars","y":"\"char\""})"),
              R"({"character":"a","words":"character","x":"chars","y":"\"char\""})");
    const auto replaced = OCRRequestHelper::ParseResult(OCRRequestHelper::ProcessResultJson(
        R"({"words_result":[{"words":"x","chars":[{"char":"char"}]}]})"));
    ASSERT_TRUE(replaced);
    EXPECT_EQ(replaced->words_result[0].chars[0].character, "character") << "a text that is exactly \"char\" goes too";
    EXPECT_EQ(OCRRequestHelper::UrlEncode("A+z/="), "%41%2b%7a%2f%3d");
    // Encoding works on UTF-8 bytes, not characters, so this one character becomes three groups.
    EXPECT_EQ(OCRRequestHelper::UrlEncode("你"), "%e4%bd%a0");
    // Blank text and a top-level array both give no result.
    EXPECT_FALSE(OCRRequestHelper::ParseResult("  "));
    EXPECT_FALSE(OCRRequestHelper::ParseResult("[1]"));
}

}  // namespace
}  // namespace Utils::OCR
