/*
 * Runs the text recognition backend behind a loopback HTTP server and uses it as an app would: it
 * trades the client's credentials for a token, then posts a percent-encoded picture with that
 * token. Post expects status 200 for refusals as well, because errors come back as JSON objects in
 * the body. One test puts a sample page through the recogniser, and the other goes through wrong
 * credentials, tokens and pictures.
 */
#include "OcrBackend.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/file/FileReader.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/text/Base64.h"

namespace {

using nlohmann::json;

const std::filesystem::path Source = QUILLORA_SOURCE_DIR;

// The backend of the repository's own client file on a real loopback server.
class OcrBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        // This local hides the member of the same name, hence this-> below. The assertion leaves
        // SetUp when loading fails, so the value is read only if there is one.
        auto client = devbackend::OcrBackend::LoadClient(Source / "content/Backend/OcrService.json", error);
        ASSERT_TRUE(client) << error;
        this->client = *client;
        backend = std::make_unique<devbackend::OcrBackend>(*client);
        backend->Mount(server.server());
        // Every 3 picture bytes become 4 Base64 characters and, percent-encoded, 12 body
        // characters. The body is thus about four times the picture, and 8 MiB leaves room for one
        // of nearly 2 MiB.
        server.server().set_payload_max_length(8 << 20);  // a page photo, three characters a Base64 one
        server.Start();
    }
    void TearDown() override { server.Stop(); }

    json Post(const std::string& pathAndQuery, const std::string& body = "") {
        httplib::Client http("127.0.0.1", server.port());
        http.set_read_timeout(std::chrono::minutes(2));  // the recogniser's time, not the answer, may vary
        auto response = body.empty() ? http.Post(pathAndQuery) : http.Post(pathAndQuery, body, "application/x-www-form-urlencoded;charset=UTF-8");
        EXPECT_TRUE(response);
        // EXPECT_TRUE records a failure but doesn't stop the function, so this check keeps the
        // lines below from reading a missing response.
        if (!response) return {};
        EXPECT_EQ(response->status, 200);
        // With exceptions turned off, a body that isn't JSON comes back as a discarded value
        // instead of throwing.
        return json::parse(response->body, nullptr, false);
    }
    std::string Token() {
        // The credentials go in the query string and the body stays empty. The lifetime in the
        // answer has to match the one in the client file.
        const json answer = Post(std::string(devbackend::OcrBackend::TokenPath) + "?grant_type=client_credentials&client_id=" +
                                 client.clientId + "&client_secret=" + client.clientSecret);
        EXPECT_EQ(answer.value("expires_in", 0), client.expiresIn);
        return answer.value("access_token", "");
    }
    // The form body the app sends: every Base64 character percent-encoded.
    static std::string Form(const std::string& bytes) {
        std::string encoded;
        // The unsigned type keeps c >> 4 within 0 to 15, a valid index into Hex. For example '+',
        // 0x2B, becomes %2b; sent bare, it would be read as a space in a form body.
        for (const unsigned char c : engine::Base64::Encode(bytes)) {
            static constexpr char Hex[] = "0123456789abcdef";
            encoded += '%';
            encoded += Hex[c >> 4];
            encoded += Hex[c & 15];
        }
        return "image=" + encoded + "&recognize_granularity=small";
    }

    engine::testing::LoopbackServer server;
    devbackend::OcrBackend::Client client;
    std::unique_ptr<devbackend::OcrBackend> backend;
};

TEST_F(OcrBackendTest, TheSamplePageComesBackAsLinesWithABoxPerCharacter) {
    std::string page;
    ASSERT_TRUE(engine::FileReader::Read(Source / "content/Samples/OcrSamplePage.png", page));
    const std::string token = Token();
    ASSERT_FALSE(token.empty());
    const json answer = Post(std::string(devbackend::OcrBackend::GeneralPath) + "?access_token=" + token, Form(page));
    ASSERT_TRUE(answer.contains("words_result")) << answer.dump();

    const std::set<std::string> printed = {"人", "大", "口", "日", "月", "山", "水", "火"};
    // A set, so a character recognised twice counts once. Six of the eight printed ones are
    // enough, which lets the recogniser miss two.
    std::set<std::string> found;
    for (const auto& line : answer["words_result"]) {
        // Every character's box is checked, even when the character isn't one of the printed ones;
        // only those count towards found.
        for (const auto& character : line["chars"]) {
            const auto& box = character["location"];
            // Inside the 1600 x 1000 page and of a printed character's size.
            EXPECT_GE(box["left"].get<int>(), 0);
            EXPECT_LE(box["left"].get<int>() + box["width"].get<int>(), 1600);
            EXPECT_GT(box["height"].get<int>(), 100) << character.dump();
            if (printed.contains(character["char"].get<std::string>())) found.insert(character["char"].get<std::string>());
        }
    }
    EXPECT_GE(found.size(), 6u) << answer.dump();
}

TEST_F(OcrBackendTest, WrongCredentialsTokensAndPicturesGetTheServicesErrorObjects) {
    // The same request as in Token, with nothing but the secret changed.
    const json refused = Post(std::string(devbackend::OcrBackend::TokenPath) + "?grant_type=client_credentials&client_id=" +
                              client.clientId + "&client_secret=wrong");
    EXPECT_EQ(refused.value("error", ""), "invalid_client");
    EXPECT_FALSE(refused.contains("access_token"));

    const json unknown = Post(std::string(devbackend::OcrBackend::GeneralPath) + "?access_token=made-up", Form("x"));
    EXPECT_EQ(unknown.value("error_code", 0), 110);
    const std::string token = Token();
    // Well-formed Base64 of bytes that are no picture, a broken percent escape, and a form without
    // the image field. The token is valid each time, so the refusal comes from the body.
    for (const std::string& body : {Form("no picture"), std::string("image=%%%"), std::string("other=1")}) {
        const json answer = Post(std::string(devbackend::OcrBackend::GeneralPath) + "?access_token=" + token, body);
        EXPECT_TRUE(answer.contains("error_code")) << body;
        EXPECT_FALSE(answer.contains("words_result")) << body;
    }
}

}  // namespace
