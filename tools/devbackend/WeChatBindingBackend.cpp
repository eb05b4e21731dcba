/*
 * Binds accounts to WeChat users, either directly by a login code or through a short-lived ticket
 * shown as a QR code. Signed guards the account calls by key and token; TempQRCode then stores a
 * ticket and a separate picture name, Picture draws the code, and Scan binds the account the
 * ticket remembers. The bindings themselves belong to the account service behind the callbacks,
 * while the two maps here hold tickets and picture names under one mutex. Outcomes travel as a
 * code inside the JSON body.
 */
#include "WeChatBindingBackend.h"

#include <httplib.h>
#include <openssl/rand.h>

#include <nlohmann/json.hpp>

#include "AccountRequest.h"
#include "sdk/qrcode/QRCodeGenerator.h"

namespace devbackend {
namespace {

using nlohmann::json;

// These codes go into the JSON body, not the HTTP status. Codes from setBinding are passed on
// unchanged, so its success has to be 0 as well.
constexpr int Success = 0;
constexpr int ServerError = 500;
constexpr int Expired = 1006;
constexpr int TokenInvalid = 1080;
constexpr int KeyRefused = 401;
constexpr int PicturePixels = 480;

// Each of these paths is both the route and the start of the text the request key is computed
// from, so changing one also changes the key a client must send.
constexpr const char* StatusPath = "/s/wechat/bind/status";
constexpr const char* TempQRCodePath = "/s/wechat/tempQRCode";
constexpr const char* BindPath = "/s/wechat/bindByApp";
constexpr const char* UnbindPath = "/s/wechat/unbind";

std::string Answer(int code, const std::string& message, json data = json::object()) {
    return json({{"code", code}, {"message", message}, {"data", std::move(data)}}).dump();
}

// Each byte gives two digits, so the 16 bytes used for tickets and picture names become 32
// characters, within IsTicket's limit of 64. A failing generator throws instead of handing out a
// predictable name.
std::string RandomHex(size_t bytes) {
    std::vector<unsigned char> random(bytes);
    if (RAND_bytes(random.data(), static_cast<int>(random.size())) != 1) throw std::runtime_error("no random bytes");
    return AccountRequest::Hex(random.data(), random.size());
}

// A ticket is hex only, so it can stand in a path and a file name.
bool IsTicket(const std::string& text) {
    return !text.empty() && text.size() <= 64 &&
           text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

}  // namespace

// Fills `refusal` exactly when it returns no account, so callers can answer with it directly. The
// key is checked first: a request with both a wrong key and a bad token gets the key's refusal,
// and the token is not looked up.
std::optional<std::string> WeChatBindingBackend::Signed(const std::string& token, const std::string& key,
                                                        const std::string& expectedKey, std::string& refusal) {
    if (key != AccountRequest::Md5Hex(expectedKey)) {
        refusal = Answer(KeyRefused, "x-api-key is not the request's key");
        return std::nullopt;
    }
    auto account = token.empty() || !_accounts.accountOf ? std::nullopt : _accounts.accountOf(token);
    if (!account) refusal = Answer(TokenInvalid, "token invalid", false);
    return account;
}

// The caller must hold `_mutex` and may use the pointer only while holding it, since another call
// can erase the ticket. A ticket is dead from the very moment it expires: at 300 seconds, not
// after.
WeChatBindingBackend::Ticket* WeChatBindingBackend::LiveTicket(const std::string& ticket) {
    const auto found = _tickets.find(ticket);
    if (found == _tickets.end()) return nullptr;
    if (_clock() >= found->second.expires) {
        // The picture entry goes first, because its name is stored in the ticket erased next.
        _pictures.erase(found->second.picture);
        _tickets.erase(found);
        return nullptr;
    }
    return &found->second;
}

std::string WeChatBindingBackend::Status(const std::string& token, const std::string& key) {
    std::string refusal;
    const auto account = Signed(token, key, StatusPath, refusal);
    if (!account) return refusal;
    // Without an isBound callback the account counts as not bound.
    return Answer(Success, "success", _accounts.isBound && _accounts.isBound(*account));
}

std::string WeChatBindingBackend::TempQRCode(const std::string& token, const std::string& key, const std::string& self) {
    std::string refusal;
    const auto account = Signed(token, key, TempQRCodePath, refusal);
    if (!account) return refusal;
    const std::string ticket = RandomHex(16);
    const std::string picture = RandomHex(16);
    {
        // Both entries are made under one lock, so a picture name is never visible without its
        // ticket. The answer carries only the picture's address; the ticket itself is read from
        // the QR code.
        const std::lock_guard lock(_mutex);
        _tickets[ticket] = Ticket{*account, _clock() + std::chrono::seconds(TicketSeconds), false, picture};
        _pictures[picture] = ticket;
    }
    return Answer(Success, "success", {{"expireAt", TicketSeconds}, {"url", self + "/wechat/qr/" + picture + ".png"}});
}

std::string WeChatBindingBackend::BindByApp(const std::string& token, const std::string& key, const std::string& body) {
    std::string refusal;
    // The key covers the body exactly as received, so it is checked before parsing; a change of
    // spacing alone gives another key.
    const auto account = Signed(token, key, BindPath + body, refusal);
    if (!account) return refusal;
    const auto request = json::parse(body, nullptr, false);
    if (!request.is_object() || !request.contains("code") || !request["code"].is_string() || request["code"].get<std::string>().empty())
        return Answer(ServerError, "the body needs the text field 'code'");
    // The stand-in WeChat gives each user one login code, so the code names the WeChat user.
    const int code = _accounts.setBinding(*account, "code:" + request["code"].get<std::string>(), true);
    return Answer(code, code == Success ? "success" : "not bound");
}

std::string WeChatBindingBackend::Unbind(const std::string& token, const std::string& key, const std::string& body) {
    std::string refusal;
    const auto account = Signed(token, key, UnbindPath + body, refusal);
    if (!account) return refusal;
    // The body matters only for the key above and is not parsed. The identity is left empty
    // because the account alone says what to unbind.
    const int code = _accounts.setBinding(*account, "", false);
    return Answer(code, code == Success ? "success" : "not unbound");
}

// Binds the account that asked for the ticket; the scanner needs no token. The ticket is not used
// up and can be scanned again until it expires.
std::string WeChatBindingBackend::Scan(const std::string& ticket, const std::string& openId) {
    std::string account;
    {
        const std::lock_guard lock(_mutex);
        Ticket* live = LiveTicket(ticket);
        if (!live) return Answer(Expired, "the ticket is unknown or has expired");
        live->scanned = true;
        // Copied, because `live` must not be used once the lock is released. The callback then
        // runs without the lock, so a slow account service doesn't block other ticket calls.
        account = live->account;
    }
    // The prefixes keep the kinds of identity apart: the open id "abc" becomes "openId:abc" and
    // cannot equal the login code "code:abc". Without an open id, each ticket stands for its own
    // user, the same one on every scan.
    const std::string user = openId.empty() ? "scan:" + ticket : "openId:" + openId;
    const int code = _accounts.setBinding(account, user, true);
    return Answer(code, code == Success ? "bound" : "not bound");
}

std::string WeChatBindingBackend::TicketState(const std::string& ticket) {
    const std::lock_guard lock(_mutex);
    const Ticket* live = LiveTicket(ticket);
    if (!live) return Answer(Expired, "the ticket is unknown or has expired");
    // Whole seconds, rounded down: 12.9 seconds left reads as 12, and a live ticket shows 0 during
    // its last second.
    const auto left = std::chrono::duration_cast<std::chrono::seconds>(live->expires - _clock()).count();
    return Answer(Success, "success", {{"scanned", live->scanned}, {"secondsLeft", left}});
}

std::vector<unsigned char> WeChatBindingBackend::Picture(const std::string& picture, const std::string& self) {
    // One picture at a time: the textures are not made for several threads.
    const std::lock_guard lock(_mutex);
    const auto named = _pictures.find(picture);
    if (named == _pictures.end()) return {};
    // A copy, since LiveTicket may erase this very entry of `_pictures`, and a reference would
    // then dangle.
    const std::string ticket = named->second;
    if (!LiveTicket(ticket)) return {};
    const auto texture = sdk::qrcode::QRCodeGenerator().CreateQRCode(TicketText(self, ticket), PicturePixels);
    // An empty result covers unknown, expired and undrawable pictures alike; the handler answers
    // each with 404.
    return texture ? texture->EncodeToPNG() : std::vector<unsigned char>{};
}

// The handlers keep `this`, so the backend must outlive the server's last request. The helper
// lambdas are captured by copy because they are locals of Mount, gone before the first request.
void WeChatBindingBackend::Mount(httplib::Server& server, bool testRoutes) {
    const auto self = [](const httplib::Request& request) { return "http://" + request.get_header_value("Host"); };
    const auto reply = [](httplib::Response& response, const std::string& text) {
        response.set_content(text, "application/json; charset=utf-8");
    };
    server.Get(StatusPath, [this, reply](const httplib::Request& request, httplib::Response& response) {
        reply(response, Status(request.get_header_value("Authorization"), request.get_header_value("x-api-key")));
    });
    server.Get(TempQRCodePath, [this, self, reply](const httplib::Request& request, httplib::Response& response) {
        reply(response, TempQRCode(request.get_header_value("Authorization"), request.get_header_value("x-api-key"), self(request)));
    });
    server.Post(BindPath, [this, reply](const httplib::Request& request, httplib::Response& response) {
        reply(response, BindByApp(request.get_header_value("Authorization"), request.get_header_value("x-api-key"), request.body));
    });
    server.Post(UnbindPath, [this, reply](const httplib::Request& request, httplib::Response& response) {
        reply(response, Unbind(request.get_header_value("Authorization"), request.get_header_value("x-api-key"), request.body));
    });
    server.Get(R"(/wechat/qr/([0-9a-f]+)\.png)", [this, self](const httplib::Request& request, httplib::Response& response) {
        const auto png = Picture(request.matches[1].str(), self(request));
        if (png.empty()) {
            response.status = 404;
            return;
        }
        response.set_content(std::string(png.begin(), png.end()), "image/png");
    });
    server.Get(R"(/wechat/ticket/([0-9a-f]+))", [this, reply](const httplib::Request& request, httplib::Response& response) {
        reply(response, TicketState(request.matches[1].str()));
    });
    if (!testRoutes) return;
    server.Post(ScanPath, [this, reply](const httplib::Request& request, httplib::Response& response) {
        const std::string ticket = request.get_param_value("ticket");
        // The picture and ticket routes limit names to hex digits by their patterns; this one
        // takes the ticket from the query and has to check it itself. A missing parameter reads as
        // empty and is refused too.
        if (!IsTicket(ticket)) {
            response.status = 400;
            reply(response, Answer(ServerError, "the query needs the ticket"));
            return;
        }
        reply(response, Scan(ticket, request.get_param_value("openId")));
    });
}

}  // namespace devbackend
