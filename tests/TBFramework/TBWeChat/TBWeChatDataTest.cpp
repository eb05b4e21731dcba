/*
 * Checks what the WeChat data manager keeps between runs, how a popup picture's address becomes a
 * cache file name, and how requests to the account backend are keyed and answered. The manager
 * tests put the state of an earlier run into PlayerPrefs before Initialize, then feed in CMS text
 * and read the counts back. The request tests send to a loopback server that records what it gets;
 * answers arrive through callbacks while the engine is stepped.
 */
#include "TBFramework/TBWeChat/TBWeChatData.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/PlayerPrefs.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LoopbackServer.h"

namespace {

using TB::WeChat::TBWeChatAPIRequest;
using TB::WeChat::TBWeChatDataKeys;
using TB::WeChat::TBWeChatDataManager;
using TB::WeChat::TBWeChatDataUtils;
using engine::PlayerPrefs;

// Cms("2026-11", 2) gives
// {"cmsDataVersion":"v","maxShowPopupTimes":2,"configTimestamp":"2026-11"}. The extra text goes in
// just before the closing brace and so has to bring its own leading comma.
std::string Cms(const std::string& timestamp, int maxShows = 1, const std::string& extra = "") {
    return R"({"cmsDataVersion":"v","maxShowPopupTimes":)" + std::to_string(maxShows) + R"(,"configTimestamp":")" + timestamp +
           "\"" + extra + "}";
}

class TBWeChatDataTest : public engine::testing::EngineTest {};

// The count is zeroed only if an earlier configuration is cached and the received text parses and
// carries another timestamp. Rows start at 3, so a reset to 0 cannot be confused with a count that
// was never there.
TEST_F(TBWeChatDataTest, ANewConfigTimestampResetsTheShowCountAndTheFirstConfigurationOrTheSameOneDoNot) {
    const struct {
        const char* name;
        std::optional<std::string> cached;  // the CMS text of an earlier run
        std::string received;
        int countBefore;
        int countAfter;
    } cases[] = {
        {"new timestamp", Cms("2026-11"), Cms("2026-12"), 3, 0},
        {"same timestamp, other texts", Cms("2026-11"), Cms("2026-11", 2), 3, 3},
        {"the very same text", Cms("2026-11"), Cms("2026-11"), 3, 3},
        {"first configuration ever", std::nullopt, Cms("2026-12"), 3, 3},
        {"a text that does not parse", Cms("2026-11"), "{not json", 3, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Restarting the fixture by hand gives each row a world without the previous row's prefs.
        // The prefs have to be written after SetUp, and before the manager is initialized, to
        // count as an earlier run.
        TearDown();
        SetUp();
        // Without a value the key stays absent, which is how the very first run looks.
        if (c.cached) PlayerPrefs::SetString(TBWeChatDataKeys::DataCache, *c.cached);
        PlayerPrefs::SetInt(TBWeChatDataKeys::PopupShowCount, c.countBefore);
        TBWeChatDataManager data;
        data.Initialize();
        data.HandleOnReceiveData(c.received);
        EXPECT_EQ(data.PopupShowCount(), c.countAfter);
        EXPECT_EQ(PlayerPrefs::GetInt(TBWeChatDataKeys::PopupShowCount), c.countAfter) << "stored at once";
    }
}

TEST_F(TBWeChatDataTest, ThePopupIsAllowedUpToItsCountAndNotForAFollowerOrAnUncheckedRecord) {
    TBWeChatDataManager data;
    data.Initialize();
    EXPECT_FALSE(data.HasRequirementsForPopup()) << "no CMS data";
    // With a limit of 2 the popup is allowed at counts 0 and 1 and refused at 2, as the two
    // increments below show.
    data.HandleOnReceiveData(Cms("2026-12", 2));
    EXPECT_TRUE(data.HasRequirementsForPopup()) << "no follow record: allowed at once";
    data.IncrementCurrentPopupShownCount();
    EXPECT_TRUE(data.HasRequirementsForPopup());
    data.IncrementCurrentPopupShownCount();
    EXPECT_FALSE(data.HasRequirementsForPopup()) << "shown maxShowPopupTimes times";

    for (const bool following : {true, false}) {
        SCOPED_TRACE(following ? "following" : "not following");
        TearDown();
        SetUp();
        // A limit of 5 with nothing shown yet rules out the count as the reason for refusal,
        // leaving the stored follow record as the only one.
        PlayerPrefs::SetString(TBWeChatDataKeys::DataCache, Cms("2026-12", 5));
        PlayerPrefs::SetString(TBWeChatDataKeys::UserDataCache,
                               std::string(R"({"openID":"o1","isFollowing":)") + (following ? "true" : "false") + "}");
        TBWeChatDataManager stored;
        stored.Initialize();
        EXPECT_FALSE(stored.HasRequirementsForPopup()) << "a stored record counts only once the server confirmed it";
        // The stored value can still be read, even though it does not yet open the way for the
        // popup.
        EXPECT_EQ(stored.IsUserFollowing(), following);
    }
}

TEST_F(TBWeChatDataTest, APopupPictureFileNameNeverLeavesTheCacheFolder) {
    // The query is cut off, and the name is judged after percent-decoding: %2e%2e turns into "..",
    // %2F into a slash and %5C into a backslash, each of which could lead out of the folder. A
    // colon is refused too, since "C:popup.png" names a drive on Windows. An address ending in a
    // slash has no name at all.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"https://cdn.test/wechat/popup.png", "popup.png"},
        {"https://cdn.test/a/popup.png?v=3", "popup.png"},
        {"https://cdn.test/wechat/", std::nullopt},
        {"https://cdn.test/wechat/..", std::nullopt},
        {"https://cdn.test/wechat/%2e%2e", std::nullopt},
        {"https://cdn.test/wechat/..%2Fprefs.json", std::nullopt},
        {"https://cdn.test/wechat/a%5Cb.png", std::nullopt},
        {"C:popup.png", std::nullopt},
    };
    for (const auto& [url, name] : cases) EXPECT_EQ(TBWeChatDataUtils::PopupImageFileName(url), name) << url;
}

// The WeChat account backend's requests, as a loopback server sees them.
class TBWeChatAPIRequestTest : public engine::testing::EngineTest {
protected:
    // A copy of what a request carried, since the request itself is gone once it is answered. Only
    // headers that were present go into the map, so contains() can tell an absent header from an
    // empty one.
    struct Seen {
        std::string method;
        std::map<std::string, std::string> headers;
        std::string body;
    };
    void SetUp() override {
        EngineTest::SetUp();
        const auto record = [this](const httplib::Request& request, httplib::Response& response) {
            // The server calls this on its own threads, so the list is guarded here and the tests
            // take the same lock before they read it.
            const std::lock_guard lock(mutex);
            Seen entry{request.method, {}, request.body};
            for (const char* name : {"x-api-key", "Authorization", "Content-Type"})
                if (request.has_header(name)) entry.headers[name] = request.get_header_value(name);
            seen.push_back(entry);
            // The error status is sent with the same body as a success, which lets a test see
            // whether the body was handed on or dropped.
            response.status = request.path == "/broken" ? 500 : 200;
            response.set_content(R"({"code":0})", "application/json");
        };
        http.server().Get(".*", record);
        http.server().Post(".*", record);
        http.Start();
    }
    // Takes the variable by reference because the callback fills it while the engine is being
    // stepped. After a timeout the result has no value, which differs from a request that was
    // answered with an empty text.
    std::optional<std::string> Wait(std::optional<std::string>& answer) {
        StepUntilRealTime([&] { return answer.has_value(); }, 10.0);
        return answer;
    }
    engine::testing::LoopbackServer http;
    std::mutex mutex;
    std::vector<Seen> seen;
};

// Sends a GET, a POST and a GET without a token, one after another, each waited for so that seen
// holds them in that order. The expected keys are fixed texts, so a change in what is hashed or in
// its order fails here.
TEST_F(TBWeChatAPIRequestTest, TheKeyIsTheMD5OfThePathForAGetAndOfThePathAndBodyForAPost) {
    std::optional<std::string> answer;
    auto get = TBWeChatAPIRequest::GetRequest(http.Url("/s/wechat/bind/status"), "/s/wechat/bind/status", "token-1",
                                              [&](const std::string& text) { answer = text; });
    EXPECT_EQ(Wait(answer), R"({"code":0})");
    // Without the reset the next wait would end at once on the old answer.
    answer.reset();
    auto post = TBWeChatAPIRequest::PostRequest(http.Url("/s/wechat/bindByApp"), "/s/wechat/bindByApp", R"({"code":"c1"})",
                                                "token-1", [&](const std::string& text) { answer = text; });
    EXPECT_EQ(Wait(answer), R"({"code":0})");
    answer.reset();
    // The query is part of the address but not of the path argument, and the key must match the
    // path alone. An empty token does not stop a GET: it goes out without an Authorization header.
    auto anonymous = TBWeChatAPIRequest::GetRequest(http.Url("/s/wechat/tempQRCode?bundleId=com.tobrik.quillora"),
                                                    "/s/wechat/tempQRCode", "", [&](const std::string& text) { answer = text; });
    Wait(answer);

    const std::lock_guard lock(mutex);
    // Exactly three also means that no request was repeated.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].method, "GET");
    EXPECT_EQ(seen[0].headers["x-api-key"], "c8882933414709380acc1828f7a221c5");
    EXPECT_EQ(seen[0].headers["Authorization"], "token-1");
    EXPECT_EQ(seen[1].method, "POST");
    EXPECT_EQ(seen[1].headers["x-api-key"], "31968d3d146a4123e151771ae4e3a814") << "path and body";
    EXPECT_EQ(seen[1].headers["Content-Type"], "application/json");
    EXPECT_EQ(seen[1].body, R"({"code":"c1"})");
    EXPECT_EQ(seen[2].headers["x-api-key"], "d9f277095ce02f19e50892465de628b8") << "the path alone, without its query";
    EXPECT_FALSE(seen[2].headers.contains("Authorization")) << "sent without a token";
    EXPECT_TRUE(log().Contains("Token is null!"));
    EXPECT_FALSE(log().Contains("token-1")) << "tokens stay out of the log";
}

// GET and POST differ in two ways: without a token a POST is not sent at all, and on a 500 answer
// a POST passes the body on while a GET reports an empty text.
TEST_F(TBWeChatAPIRequestTest, APostWithoutATokenIsNeverSentAndA500AnswerIsHandedOn) {
    std::optional<std::string> answer;
    // There is no wait before the check, so the callback has to run inside this call.
    TBWeChatAPIRequest::PostRequest(http.Url("/s/wechat/unbind"), "/s/wechat/unbind", "{}", "",
                                    [&](const std::string& text) { answer = text; });
    EXPECT_EQ(answer, std::string()) << "answered empty at once";
    answer.reset();
    auto broken = TBWeChatAPIRequest::PostRequest(http.Url("/broken"), "/broken", "{}", "token-2",
                                                  [&](const std::string& text) { answer = text; });
    EXPECT_EQ(Wait(answer), R"({"code":0})");
    answer.reset();
    // This overload takes neither path nor token, only the address and the callback.
    auto get = TBWeChatAPIRequest::GetRequest(http.Url("/broken"), [&](const std::string& text) { answer = text; });
    EXPECT_EQ(Wait(answer), std::string()) << "a GET takes only 200";
    const std::lock_guard lock(mutex);
    // The POST without a token would have made it three.
    EXPECT_EQ(seen.size(), 2u);
}

}  // namespace
