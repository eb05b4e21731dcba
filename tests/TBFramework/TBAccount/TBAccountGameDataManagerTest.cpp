/*
 * Sends game data uploads and downloads through TBAccountGameDataManager to the development
 * backend, which runs on a loopback server with the account loaded from TestAccount.json. The
 * fixture mounts the backend, starts the server and publishes its address as the China endpoint
 * before a transfer is made. Transfer turns the callback interface into a plain call by stepping
 * the engine until the answer arrives. The tests cover the round trip for one child, the refusals
 * made before and after sending, and the address chosen for a login type.
 */
#include "TBFramework/TBAccount/TBAccountGameDataManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "GameDataBackend.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseUIS.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LoopbackServer.h"

namespace TB::Account {
namespace {

using Types = TBAccountData::LoginTypes;

// The development backend's game-data routes on loopback, as the China endpoint, for its test account.
class TBAccountGameDataManagerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::string error;
        auto loaded = devbackend::TestAccount::Load(
            std::filesystem::path(QUILLORA_SOURCE_DIR) / "content" / "Backend" / "TestAccount.json", error);
        ASSERT_TRUE(loaded) << error;
        account = *loaded;
        backend = std::make_unique<devbackend::GameDataBackend>(account, dataPath() / "store");
        backend->Mount(server.server());
        server.Start();
        // Only "China" gets an address. The tests transfer with the PhoneNumber login type, which
        // is resolved to this endpoint.
        coreData.gameInformationData.regionsEndpoints = {{"China", server.Url("/")}};
        // The source hands out a pointer to a member of the fixture, so tests may change coreData
        // in place and the next reader sees the change.
        Base::TBBaseUIS::SetCoreDataSource([this] { return &coreData; });
    }
    void TearDown() override {
        EngineTest::TearDown();
        server.Stop();
    }
    // Sends one transfer and waits for its answer.
    std::pair<bool, std::string> Transfer(bool upload, int64_t child, const std::string& token, const std::string& data) {
        // Left empty until the callback runs, which keeps "no answer yet" apart from an answer of
        // false.
        std::optional<std::pair<bool, std::string>> got;
        auto done = [&](bool ok, std::string text) { got = {ok, std::move(text)}; };
        if (upload) TBAccountGameDataManager::UploadGameData(Types::PhoneNumber, account.userId, child, token, data, done);
        else TBAccountGameDataManager::DownloadGameData(Types::PhoneNumber, account.userId, child, token, data, done);
        // The engine has to be stepped for the answer to arrive. If none comes in time, this
        // records a failure and the caller gets {false, "no answer"}.
        EXPECT_TRUE(StepUntilRealTime([&] { return got.has_value(); }, 5.0, 0.001f));
        return got.value_or(std::pair<bool, std::string>{false, "no answer"});
    }

    devbackend::TestAccount account;
    engine::testing::LoopbackServer server;
    std::unique_ptr<devbackend::GameDataBackend> backend;
    Base::TBBaseRuntimeCoreData coreData;
};

// The value of data is itself JSON carried as a string, so its quotes stay escaped within the
// outer object.
constexpr const char* Upload = R"({"type":5,"data":"[{\"characterID\":7,\"stars\":3}]"})";
constexpr const char* Query = R"({"type":5})";

TEST_F(TBAccountGameDataManagerTest, AChildsUploadComesBackOnDownload) {
    const int64_t child = account.children.front();
    // The backend's text is streamed into the expectations, so a refusal shows its reason in the
    // test output.
    const auto up = Transfer(true, child, account.token, Upload);
    EXPECT_TRUE(up.first) << up.second;
    const auto down = Transfer(false, child, account.token, Query);
    EXPECT_TRUE(down.first) << down.second;
    EXPECT_NE(down.second.find("characterID"), std::string::npos) << down.second;
    // The other child has nothing.
    const auto other = Transfer(false, account.children.back(), account.token, Query);
    EXPECT_TRUE(other.first);
    EXPECT_EQ(other.second.find("characterID"), std::string::npos) << other.second;
    // The token went out with three requests, and none of them may leave it in the log.
    EXPECT_FALSE(log().Contains(account.token));
}

TEST_F(TBAccountGameDataManagerTest, RefusedTransfersAnswerFalse) {
    struct Case {
        std::string name;
        int64_t child;
        std::string token;
        bool refusedBeforeSending;
    };
    // The last column tells who refuses. Tokens that are empty or only white space, including the
    // ideographic space U+3000, and a negative child id are stopped before a request is made. A
    // wrong token and a foreign child id look well formed, so only the backend can turn them down.
    const std::vector<Case> cases = {
        {"no token", account.children.front(), "", true},
        {"a token of blanks", account.children.front(), "   ", true},
        {"a token of a tab and a line end", account.children.front(), "\t\r\n", true},
        {"a token of an ideographic space", account.children.front(), "\u3000", true},
        {"negative child", -1, account.token, true},
        {"wrong token: refused by the backend", account.children.front(), "not-the-token", false},
        {"another account's child", 999, account.token, false},
    };
    for (const auto& c : cases) {
        for (const bool upload : {true, false}) {
            SCOPED_TRACE(c.name + (upload ? ", upload" : ", download"));
            // Contains looks through everything logged so far, so without this a refusal from an
            // earlier case would count for the present one.
            log().Clear();
            EXPECT_FALSE(Transfer(upload, c.child, c.token, upload ? Upload : Query).first);
            const std::string refusal = std::string("won't try to ") + (upload ? "upload" : "download") + " GameData";
            EXPECT_EQ(log().Contains(engine::LogType::Error, refusal), c.refusedBeforeSending);
            EXPECT_EQ(log().Contains("Game data request: "), !c.refusedBeforeSending) << "sent only when not refused";
        }
    }
}

TEST_F(TBAccountGameDataManagerTest, NoLoginTypeHasNoAddress) {
    EXPECT_EQ(TBAccountGameDataManager::GetEndpointApiBaseOnAccountType(Types::None, "/s/tbf/post"), "");
    // The endpoint was configured as Url("/") and the path starts with a slash too, yet the result
    // has to equal Url of the path alone.
    EXPECT_EQ(TBAccountGameDataManager::GetEndpointApiBaseOnAccountType(Types::PhoneNumber, "/s/tbf/post"),
              server.Url("/s/tbf/post"));
}

}  // namespace
}  // namespace TB::Account
