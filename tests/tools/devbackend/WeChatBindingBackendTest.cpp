/*
 * Tests the WeChat binding backend by calling its methods directly, without an HTTP server. The
 * binding reaches accounts only through three functions, which the fixture connects to a real
 * account store in a temporary folder, and it reads the time from a clock the test moves. A ticket
 * travels the way it does for a user: it is issued for an account, drawn as a QR picture, read
 * back from the picture, and then scanned. Requests carry a key computed from their path and body,
 * so the helpers build it the same way.
 */
#include "WeChatBindingBackend.h"

#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "AccountBackend.h"
#include "AccountRequest.h"
#include "engine/graphics/Texture2D.h"
#include "engine/io/AtomicFile.h"
#include "sdk/qrcode/QRCodeDecoder.h"

namespace {

using devbackend::AccountBackend;
using devbackend::AccountRequest;
using devbackend::WeChatBindingBackend;
using nlohmann::json;

// The server address handed to the backend for building picture addresses and ticket texts. No
// request is sent to it.
constexpr const char* Self = "http://127.0.0.1:9";

// The binding over a real account store with two accounts, on a clock the test moves.
class WeChatBindingBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillora-wechat-XXXXXX").string();
        // mkdtemp overwrites the XXXXXX in place with the name it made, so the folder can be taken
        // from pattern only afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        store = pattern;
        // The store is written before it is opened, as Open reads the accounts from it. Each
        // account's token is tok- and its id, such as tok-acc-1.
        json document = {{"accounts", json::array()}};
        for (const char* id : {"acc-1", "acc-2"})
            document["accounts"].push_back({{"id", id}, {"phoneNumber", ""}, {"email", ""}, {"password", ""},
                                            {"tokens", {std::string("tok-") + id}}, {"kids", json::array()},
                                            {"boundPlatforms", json::array()}});
        ASSERT_TRUE(engine::AtomicFile::Write(store / AccountBackend::StoreFile, document.dump()));
        std::string error;
        accounts = AccountBackend::Open(store, nullptr, [](const std::string&) {}, error);
        ASSERT_TRUE(accounts) << error;
        // Built here and not as a plain member because the functions below need the account store
        // to be open.
        binding.emplace(
            WeChatBindingBackend::Accounts{
                [this](const std::string& token) -> std::optional<std::string> {
                    // No owner becomes nullopt, which is how the binding learns that a token is
                    // unknown.
                    const auto owner = accounts->FindByToken(token);
                    return owner ? std::optional(owner->userId) : std::nullopt;
                },
                [this](const std::string& account, const std::string& identity, bool bind) {
                    return accounts->SetOutsideBinding(account, "wechat", identity, bind);
                },
                [this](const std::string& account) { return accounts->HasBinding(account, "wechat"); }},
            [this] { return now; });
    }
    void TearDown() override { std::filesystem::remove_all(store); }

    // The request key is the MD5 of the path, with the body appended for calls that send one.
    static std::string Key(const std::string& text) { return AccountRequest::Md5Hex(text); }
    // The path in the key has to be the one that belongs to the called method, or the answer is
    // 401.
    json Status(const std::string& token) { return json::parse(binding->Status(token, Key("/s/wechat/bind/status"))); }
    // A fresh ticket of the account: its picture's name (from the address) and what a phone reads in it.
    struct Issued {
        std::string picture;
        std::string text;
        std::string ticket;
    };
    // Asks for a ticket, loads its picture and decodes the QR code in it. If the picture is
    // missing, unreadable or does not hold exactly one code, text and ticket stay empty, so
    // callers should check ticket first.
    Issued Ticket(const std::string& token, json* answer = nullptr) {
        const auto reply = json::parse(binding->TempQRCode(token, Key("/s/wechat/tempQRCode"), Self));
        if (answer) *answer = reply;
        const std::string url = reply["data"]["url"];
        const auto slash = url.find_last_of('/');
        // Takes the name between the last slash and the 4 characters of the file ending: in
        // x/abc.png the slash is at 1 and the size is 9, so 9 - 1 - 1 - 4 = 3 characters, abc.
        Issued issued{url.substr(slash + 1, url.size() - slash - 1 - 4)};
        const auto png = binding->Picture(issued.picture, Self);
        engine::Texture2D picture(2, 2);
        if (png.empty() || !picture.LoadImage(png)) return issued;
        const auto texts = sdk::qrcode::QRCodeDecoder::DetectAndDecode(sdk::qrcode::GrayImage::FromTexture(picture));
        if (texts.size() != 1) return issued;
        issued.text = texts[0];
        // The ticket is what follows the last slash of the decoded text.
        issued.ticket = texts[0].substr(texts[0].find_last_of('/') + 1);
        return issued;
    }

    std::filesystem::path store;
    // Declared before binding, so the store outlives the functions that point to it.
    std::unique_ptr<AccountBackend> accounts;
    std::optional<WeChatBindingBackend> binding;
    // Moves only when a test adds to it, so a ticket can expire without any waiting.
    std::chrono::steady_clock::time_point now{};
};

TEST_F(WeChatBindingBackendTest, AScannedTicketBindsItsAccountAndItsPictureIsAQRCodeOfTheTicket) {
    EXPECT_EQ(Status("tok-acc-1")["data"], false);
    json answer;
    const auto issued = Ticket("tok-acc-1", &answer);
    const std::string& ticket = issued.ticket;
    EXPECT_EQ(answer["code"], 0);
    EXPECT_EQ(answer["data"]["expireAt"], WeChatBindingBackend::TicketSeconds) << "the seconds the ticket lives";
    ASSERT_FALSE(ticket.empty()) << "the picture is a QR code";
    // The text must match in full, because the helper takes the ticket from its tail alone.
    EXPECT_EQ(issued.text, WeChatBindingBackend::TicketText(Self, ticket));
    EXPECT_NE(issued.picture, ticket) << "the picture's address does not give the ticket away";

    EXPECT_EQ(json::parse(binding->Scan(ticket, "parent-1"))["code"], 0);
    EXPECT_EQ(Status("tok-acc-1")["data"], true);
    EXPECT_EQ(json::parse(binding->TicketState(ticket))["data"]["scanned"], true);
    EXPECT_EQ(Status("tok-acc-2")["data"], false) << "only the ticket's account";
    EXPECT_TRUE(accounts->HasBinding("acc-1", "wechat")) << "kept in the account store";
}

TEST_F(WeChatBindingBackendTest, AnExpiredTicketHasNoPictureAndCannotBeScanned) {
    const auto issued = Ticket("tok-acc-1");
    const std::string& ticket = issued.ticket;
    // Stops one second short of the ticket's life to fix the border: here it still has 1 second,
    // and at exactly TicketSeconds it has expired.
    now += std::chrono::seconds(WeChatBindingBackend::TicketSeconds - 1);
    EXPECT_EQ(json::parse(binding->TicketState(ticket))["data"]["secondsLeft"], 1);
    now += std::chrono::seconds(1);
    EXPECT_TRUE(binding->Picture(issued.picture, Self).empty());
    EXPECT_EQ(json::parse(binding->Scan(ticket, "parent-1"))["code"], 1006);
    EXPECT_EQ(Status("tok-acc-1")["data"], false);
}

TEST_F(WeChatBindingBackendTest, TheAnswerCodesOfBindingAndUnbinding) {
    // The body goes into the key as well as into the call; a key over the path alone is refused
    // further down.
    const auto bind = [this](const std::string& token, const std::string& body) {
        return json::parse(binding->BindByApp(token, Key("/s/wechat/bindByApp" + body), body))["code"].get<int>();
    };
    const auto unbind = [this](const std::string& token) {
        return json::parse(binding->Unbind(token, Key("/s/wechat/unbind"), ""))["code"].get<int>();
    };
    // The calls below build on each other's state, so their order matters: each code is the answer
    // to what the calls before it left bound.
    const std::string parentA = R"({"code":"wx-a","bundleId":"b","platform":"Android"})";
    EXPECT_EQ(unbind("tok-acc-1"), 4029) << "nothing to unbind";
    EXPECT_EQ(bind("tok-acc-1", parentA), 0);
    EXPECT_EQ(bind("tok-acc-1", parentA), 4032) << "this account has WeChat already";
    // Both accounts send the code wx-a, which stands for one WeChat user, and that user is already
    // bound to acc-1.
    EXPECT_EQ(bind("tok-acc-2", parentA), 4033) << "that WeChat user is another account's";
    // The refused bind left acc-2 free, so it can still take a different WeChat user by a scan.
    EXPECT_EQ(json::parse(binding->Scan(Ticket("tok-acc-2").ticket, "parent-x"))["code"], 0);
    EXPECT_EQ(unbind("tok-acc-1"), 0);
    EXPECT_EQ(Status("tok-acc-1")["data"], false);
    EXPECT_EQ(bind("tok-acc-9", parentA), 1080) << "an unknown token";
    // acc-1 is unbound by now and the body was accepted earlier, so the key is the only thing
    // wrong with this call.
    EXPECT_EQ(json::parse(binding->BindByApp("tok-acc-1", Key("/s/wechat/bindByApp"), parentA))["code"], 401)
        << "the key covers the body";
    // A key made for another path is refused even with a good token.
    EXPECT_EQ(json::parse(binding->Status("tok-acc-1", Key("/other")))["code"], 401);
}

}  // namespace
