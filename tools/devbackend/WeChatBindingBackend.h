#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace httplib {
class Server;
}

namespace devbackend {

// WeChat's side of the account binding, on the account service's own address:
//   GET  /s/wechat/bind/status                    {"code":0,"data":<bound>} for the signed-in account
//   GET  /s/wechat/tempQRCode?bundleId=…          a binding ticket: {"code":0,"data":{"expireAt":<seconds
//                                                 it lives>,"url":<its QR picture>}}
//   GET  /wechat/qr/<picture>.png                 the ticket's QR code (a PNG that a phone reads back as
//                                                 <self>/wechat/ticket/<ticket>); 404 once it expired. The
//                                                 picture's name is not the ticket: addresses get logged.
//   GET  /wechat/ticket/<ticket>                  the ticket's state: {"code":0,"data":{"scanned","secondsLeft"}}
//   POST /s/wechat/bindByApp                      {"code":<WeChat login code>,"bundleId","platform"}
//   POST /s/wechat/unbind                         the empty body
//   POST /test/wechat/scan?ticket=…[&openId=…]    stands in for a parent scanning the code in WeChat:
//                                                 binds the ticket's account to that WeChat user
// Every call but the picture, the ticket state and the scan needs "x-api-key" (the MD5 of the path,
// for a POST followed by the body) and the account token in "Authorization". Answers: 0 success,
// 1006 an expired ticket, 1080 an unknown token, 4029 not bound, 4032 already bound, 4033 the WeChat
// user is bound to another account. Login codes, open ids and tickets are never printed.
// Handlers may run on several server threads at once.
class WeChatBindingBackend {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    static constexpr int TicketSeconds = 300;
    static constexpr const char* ScanPath = "/test/wechat/scan";

    // What the binding needs of the account service.
    struct Accounts {
        std::function<std::optional<std::string>(const std::string& token)> accountOf;
        std::function<int(const std::string& account, const std::string& identity, bool bind)> setBinding;
        std::function<bool(const std::string& account)> isBound;
    };

    explicit WeChatBindingBackend(Accounts accounts, Clock clock = &std::chrono::steady_clock::now)
        : _accounts(std::move(accounts)), _clock(std::move(clock)) {}

    // The scan stand-in is a test route: it is mounted only when `testRoutes` says the backend
    // runs for tests, so nobody else can bind an account they only saw the code of.
    void Mount(httplib::Server& server, bool testRoutes);

    // The answers, for tests. `key` is the request's "x-api-key"; `self` the service's own address.
    std::string Status(const std::string& token, const std::string& key);
    std::string TempQRCode(const std::string& token, const std::string& key, const std::string& self);
    std::string BindByApp(const std::string& token, const std::string& key, const std::string& body);
    std::string Unbind(const std::string& token, const std::string& key, const std::string& body);
    std::string Scan(const std::string& ticket, const std::string& openId);
    std::string TicketState(const std::string& ticket);
    // The PNG of a live ticket's QR code by its picture's name; empty for an unknown or expired one.
    std::vector<unsigned char> Picture(const std::string& picture, const std::string& self);

    static std::string TicketText(const std::string& self, const std::string& ticket) { return self + "/wechat/ticket/" + ticket; }

private:
    struct Ticket {
        std::string account;
        std::chrono::steady_clock::time_point expires;
        bool scanned = false;
        std::string picture;
    };
    // The account of the token, or the refusal to answer.
    std::optional<std::string> Signed(const std::string& token, const std::string& key, const std::string& expectedKey,
                                      std::string& refusal);
    // The ticket when it is known and alive; expired ones are dropped.
    Ticket* LiveTicket(const std::string& ticket);

    Accounts _accounts;
    Clock _clock;
    std::mutex _mutex;
    std::map<std::string, Ticket> _tickets;
    std::map<std::string, std::string> _pictures;  // picture name -> ticket
};

}  // namespace devbackend
