/*
 * Drives the WeChat user backend through the HTTP calls an app makes: asking about a user,
 * subscribing, and fetching the campaign with its popup picture. The fixture mounts the backend on
 * a loopback server before each test. The first test depends on the order of its requests, since
 * the subscription in the middle is what changes the answer to the same question.
 */
#include "WeChatBackend.h"

#include <gtest/gtest.h>

#include <httplib.h>

#include <nlohmann/json.hpp>

#include "engine/testing/LoopbackServer.h"

namespace {

// The WeChat user backend over HTTP, on the repository's content.
class WeChatBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        backend.Mount(server.server());
        server.Start();
    }
    devbackend::WeChatBackend backend{std::string(QUILLORA_SOURCE_DIR) + "/content/Backend"};
    engine::testing::LoopbackServer server;
};

TEST_F(WeChatBackendTest, AnOpenIdFollowsOnceItHasSubscribed) {
    httplib::Client client("127.0.0.1", server.port());
    // An id the backend has not met is answered as not following, and is no error.
    auto before = client.Get("/wechat/user?openId=o-42&bundleId=com.tobrik.quillora");
    ASSERT_TRUE(before);
    EXPECT_EQ(nlohmann::json::parse(before->body)["isFollowing"], false);

    const nlohmann::json subscription = {{"bundleId", "com.tobrik.quillora"}, {"openId", "o-42"}, {"templateId", "t"},
                                         {"url", "u"},                        {"platform", "GooglePlay"}};
    auto subscribed = client.Post("/wechat/subscribe/oneTimeMessage", subscription.dump(), "application/json");
    ASSERT_TRUE(subscribed);
    EXPECT_EQ(nlohmann::json::parse(subscribed->body), nlohmann::json({{"data", true}, {"code", 0}, {"message", "ok"}}));

    const auto after = nlohmann::json::parse(client.Get("/wechat/user?openId=o-42&bundleId=com.tobrik.quillora")->body);
    EXPECT_EQ(after["openID"], "o-42");
    EXPECT_EQ(after["isFollowing"], true);
    // 10 characters of date, the T, 8 of time and the Z make 20.
    EXPECT_EQ(after["initialFollowDate"].get<std::string>().size(), 20u) << "yyyy-MM-ddTHH:mm:ssZ";
    // A different id stays unfollowed, and the query works without a bundleId.
    EXPECT_EQ(nlohmann::json::parse(client.Get("/wechat/user?openId=o-7")->body)["isFollowing"], false);

    // The openId is required by both calls: an empty one in the body and one left out of the query
    // each give 400.
    EXPECT_EQ(client.Post("/wechat/subscribe/oneTimeMessage", R"({"openId":""})", "application/json")->status, 400);
    EXPECT_EQ(client.Get("/wechat/user")->status, 400);
}

TEST_F(WeChatBackendTest, TheCampaignIsTheConfigurationWithTheFollowPopupAndThePictureIsServed) {
    httplib::Client client("127.0.0.1", server.port());
    auto config = client.Get("/wechat/campaign/?bundle-identifier=com.tobrik.quillora");
    ASSERT_TRUE(config);
    const auto answer = nlohmann::json::parse(config->body);
    EXPECT_EQ(answer["code"], 0);
    // The answer is const, and the const operator[] of nlohmann::json cannot add a missing key, so
    // wechatData has to be there.
    const auto& weChat = answer["wechatData"];
    EXPECT_EQ(weChat["maxShowPopupTimes"], 1);
    EXPECT_EQ(weChat["popupImageURL"], "http://127.0.0.1:" + std::to_string(server.port()) + "/wechat/popup.png");
    EXPECT_FALSE(weChat["miniProgramConfigs"].empty()) << "the ordinary configuration's entries stay";
    // The server's port is known only once it runs, so the popup's address is made for each server
    // and no {{self}} mark may be left in the body.
    EXPECT_EQ(config->body.find("{{self}}"), std::string::npos);

    auto picture = client.Get("/wechat/popup.png");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->get_header_value("Content-Type"), "image/png");
    // A PNG file starts with the byte 0x89 and then the letters PNG, hence the check from the
    // second byte.
    EXPECT_EQ(picture->body.substr(1, 3), "PNG");
}

}  // namespace
