/*
 * Sends requests to the game data backend over a loopback HTTP server and checks that overly
 * nested JSON gets an error answer instead of bringing the process down. The fixture mounts the
 * backend over a temporary store, and Send builds, signs and posts one request and parses the
 * reply. The test brings the nesting in by three routes, a stored file, uploaded records and the
 * request body itself, and ends with a normal upload and download as proof that the backend still
 * works.
 */
#include "GameDataBackend.h"

#include "AccountRequest.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/testing/LoopbackServer.h"
#include "engine/text/Json.h"

namespace {

using ::testing::HasSubstr;
using nlohmann::json;

constexpr const char* Token = "token-1";

// The backend on a real loopback server, over a store in a fresh folder.
class GameDataBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillora-devbackend-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        store = pattern;
        // Built here and not as a plain member because the store path exists only now. The account
        // owns children 1001 and 1002, the two the test asks for. Mounting comes before Start so
        // that the routes are there for the first request.
        backend.emplace(devbackend::TestAccount{"account", Token, {1001, 1002}}, store);
        backend->Mount(server.server());
        server.Start();
    }
    void TearDown() override {
        // The server stops first, so no request is still being handled while the store is deleted.
        server.Stop();
        std::filesystem::remove_all(store);
    }

    // The answer to an upload (records given) or a download of one child's records.
    engine::JsonDocument Send(int64_t child, const std::string* records = nullptr, const std::string* body = nullptr) {
        // The records travel as text inside text: data is a string holding the records' JSON, and
        // gameData is dumped to a string again in the body. Deep records therefore leave the outer
        // body shallow.
        const json gameData = {{"type", 5}, {"data", records ? *records : "[]"}};
        const std::string text =
            body ? *body : json{{"accountID", "account"}, {"childID", child}, {"bundleId", "b"}, {"gameData", gameData.dump()}}.dump();
        httplib::Client client("127.0.0.1", server.port());
        const std::string path = records ? "/s/tbf/post" : "/s/tbf/get";
        // The key is computed over the full URL followed by the body, so the text posted has to be
        // exactly the text hashed.
        const std::string key = devbackend::AccountRequest::Md5Hex(server.Url(path) + text);
        const auto answer = client.Post(path, {{"Authorization", Token}, {"x-api-key", key}}, text, "application/json");
        if (!answer) {
            ADD_FAILURE() << "no answer: the backend stopped serving";
            return {};
        }
        engine::JsonDocument document;
        std::string error;
        EXPECT_TRUE(engine::Json::TryParseDocument(answer->body, document, &error)) << error;
        return document;
    }

    // Nested(3, "1") gives [[[1]]].
    static std::string Nested(int depth, const std::string& inside = "") {
        return std::string(static_cast<size_t>(depth), '[') + inside + std::string(static_cast<size_t>(depth), ']');
    }

    std::filesystem::path store;
    std::optional<devbackend::GameDataBackend> backend;  // outlives the server that calls it
    engine::testing::LoopbackServer server;
};

// JSON nested past the engine's limit, wherever it comes from, is answered with an error, and the
// backend goes on serving.
TEST_F(GameDataBackendTest, RefusesDeeplyNestedJsonAndKeepsServing) {
    const std::string deep = Nested(100000);
    const auto file = store / "account" / "1001" / "characters.json";
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // request reads it.
    std::ofstream(file) << deep;
    engine::JsonDocument answer = Send(1001);
    EXPECT_EQ(answer["code"], 500);
    EXPECT_THAT(answer["message"].get<std::string>(), HasSubstr("the stored records are broken"));
    EXPECT_THAT(answer["message"].get<std::string>(), HasSubstr("nest"));

    const std::string deepRecord = "[{\"characterID\":1,\"strokes\":" + Nested(100000, "1") + "}]";
    answer = Send(1002, &deepRecord);
    EXPECT_EQ(answer["code"], 500);
    EXPECT_THAT(answer["message"].get<std::string>(), HasSubstr("nest"));
    // A body given whole replaces the one Send builds; with no records, the request goes to the
    // download path.
    const std::string deepBody = R"({"accountID":"account","childID":1002,"x":)" + deep + "}";
    answer = Send(1002, nullptr, &deepBody);
    EXPECT_EQ(answer["code"], 500);
    EXPECT_THAT(answer["message"].get<std::string>(), HasSubstr("nest"));

    const std::string records = R"([{"characterID":7}])";
    // Child 1002 is used because 1001's file still holds the broken records.
    EXPECT_EQ(Send(1002, &records)["code"], 0);
    answer = Send(1002);
    EXPECT_EQ(answer["code"], 0);
    EXPECT_EQ(answer["data"]["gameData"], json({{"data", records}}).dump());
}

}  // namespace
