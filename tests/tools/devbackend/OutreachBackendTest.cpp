/*
 * Checks the outreach backend: how it compares versions, what it adds to a configuration answer,
 * how it takes push registrations and when it serves the test mode phrase. Most tests call its
 * methods directly; the last one mounts it on a loopback server, because there the HTTP status
 * matters. The backends that read files are built over the repository's own content folder, so
 * editing that content can change the results here.
 */
#include "OutreachBackend.h"

#include <gmock/gmock.h>

#include <httplib.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/io/AtomicFile.h"
#include "engine/testing/LoopbackServer.h"

namespace {

using devbackend::OutreachBackend;

const std::filesystem::path Backend = std::filesystem::path(QUILLORA_SOURCE_DIR) / "content" / "Backend";

TEST(OutreachBackendTest, VersionsCompareByTheirNumbers) {
    // The third value is -1 when the first version is older, 1 when it is newer, 0 when they are
    // equal and nullopt when one of them is no version. Parts compare as numbers, so 1.10 beats
    // 1.9 because 10 is more than 9, and missing parts count as zero, so 1.0 equals 1.0.0.
    const std::tuple<const char*, const char*, std::optional<int>> cases[] = {
        {"1.0.0", "1.2.0", -1}, {"1.10", "1.9", 1}, {"1.0", "1.0.0", 0}, {"2", "1.99.99", 1},
        {"1.0.0", "1.0.0.1", -1}, {"1.0-beta", "1.0", std::nullopt}, {"", "1.0", std::nullopt}, {"1..0", "1.0", std::nullopt},
    };
    for (const auto& [a, b, expected] : cases) EXPECT_EQ(OutreachBackend::CompareVersions(a, b), expected) << a << " vs " << b;
}

// Only an app older than the latest version hears of the update; the others keep the
// configuration's own section, which names no store page.
TEST(OutreachBackendTest, TheUpdateAlertGoesOnlyToOlderVersions) {
    // The "own" mark tells a section left alone from one that was replaced.
    const std::string config = R"({"code":0,"updaterData":{"cmsDataVersion":"own"},"wechatData":{}})";
    // The latest version, the app's version, and whether the alert is expected. 1.1.9 is older
    // than 1.2.0 and 1.3 is newer; "abc" can't be compared, which must not be taken for older.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"1.2.0", "1.0.0", true}, {"1.2.0", "1.1.9", true}, {"1.2.0", "1.2.0", false},
        {"1.2.0", "1.3", false},  {"1.2.0", "", false},      {"1.2.0", "abc", false},
    };
    for (const auto& [latest, version, alerted] : cases) {
        SCOPED_TRACE(std::string(latest) + " / " + version);
        OutreachBackend backend(Backend, latest, {});
        const auto answer = nlohmann::ordered_json::parse(backend.ConfigAnswer(config, version));
        EXPECT_EQ(answer["updaterData"].contains("core"), alerted);
        EXPECT_EQ(answer["updaterData"].contains("gameCustomisable"), alerted);
        if (alerted) {
            // ConfigAnswer leaves the {{self}} placeholder in the address as it stands.
            EXPECT_EQ(answer["updaterData"]["core"]["appStoreUrl"], "{{self}}/store/quillora");
            EXPECT_TRUE(answer.contains("wechatData")) << "the rest of the answer stays";
        } else {
            EXPECT_EQ(answer["updaterData"]["cmsDataVersion"], "own");
        }
    }
    OutreachBackend fromFile(Backend, "", {});
    EXPECT_FALSE(nlohmann::json::parse(fromFile.ConfigAnswer(config, "1.0.0"))["updaterData"].contains("core"))
        << "the shipped latest version is the app's own";
}

// The cross-promotion and referral sections come from their files unless the configuration has
// its own, and every icon they name is a picture the backend serves.
TEST(OutreachBackendTest, TheOutreachSectionsAreAddedWhereTheConfigurationLacksThem) {
    OutreachBackend backend(Backend, "", {});
    const auto added = nlohmann::json::parse(backend.ConfigAnswer(R"({"code":0})", "1.0.0"));
    ASSERT_TRUE(added.contains("crosspromotion3Data"));
    EXPECT_TRUE(added["referralData"]["referralEnabled"].get<bool>());
    const auto& icons = added["crosspromotion3Data"]["iconDatas"];
    // Without this, an empty list would skip the loop and the icon check would pass without having
    // looked at anything.
    ASSERT_FALSE(icons.empty());
    for (const auto& icon : icons) {
        const std::string url = icon["iconDownloadUrl"];
        const std::string prefix = "{{self}}/cp3/icons/";
        // rfind with position 0 can match only at the very start, so this asks whether the address
        // begins with the prefix.
        ASSERT_EQ(url.rfind(prefix, 0), 0u) << url;
        // What follows the prefix is the file name: {{self}}/cp3/icons/a.png has to exist as
        // outreach/icons/a.png.
        EXPECT_TRUE(std::filesystem::is_regular_file(Backend / "outreach" / "icons" / url.substr(prefix.size()))) << url;
    }
    // Even an empty icon list counts as the configuration's own section and must not be filled
    // from the file.
    const auto own = nlohmann::json::parse(backend.ConfigAnswer(R"({"crosspromotion3Data":{"iconDatas":[]}})", "1.0.0"));
    EXPECT_TRUE(own["crosspromotion3Data"]["iconDatas"].empty()) << "the configuration's own section wins";
}

TEST(OutreachBackendTest, APushRegistrationIsCheckedAndLoggedWithItsTokenCut) {
    std::vector<std::string> lines;
    // The callback holds a reference to lines, which is declared first and so outlives the
    // backend.
    OutreachBackend backend(Backend, "", [&](const std::string& line) { lines.push_back(line); });
    // The accepted body. Its keys stand in the one order the backend takes, as the "keys out of
    // order" case shows.
    const std::string good =
        R"({"userId":"7","platform":"GooglePlay","pushSdk":"desktop","pushToken":"abcdef0123456789","bundleId":"b","language":"english"})";
    struct Case {
        const char* name;
        std::string contentType, version, body;
        bool accepted;
    };
    // Each refused case breaks one rule, so a failure points to that rule: the content type, the
    // API version, the order, presence or type of the keys, or the JSON itself.
    const Case cases[] = {
        {"a registration", "application/json", "1", good, true},
        {"form data", "application/x-www-form-urlencoded", "1", good, false},
        {"another API version", "application/json", "2", good, false},
        {"keys out of order", "application/json", "1",
         R"({"platform":"GooglePlay","userId":"7","pushSdk":"desktop","pushToken":"abc","bundleId":"b","language":"english"})", false},
        {"a key missing", "application/json", "1", R"({"userId":"7","platform":"GooglePlay","pushSdk":"desktop","pushToken":"abc","bundleId":"b"})", false},
        {"a number", "application/json", "1",
         R"({"userId":7,"platform":"GooglePlay","pushSdk":"desktop","pushToken":"abc","bundleId":"b","language":"english"})", false},
        {"an empty token", "application/json", "1",
         R"({"userId":"7","platform":"GooglePlay","pushSdk":"desktop","pushToken":"","bundleId":"b","language":"english"})", false},
        {"no JSON", "application/json", "1", "{", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int status = 0;
        const auto answer = nlohmann::json::parse(backend.HandlePushRegistration(c.contentType, c.version, c.body, status));
        // The body's code is 0 on success while the HTTP status is 200; on refusal both are 400.
        EXPECT_EQ(answer["code"], c.accepted ? 0 : 400);
        EXPECT_EQ(status, c.accepted ? 200 : 400);
    }
    // Only the accepted case may count and be logged; a refused registration leaves neither a
    // count nor a line.
    EXPECT_EQ(backend.PushRegistrations(), 1);
    ASSERT_EQ(lines.size(), 1u);
    // The log shows the token's first four characters and an ellipsis, so abcdef0123456789 appears
    // as abcd…
    EXPECT_THAT(lines[0], ::testing::HasSubstr("user 7, platform GooglePlay, sdk desktop, token abcd…"));
    EXPECT_THAT(lines[0], ::testing::Not(::testing::HasSubstr("abcdef0123456789")));
}

}  // namespace

namespace {

// The permission file is a tester's: a backend started without --test-mode refuses it, so the app a
// child runs never grants test mode; one started with it serves the phrase as it stands.
TEST(OutreachBackendTest, ThePermissionFileIsServedOnlyWhenTestModeIsOffered) {
    std::string phrase;
    ASSERT_TRUE(engine::AtomicFile::Read(Backend / "test_mode.txt", phrase));
    for (const bool offered : {false, true}) {
        SCOPED_TRACE(offered ? "offered" : "not offered");
        // The last argument says whether test mode is offered. Backend and server are built anew
        // on each pass, so the two settings share no state.
        OutreachBackend backend(Backend, "", {}, offered);
        engine::testing::LoopbackServer server;
        backend.Mount(server.server());
        server.Start();
        httplib::Client client("127.0.0.1", server.port());
        // The query changes nothing about the route: the path alone decides which handler answers.
        const auto answer = client.Get(std::string(OutreachBackend::TestModePath) + "?no_cache=638000000000000000");
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, offered ? 200 : 404);
        // Checks both ways at once: when offered, the body equals the file's text exactly, and
        // when not, it must differ from it.
        EXPECT_EQ(answer->body == phrase, offered) << answer->body;
        server.Stop();
    }
}

}  // namespace
