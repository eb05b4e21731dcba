/*
 * Serves account calls over HTTP from one JSON document held in memory and written back whole to
 * the store after a change. Open loads and checks that document, then Mount ties the routes to it.
 * A POST body goes through Handle, which holds _mutex for the whole call and either runs a sign-in
 * step or turns the Authorization header into an account index for Signed. Methods reached from
 * Handle take no lock themselves, while the token and binding lookups and the query handlers lock
 * on their own. Pending codes and send counts sit outside the document, so a restart forgets them.
 */
#include "AccountBackend.h"

#include <cctype>

#include <httplib.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <cstdio>

#include "AccountRequest.h"
#include "engine/io/AtomicFile.h"
#include "engine/text/Json.h"

namespace devbackend {
namespace {

using nlohmann::ordered_json;

// The service's answer codes the app tells apart.
constexpr int Success = 0;
// These numbers travel in the JSON body's "code". Mount sends them with HTTP status 200, so 404
// and 500 here are not HTTP statuses.
constexpr int NotFound = 404;
constexpr int ServerError = 500;
constexpr int SmsCodeLimitReached = 1005;
constexpr int ValidationCodeExpired = 1006;
constexpr int PasswordIncorrect = 1010;
constexpr int ValidationCodeIncorrect = 1012;
constexpr int AccountAlreadyExists = 1014;
constexpr int PasswordRequirementsNotMet = 1017;
constexpr int AccountDoesNotExist = 1041;
constexpr int InvalidEmailOrMobileFormat = 1045;
constexpr int TokenInvalid = 1080;
// Takes the place of Success when a phone sign-in had to create the account. The answer still
// carries the full profile and a token.
constexpr int MobileRegisterSuccess = 3000;
// Not a final refusal: Bind has just sent a code and expects the same call again with
// "validationCode" filled in.
constexpr int NeedVerificationCode = 3001;
constexpr int ThirdPartyAccountNotBound = 4029;
constexpr int AccountAlreadyBound = 4032;
constexpr int ThirdPartyAccountAlreadyBound = 4033;
constexpr int KidProfileLimitReached = 4044;

// Written into each new hash, and PasswordMatches reads the count back from the stored text.
// Changing it therefore affects new passwords only, and the ones already stored still verify.
constexpr int PasswordIterations = 10000;
// The lowest id NextKidId hands out. It must stay above 0, because UpsertKid reads id 0 as a
// request for a new profile.
constexpr int FirstKidId = 2001;
// SendCode compares these as text, so "2" is accepted and "02" is not. Type 13 is the one that
// changes how a code is treated: it marks the code as good for deleting an account and nothing
// else.
constexpr std::array<int, 6> CodeTypes = {0, 1, 2, 12, 13, 27};
constexpr int DeletionCodeType = 13;
// The code that confirms an outside account's binding (AuthCodeForUDC).
constexpr int BindingCodeType = 27;
// Keep the entries in lower case: PlatformName lowers its input before searching here, so an entry
// with a capital could not be found.
constexpr std::array<std::string_view, 3> Platforms = {"huawei", "xiaomi", "wechat"};
constexpr std::array<std::string_view, 3> Genders = {"N", "M", "F"};

// A path needs both an entry here and a branch in Handle or Signed. Without the entry no route
// exists; without the branch a signed-in caller gets NotFound.
const char* const PostPaths[] = {"/code/send", "/account/login", "/account/mobile-login-register-bind",
                                 "/account/udc-login-register-bind", "/account/register", "/gaccount/forget-pass",
                                 "/account/refresh", "/s/kid/upsert", "/account/reset-email", "/account/reset-pass-url",
                                 "/account/delete", "/s/account/delete", "/account/bind", "/account/unbind",
                                 "/s/uis/distribution/pullQrCode"};

// Wraps every result in the same three members, written in this order because ordered_json keeps
// insertion order. Without a payload "data" is an empty object, not null.
std::string Answer(int code, const std::string& message, ordered_json data = ordered_json::object()) {
    ordered_json answer = ordered_json::object();
    answer["code"] = code;
    answer["message"] = message;
    answer["data"] = std::move(data);
    return answer.dump();
}

// Gives two characters a byte, so RandomHex(16) is 32 characters long. It throws when the
// generator fails instead of returning weak bytes; inside a POST call Handle turns that into a
// ServerError answer.
std::string RandomHex(size_t bytes) {
    std::vector<unsigned char> random(bytes);
    if (RAND_bytes(random.data(), static_cast<int>(random.size())) != 1) throw std::runtime_error("no random bytes");
    return AccountRequest::Hex(random.data(), random.size());
}

// Derives 32 bytes with HMAC-SHA256 and returns them as hex. The salt is used as the characters it
// is given, not decoded from hex, so the stored salt text can be passed back in unchanged.
std::string Pbkdf2(const std::string& password, const std::string& salt, int iterations) {
    std::array<unsigned char, 32> digest{};
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), reinterpret_cast<const unsigned char*>(salt.data()),
                          static_cast<int>(salt.size()), iterations, EVP_sha256(), static_cast<int>(digest.size()),
                          digest.data()) != 1) {
        throw std::runtime_error("PBKDF2 failed");
    }
    return AccountRequest::Hex(digest.data(), digest.size());
}

// "pbkdf2-sha256$<iterations>$<salt>$<digest>"
std::string HashPassword(const std::string& password) {
    // A fresh salt makes two hashes of one password differ, so stored texts can't be compared with
    // each other; use PasswordMatches. Hex holds no '$', which keeps the separators unambiguous.
    const std::string salt = RandomHex(16);
    return "pbkdf2-sha256$" + std::to_string(PasswordIterations) + "$" + salt + "$" + Pbkdf2(password, salt, PasswordIterations);
}

// Repeats the derivation with the salt and count cut from the stored text and compares the
// digests. An account made by phone stores an empty password, which has no '$', so no password
// opens it.
bool PasswordMatches(const std::string& stored, const std::string& password) {
    const auto first = stored.find('$');
    const auto second = stored.find('$', first + 1);
    const auto third = stored.find('$', second + 1);
    // The three searches may run before this check: npos + 1 wraps to 0, so after a failed search
    // the next one just starts from the beginning, and the missing separator is still caught here.
    if (first == std::string::npos || second == std::string::npos || third == std::string::npos) return false;
    // std::stoi throws on text that is no number and on one too large for an int. Both count as a
    // password that does not match, as does a count of zero or less.
    int iterations = 0;
    try {
        iterations = std::stoi(stored.substr(first + 1, second - first - 1));
    } catch (const std::exception&) {
        return false;
    }
    if (iterations <= 0) return false;
    const std::string expected = stored.substr(third + 1);
    const std::string given = Pbkdf2(password, stored.substr(second + 1, third - second - 1), iterations);
    // The sizes are compared first because CRYPTO_memcmp reads the same length from both sides.
    // Its running time does not depend on where the digests differ.
    return given.size() == expected.size() && CRYPTO_memcmp(given.data(), expected.data(), given.size()) == 0;
}

// Accepts 6 to 15 digits after an optional '+', which is not counted: "+123456" passes with start
// 1 and six digits, "12345" fails, and so does a number with spaces or dashes. For empty text
// start stays 0, so the subtraction cannot wrap.
bool IsPhoneNumber(const std::string& text) {
    const size_t start = !text.empty() && text[0] == '+' ? 1 : 0;
    const size_t digits = text.size() - start;
    return digits >= 6 && digits <= 15 &&
           std::all_of(text.begin() + static_cast<long>(start), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

bool IsEmail(const std::string& text) {
    const auto at = text.find('@');
    if (at == 0 || at == std::string::npos || text.find('@', at + 1) != std::string::npos || text.size() > 254) return false;
    const auto dot = text.find('.', at + 2);
    return dot != std::string::npos && dot + 1 < text.size() &&
           std::none_of(text.begin(), text.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

// At least eight characters with a letter and a digit.
bool IsStrongPassword(const std::string& text) {
    // The length is in bytes, so a letter of several UTF-8 bytes counts more than once. The
    // lambdas take unsigned char because isalpha and isdigit are undefined for negative values.
    return text.size() >= 8 && std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c); }) &&
           std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

// A body field of the given kind; the reason in `error` when it is missing or of another kind.
const ordered_json* Field(const ordered_json& body, const char* name, bool text, std::string& error) {
    // The result points into `body` and lives no longer than it does. Callers chain their lookups
    // so that a later field is read only if the earlier one was found; `error` then names the
    // first field at fault. A JSON null is refused, but an empty text passes and is left to the
    // caller.
    if (!body.contains(name) || (text ? !body[name].is_string() : !body[name].is_number_integer())) {
        error = std::string("the body needs the ") + (text ? "text" : "whole number") + " field '" + name + "'";
        return nullptr;
    }
    return &body[name];
}

// A missing member and one of another kind both read as empty text. That is why Open need not
// insist on phone numbers, e-mails or passwords in the store.
std::string Text(const ordered_json& account, const char* name) {
    return account.contains(name) && account[name].is_string() ? account[name].get<std::string>() : std::string();
}

// The platform's name as the profile keeps it ("huawei"), for the app's provider ids ("Huawei")
// and the profile's own names alike; empty when the platform is unknown.
std::string PlatformName(const std::string& text) {
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::find(Platforms.begin(), Platforms.end(), lower) == Platforms.end() ? std::string() : lower;
}

// Huawei and Xiaomi bindings are confirmed by an SMS code; WeChat's go through its own module.
bool NeedsBindingCode(const std::string& platform) { return platform == "huawei" || platform == "xiaomi"; }

// What the service keeps of an outside sign-in: a digest of the outside account's id (the
// sign-in's "openId" when it is a JSON object with one, else the whole text), so that a later
// sign-in of the same account, with a fresh authorisation code, is known again.
std::string BindingDigest(const std::string& platform, const std::string& bindingData) {
    // Parsing with exceptions off gives a discarded value for plain text; it is not an object, so
    // the whole text stays the identity. On huawei, {"openId":"abc","code":"1"} and the same with
    // code "2" both hash "huawei:openId:abc" and so match. The platform is part of the hashed
    // text, so it must be spelled the same way at binding and at sign-in.
    std::string identity = bindingData;
    const auto parsed = ordered_json::parse(bindingData, nullptr, false);
    if (parsed.is_object() && parsed.contains("openId") && parsed["openId"].is_string() && !parsed["openId"].get<std::string>().empty())
        identity = "openId:" + parsed["openId"].get<std::string>();
    return AccountRequest::Md5Hex(platform + ":" + identity);
}

// Unlike Field, this treats a value of the wrong kind as missing and reports no error.
std::string OptionalText(const ordered_json& body, const char* name) {
    return body.contains(name) && body[name].is_string() ? body[name].get<std::string>() : std::string();
}

// Keeps three characters in front and four behind: "13700001234" becomes "137****1234". At seven
// characters or fewer nothing lies between those parts, and the subtraction below would go wrong
// for shorter ones, so the text comes back as it is.
std::string Masked(const std::string& phone) {
    return phone.size() > 7 ? phone.substr(0, 3) + std::string(phone.size() - 7, '*') + phone.substr(phone.size() - 4) : phone;
}

}  // namespace

// Returns null with `error` filled when the store can't be read, parsed or accepted. A store
// without the file is no error: it starts with an empty account list, and the file appears with
// the first Save.
std::unique_ptr<AccountBackend> AccountBackend::Open(std::filesystem::path store, const TestAccount* testAccount, Log log,
                                                     std::string& error) {
    ordered_json document = {{"accounts", ordered_json::array()}};
    const auto file = store / StoreFile;
    if (std::filesystem::exists(file)) {
        std::string text;
        if (!engine::AtomicFile::Read(file, text, &error)) return nullptr;
        if (!engine::Json::TryParseDocument(text, document, &error)) {
            error = file.string() + ": " + error;
            return nullptr;
        }
        // The rest of the class indexes tokens, kids and boundPlatforms without looking whether
        // they exist, so this check must cover each member used that way. The tests run left to
        // right, and a["id"] is read only once contains has confirmed it.
        const bool wellFormed = document.is_object() && document.contains("accounts") && document["accounts"].is_array() &&
                                std::all_of(document["accounts"].begin(), document["accounts"].end(), [](const ordered_json& a) {
                                    return a.is_object() && a.contains("id") && a["id"].is_string() && a.contains("tokens") &&
                                           a["tokens"].is_array() && a.contains("kids") && a["kids"].is_array() &&
                                           a.contains("boundPlatforms") && a["boundPlatforms"].is_array();
                                });
        if (!wellFormed) {
            error = file.string() + ": not an account store (each account needs an id, tokens, kids and boundPlatforms)";
            return nullptr;
        }
    }
    // `store` is moved from here, so the error text below takes the path from backend->_store.
    std::unique_ptr<AccountBackend> backend(new AccountBackend(std::move(store), std::move(document), std::move(log)));
    // The test account is added only while its id is absent, so tokens, kids and bindings it
    // gained in an earlier run are kept. No lock is needed, as no other thread can know the object
    // yet.
    if (testAccount && backend->FindAccount("id", testAccount->userId) < 0) {
        ordered_json account = {{"id", testAccount->userId}, {"phoneNumber", testAccount->phoneNumber}, {"email", ""},
                                {"password", ""}, {"tokens", {testAccount->token}}, {"kids", ordered_json::array()},
                                {"boundPlatforms", ordered_json::array()}};
        for (const auto child : testAccount->children) {
            account["kids"].push_back({{"id", child}, {"name", "Child " + std::to_string(child)}, {"birthday", ""}, {"age", 5},
                                       {"gender", "N"}});
        }
        backend->_document["accounts"].push_back(std::move(account));
        if (!backend->Save()) {
            error = "cannot write " + (backend->_store / StoreFile).string();
            return nullptr;
        }
    }
    return backend;
}

AccountBackend::AccountBackend(std::filesystem::path store, ordered_json document, Log log)
    : _store(std::move(store)), _document(std::move(document)), _log(std::move(log)) {}

// The handlers capture `this`, so the backend must outlive the server's use of them. The routes
// after the testRoutes check read out codes and change accounts without a token, and they exist
// only when the caller asks for them.
void AccountBackend::Mount(httplib::Server& server, bool testRoutes) {
    for (const char* path : PostPaths) {
        // Capturing the bare pointer is enough: the paths are string literals and last as long as
        // the program.
        server.Post(path, [this, path](const httplib::Request& request, httplib::Response& response) {
            response.status = 200;
            if (const auto refusal = AccountRequest::Check(request, true)) {
                response.status = refusal->status;
                response.set_content(refusal->body, "application/json; charset=utf-8");
                return;
            }
            ordered_json body;
            std::string error, token, answer;
            if (!engine::Json::TryParseDocument(request.body, body, &error)) {
                answer = Answer(ServerError, "the body is not JSON: " + error);
            } else if (!body.is_object()) {
                answer = Answer(ServerError, "the body is not a JSON object");
            } else {
                // The links in some answers are built on the Host header, so they lead back to the
                // address the caller used to reach this server.
                answer = Handle(path, body, request.get_header_value("Authorization"),
                                "http://" + request.get_header_value("Host"), token);
            }
            // Handle fills `token` when a sign-in or registration succeeds. For other calls it
            // stays empty and the answer has no Authorization header.
            if (!token.empty()) response.set_header("Authorization", token);
            response.set_content(answer, "application/json; charset=utf-8");
        });
    }
    server.Get("/account/exist-udc", [this](const httplib::Request& request, httplib::Response& response) {
        if (const auto refusal = AccountRequest::Check(request, true)) {
            response.status = refusal->status;
            response.set_content(refusal->body, "application/json; charset=utf-8");
            return;
        }
        // The query is cut from the raw target, so DecodeQuery gets it as it was sent.
        // HandleSuspend relies on this for the order of its names.
        const auto question = request.target.find('?');
        response.set_content(HandleExist(question == std::string::npos ? "" : request.target.substr(question + 1)),
                             "application/json; charset=utf-8");
    });
    if (!testRoutes) return;
    server.Get(SmsCodePath, [this](const httplib::Request& request, httplib::Response& response) {
        const auto question = request.target.find('?');
        response.set_content(HandleSmsCode(question == std::string::npos ? "" : request.target.substr(question + 1)),
                             "application/json; charset=utf-8");
    });
    server.Post(CarrierLoginCodePath, [this](const httplib::Request& request, httplib::Response& response) {
        const auto question = request.target.find('?');
        response.set_content(HandleCarrierLoginCode(question == std::string::npos ? "" : request.target.substr(question + 1)),
                             "application/json; charset=utf-8");
    });
    server.Get(FreshAccountPath, [this](const httplib::Request& request, httplib::Response& response) {
        const auto question = request.target.find('?');
        response.set_content(HandleFreshAccount(question == std::string::npos ? "" : request.target.substr(question + 1)),
                             "application/json; charset=utf-8");
    });
    server.Post(SuspendPath, [this](const httplib::Request& request, httplib::Response& response) {
        const auto question = request.target.find('?');
        response.set_content(HandleSuspend(question == std::string::npos ? "" : request.target.substr(question + 1)),
                             "application/json; charset=utf-8");
    });
}

std::string AccountBackend::MaskedForLog(const std::string& target) {
    std::string out;
    out.reserve(target.size());
    for (size_t i = 0; i < target.size();) {
        // A run of seven or more digits is a phone number: all but its last four are hidden.
        if (std::isdigit(static_cast<unsigned char>(target[i]))) {
            size_t end = i;
            while (end < target.size() && std::isdigit(static_cast<unsigned char>(target[end]))) ++end;
            const size_t length = end - i;
            out += length >= 7 ? std::string(length - 4, '*') + target.substr(end - 4, 4) : target.substr(i, length);
            i = end;
            continue;
        }
        out += target[i++];
    }
    // An e-mail address keeps its first letter and its domain.
    for (const std::string at : {"@", "%40"}) {
        // Handles both the plain and the percent-encoded '@'. From the sign it walks back over the
        // characters of a local part and stops at others, such as '='. The replacement is as long
        // as what it covers, so `pos` stays right for the next search. A local part of one letter
        // has nothing to hide.
        for (size_t pos = out.find(at); pos != std::string::npos; pos = out.find(at, pos + at.size())) {
            size_t start = pos;
            while (start > 0 && (std::isalnum(static_cast<unsigned char>(out[start - 1])) || out[start - 1] == '.' ||
                                 out[start - 1] == '_' || out[start - 1] == '-' || out[start - 1] == '+'))
                --start;
            if (pos - start > 1) out.replace(start + 1, pos - start - 1, std::string(pos - start - 1, '*'));
        }
    }
    return out;
}

// Returns a copy, so the caller can go on using it after the lock is released. A kid whose id is
// not a whole number is left out of the children.
std::optional<TestAccount> AccountBackend::FindByToken(const std::string& token) {
    std::lock_guard lock(_mutex);
    const int index = FindToken(token);
    if (index < 0) return std::nullopt;
    const auto& account = _document["accounts"][static_cast<size_t>(index)];
    TestAccount owner{Text(account, "id"), token, {}, Text(account, "phoneNumber")};
    for (const auto& kid : account["kids"])
        if (kid.contains("id") && kid["id"].is_number_integer()) owner.children.push_back(kid["id"].get<int64_t>());
    return owner;
}

// Returns a bare answer code, not an answer text. Two rules hold on binding: an account has at
// most one binding for a platform, and an outside account belongs to at most one account.
// `platform` is compared and hashed as given, so pass it in the lower-case form the profile keeps.
// `identity` is ignored when unbinding.
int AccountBackend::SetOutsideBinding(const std::string& accountId, const std::string& platform, const std::string& identity,
                                      bool bind) {
    std::lock_guard lock(_mutex);
    const int index = FindAccount("id", accountId);
    if (index < 0) return AccountDoesNotExist;
    auto& bound = _document["accounts"][static_cast<size_t>(index)]["boundPlatforms"];
    const auto same = std::find_if(bound.begin(), bound.end(), [&](const ordered_json& b) { return Text(b, "platformName") == platform; });
    if (!bind) {
        if (same == bound.end()) return ThirdPartyAccountNotBound;
        bound.erase(same);
    } else {
        if (same != bound.end()) return AccountAlreadyBound;
        const std::string binding = BindingDigest(platform, identity);
        if (FindBinding(binding) >= 0) return ThirdPartyAccountAlreadyBound;
        bound.push_back({{"platformName", platform}, {"binding", binding}});
    }
    Save();
    return Success;
}

// An unknown account gives false too, so the result does not tell it from an account without the
// binding.
bool AccountBackend::HasBinding(const std::string& accountId, const std::string& platform) {
    std::lock_guard lock(_mutex);
    const int index = FindAccount("id", accountId);
    if (index < 0) return false;
    const auto& bound = _document["accounts"][static_cast<size_t>(index)]["boundPlatforms"];
    return std::any_of(bound.begin(), bound.end(), [&](const ordered_json& b) { return Text(b, "platformName") == platform; });
}

// Gives the index of the first exact match, or -1. Empty values are refused up front because an
// account without an e-mail or phone number stores "", and a search for "" would find it. The
// index holds only until an account is erased, so use it under the same lock.
int AccountBackend::FindAccount(const std::string& field, const std::string& value) const {
    if (value.empty()) return -1;
    const auto& accounts = _document["accounts"];
    for (size_t i = 0; i < accounts.size(); ++i)
        if (Text(accounts[i], field.c_str()) == value) return static_cast<int>(i);
    return -1;
}

int AccountBackend::FindPhoneAccount(const std::string& number) const {
    // A number without a dial code is a mainland one, the same as it with "+86" before it; a guess
    // at other dial codes would let "+44 138…" or "+44 7700…" log into an account it is not.
    const auto same = [](const std::string& a, const std::string& b) {
        if (a == b) return true;
        // An empty number does not count as national. Otherwise "+86" alone would match an account
        // that has no phone number.
        const auto national = [](const std::string& n) { return !n.empty() && n[0] != '+'; };
        return (national(a) && b == "+86" + a) || (national(b) && a == "+86" + b);
    };
    // Without this, two empty texts would compare equal and an e-mail account would be found for a
    // missing number.
    if (number.empty()) return -1;
    const auto& accounts = _document["accounts"];
    for (size_t i = 0; i < accounts.size(); ++i)
        if (same(Text(accounts[i], "phoneNumber"), number)) return static_cast<int>(i);
    return -1;
}

// An account may hold several tokens, and each of them finds it. The whole header value is
// compared, so the client must send the token back just as it received it, with no scheme word
// before it.
int AccountBackend::FindToken(const std::string& token) const {
    if (token.empty()) return -1;
    const auto& accounts = _document["accounts"];
    for (size_t i = 0; i < accounts.size(); ++i) {
        for (const auto& kept : accounts[i]["tokens"])
            if (kept.is_string() && kept.get<std::string>() == token) return static_cast<int>(i);
    }
    return -1;
}

// Appends a blank account and returns a reference into the array; adding or erasing another
// account makes that reference invalid. The caller fills in the phone number or e-mail and saves.
// The search starts at acc-100001 and takes the first free id, so the id of a deleted account can
// be given out again.
ordered_json& AccountBackend::NewAccount() {
    int number = 1;
    while (FindAccount("id", "acc-" + std::to_string(100000 + number)) >= 0) ++number;
    // A new account starts with one kid profile, which the parent may rename.
    ordered_json kid = {{"id", NextKidId()}, {"name", NewKidName}, {"birthday", ""}, {"age", 0}, {"gender", "N"}};
    _document["accounts"].push_back({{"id", "acc-" + std::to_string(100000 + number)}, {"phoneNumber", ""}, {"email", ""},
                                     {"password", ""}, {"tokens", ordered_json::array()}, {"kids", {std::move(kid)}},
                                     {"boundPlatforms", ordered_json::array()}});
    return _document["accounts"].back();
}

// One past the highest id across the kids of all accounts, so a kid id is unique in the whole
// store and not just within its account. With 2001 and 2005 present the next is 2006; the gap is
// not filled.
int64_t AccountBackend::NextKidId() const {
    int64_t next = FirstKidId;
    for (const auto& account : _document["accounts"]) {
        for (const auto& kid : account["kids"])
            if (kid.contains("id") && kid["id"].is_number_integer()) next = std::max(next, kid["id"].get<int64_t>() + 1);
    }
    return next;
}

// Adds to the account's tokens instead of replacing them, so earlier sign-ins keep working. The
// token lasts beyond this run only if the caller then calls Save.
std::string AccountBackend::IssueToken(ordered_json& account) {
    std::string token = "tok-" + RandomHex(16);
    account["tokens"].push_back(token);
    return token;
}

// Returns 0 when the code is right, so callers can write `if (const int refused = TakeCode(...))`.
// A right code is erased and works once. A wrong code, or a code for the other purpose, costs an
// attempt, and the last attempt drops the pending code. From then on the answer is
// ValidationCodeExpired, the same as for a number that was never sent one.
int AccountBackend::TakeCode(const std::string& phone, const std::string& code, bool forDeletion) {
    const auto pending = _codes.find(phone);
    if (pending == _codes.end()) return ValidationCodeExpired;
    if (pending->second.forDeletion != forDeletion || pending->second.code != code) {
        if (--pending->second.attemptsLeft <= 0) _codes.erase(pending);
        return ValidationCodeIncorrect;
    }
    _codes.erase(pending);
    return Success;
}

// The e-mail decides the region: an account with one is shown as Global and US with the e-mail as
// its login, one without as China and CN with the phone number. Bind picks the login by the same
// rule, so change both together. Of a binding only the platform's name is sent, not the stored
// digest.
std::string AccountBackend::ProfileAnswer(int code, const ordered_json& account) const {
    const std::string email = Text(account, "email");
    const std::string phone = Text(account, "phoneNumber");
    ordered_json data = ordered_json::object();
    data["id"] = Text(account, "id");
    data["userLoginIdentifier"] = email.empty() ? phone : email;
    data["phoneNumber"] = phone;
    data["email"] = email;
    data["boundPlatformDatas"] = ordered_json::array();
    for (const auto& bound : account["boundPlatforms"]) {
        data["boundPlatformDatas"].push_back({{"platformName", Text(bound, "platformName")}, {"isFollowingOfficialAccount", false},
                                              {"isFollowingWeCorpAccount", false}, {"isFollowingScrmWeCorpAccount", false}});
    }
    data["kidProfileDatas"] = account["kids"];
    // The member exists only once HandleSuspend has set it, so a missing one means not suspended.
    data["isSuspended"] = account.contains("isSuspended") && account["isSuspended"].is_boolean() && account["isSuspended"].get<bool>();
    data["region"] = email.empty() ? "China" : "Global";
    data["countryCode"] = email.empty() ? "CN" : "US";
    return Answer(code, code == MobileRegisterSuccess ? "registered" : "success", std::move(data));
}

// Writes the whole document each time. On failure the reason is logged and the change stays in
// memory, so the next Save that succeeds writes it as well.
bool AccountBackend::Save() {
    std::string error;
    if (engine::AtomicFile::Write(_store / StoreFile, _document.dump(2) + "\n", &error)) return true;
    _log("cannot write the account store: " + error);
    return false;
}

// The lock covers the whole call, from lookup to Save, so indexes and references into the document
// stay good throughout. An exception from any step, such as failing random bytes, becomes a
// ServerError answer instead of leaving the handler.
std::string AccountBackend::Handle(const std::string& path, const ordered_json& body, const std::string& authorization,
                                   const std::string& self, std::string& token) {
    std::lock_guard lock(_mutex);
    try {
        if (path == "/code/send") return SendCode(body);
        if (path == "/account/login") return Login(body, token);
        if (path == "/account/mobile-login-register-bind") return MobileLoginRegister(body, token);
        if (path == "/account/udc-login-register-bind") {
            // Binding data without a login code means a sign-in through an outside account. With
            // neither present, the search below looks for an empty code, finds none and answers
            // ValidationCodeIncorrect.
            if (OptionalText(body, "loginCode").empty() && !OptionalText(body, "bindingData").empty())
                return ExternalLogin(OptionalText(body, "platformName"), OptionalText(body, "bindingData"), token);
            // The carrier's one-time codes are the test route's (this machine has no carrier).
            const auto carrier = _carrierCodes.find(OptionalText(body, "loginCode"));
            if (carrier == _carrierCodes.end()) return Answer(ValidationCodeIncorrect, "unknown login code");
            // The number is copied out before the erase, which destroys the entry `carrier` points
            // to. Erasing it makes the login code good for one sign-in.
            const std::string phone = carrier->second;
            _carrierCodes.erase(carrier);
            bool created = false;
            auto& account = PhoneAccount(phone, created);
            token = IssueToken(account);
            Save();
            return ProfileAnswer(created ? MobileRegisterSuccess : Success, account);
        }
        if (path == "/account/register") return Register(body, token);
        if (path == "/gaccount/forget-pass") return ForgotPassword(body);
        // The calls above are the ones that work without a token; a new call of that kind must be
        // placed before this line. An unknown path without a valid token is answered TokenInvalid,
        // not NotFound.
        const int account = FindToken(authorization);
        if (account < 0) return Answer(TokenInvalid, "token invalid");
        return Signed(path, body, static_cast<size_t>(account), self);
    } catch (const std::exception& failure) {
        return Answer(ServerError, std::string("the service failed: ") + failure.what());
    }
}

// The answer never contains the code, which goes to the log and can be read through the SMS code
// route. Types other than the deletion one give the same kind of code, accepted alike by Login,
// MobileLoginRegister and Bind.
std::string AccountBackend::SendCode(const ordered_json& body) {
    std::string error;
    const auto* key = Field(body, "key", true, error);
    const auto* type = key ? Field(body, "type", true, error) : nullptr;
    if (!type) return Answer(ServerError, error);
    const std::string phone = key->get<std::string>();
    if (!IsPhoneNumber(phone)) return Answer(InvalidEmailOrMobileFormat, "not a phone number");
    const std::string typeText = type->get<std::string>();
    const auto known = std::find_if(CodeTypes.begin(), CodeTypes.end(), [&](int t) { return std::to_string(t) == typeText; });
    if (known == CodeTypes.end()) return Answer(ServerError, "unknown validation-code type '" + typeText + "'");
    if (!IssueCode(phone, *known == DeletionCodeType)) return Answer(SmsCodeLimitReached, "too many codes for this number");
    return Answer(Success, "success");
}

// Each number has one pending code. A new one replaces the old, whatever its purpose, so asking
// for a login code cancels a waiting deletion code. The count rises even on a refused request, and
// a refusal leaves the pending code as it was.
bool AccountBackend::IssueCode(const std::string& phone, bool forDeletion) {
    if (++_codesSent[phone] > CodeSendLimit) return false;
    const std::string random = RandomHex(4);
    // Eight hex digits reduced modulo 900000 give 0 to 899999, and adding 100000 makes the code
    // six digits long without a leading zero. For example "000f4240" is 1000000, which leaves
    // 100000 and gives "200000".
    const std::string code = std::to_string(100000 + std::stoul(random, nullptr, 16) % 900000);
    _codes[phone] = PendingCode{code, forDeletion};
    _log("SMS code for " + Masked(phone) + ": " + code);
    return true;
}

// Returns the account that holds this digest, or -1. Don't call it with an empty text: a stored
// entry without a "binding" reads as empty and would match.
int AccountBackend::FindBinding(const std::string& binding) const {
    const auto& accounts = _document["accounts"];
    for (size_t i = 0; i < accounts.size(); ++i) {
        for (const auto& bound : accounts[i]["boundPlatforms"])
            if (Text(bound, "binding") == binding) return static_cast<int>(i);
    }
    return -1;
}

// Signs in to an account that is already bound and never creates one. A missing platform name is
// refused here too, because PlatformName returns empty for it.
std::string AccountBackend::ExternalLogin(const std::string& platformText, const std::string& bindingData, std::string& token) {
    const std::string platform = PlatformName(platformText);
    if (platform.empty()) return Answer(ServerError, "unknown platform '" + platformText + "'");
    const int index = FindBinding(BindingDigest(platform, bindingData));
    if (index < 0) return Answer(ThirdPartyAccountNotBound, "no account is bound to this " + platform + " account");
    auto& account = _document["accounts"][static_cast<size_t>(index)];
    token = IssueToken(account);
    Save();
    return ProfileAnswer(Success, account);
}

// The presence of "code" picks the way in, even if a password is sent as well: with it the key
// must be a phone number, without it an e-mail address. Neither way creates an account.
std::string AccountBackend::Login(const ordered_json& body, std::string& token) {
    std::string error;
    const auto* key = Field(body, "key", true, error);
    if (!key) return Answer(ServerError, error);
    const std::string login = key->get<std::string>();
    if (body.contains("code")) {
        const auto* code = Field(body, "code", true, error);
        if (!code) return Answer(ServerError, error);
        if (!IsPhoneNumber(login)) return Answer(InvalidEmailOrMobileFormat, "not a phone number");
        // The code is taken before the account is looked up, so a right code is used up even if
        // the number turns out to have no account.
        if (const int refused = TakeCode(login, code->get<std::string>(), false)) return Answer(refused, "the code is not valid");
        const int index = FindPhoneAccount(login);
        if (index < 0) return Answer(AccountDoesNotExist, "no account has this number");
        auto& account = _document["accounts"][static_cast<size_t>(index)];
        token = IssueToken(account);
        Save();
        return ProfileAnswer(Success, account);
    }
    const auto* password = Field(body, "password", true, error);
    if (!password) return Answer(ServerError, "the body needs a 'code' or a 'password'");
    if (!IsEmail(login)) return Answer(InvalidEmailOrMobileFormat, "not an e-mail address");
    const int index = FindAccount("email", login);
    if (index < 0) return Answer(AccountDoesNotExist, "no account has this e-mail");
    auto& account = _document["accounts"][static_cast<size_t>(index)];
    if (!PasswordMatches(Text(account, "password"), password->get<std::string>())) {
        return Answer(PasswordIncorrect, "the password is not right");
    }
    token = IssueToken(account);
    Save();
    return ProfileAnswer(Success, account);
}

// Finds the number's account or makes one, and reports which through `created`, from which callers
// choose MobileRegisterSuccess or Success. It does not save. A new account is the last in the
// array, hence the index size - 1.
ordered_json& AccountBackend::PhoneAccount(const std::string& phone, bool& created) {
    int index = FindPhoneAccount(phone);
    created = index < 0;
    if (created) {
        NewAccount()["phoneNumber"] = phone;
        index = static_cast<int>(_document["accounts"].size()) - 1;
    }
    return _document["accounts"][static_cast<size_t>(index)];
}

std::string AccountBackend::MobileLoginRegister(const ordered_json& body, std::string& token) {
    std::string error;
    // Without a number and code, an outside account's sign-in logs in the account bound to it.
    if (OptionalText(body, "key").empty() && OptionalText(body, "code").empty() && !OptionalText(body, "bindingData").empty())
        return ExternalLogin(OptionalText(body, "platformName"), OptionalText(body, "bindingData"), token);
    const auto* key = Field(body, "key", true, error);
    const auto* code = key ? Field(body, "code", true, error) : nullptr;
    if (!code) return Answer(ServerError, error);
    const std::string phone = key->get<std::string>();
    if (!IsPhoneNumber(phone)) return Answer(InvalidEmailOrMobileFormat, "not a phone number");
    const std::string platformText = OptionalText(body, "platformName");
    const std::string platform = PlatformName(platformText);
    if (!platformText.empty() && platform.empty()) return Answer(ServerError, "unknown platform '" + platformText + "'");
    const std::string bindingData = OptionalText(body, "bindingData");
    // Stays empty unless both a known platform and binding data were sent. The call is then a
    // plain phone sign-in, and the binding steps below are skipped.
    const std::string binding = platform.empty() || bindingData.empty() ? std::string() : BindingDigest(platform, bindingData);
    if (!binding.empty()) {
        const int owner = FindBinding(binding);
        if (owner >= 0 && Text(_document["accounts"][static_cast<size_t>(owner)], "phoneNumber") != phone)
            return Answer(ThirdPartyAccountAlreadyBound, "that account is bound to another one");
    }
    // Checked after the fields, the platform and the binding's owner, so a request refused for one
    // of those does not use up the code.
    if (const int refused = TakeCode(phone, code->get<std::string>(), false)) return Answer(refused, "the code is not valid");
    bool created = false;
    auto& account = PhoneAccount(phone, created);
    // An account that already has a binding for this platform keeps it; the new one is not stored,
    // and the sign-in still goes through.
    if (!binding.empty()) {
        auto& bound = account["boundPlatforms"];
        if (std::none_of(bound.begin(), bound.end(), [&](const ordered_json& b) { return Text(b, "platformName") == platform; }))
            bound.push_back({{"platformName", platform}, {"binding", binding}});
    }
    token = IssueToken(account);
    Save();
    return ProfileAnswer(created ? MobileRegisterSuccess : Success, account);
}

std::string AccountBackend::Register(const ordered_json& body, std::string& token) {
    std::string error;
    const auto* key = Field(body, "key", true, error);
    const auto* password = key ? Field(body, "password", true, error) : nullptr;
    const auto* newsletter = password ? Field(body, "registerForNewsletter", true, error) : nullptr;
    if (!newsletter) return Answer(ServerError, error);
    // The field is text, so a JSON true or false has already been refused by Field. The value is
    // checked but not kept.
    if (*newsletter != "True" && *newsletter != "False") return Answer(ServerError, "registerForNewsletter must be True or False");
    const std::string email = key->get<std::string>();
    if (!IsEmail(email)) return Answer(InvalidEmailOrMobileFormat, "not an e-mail address");
    if (!IsStrongPassword(password->get<std::string>())) {
        return Answer(PasswordRequirementsNotMet, "a password needs at least eight characters with a letter and a digit");
    }
    if (FindAccount("email", email) >= 0) return Answer(AccountAlreadyExists, "an account has this e-mail");
    // The checks come first because NewAccount appends to the document at once: a refusal after
    // this point would leave a blank account behind.
    auto& account = NewAccount();
    account["email"] = email;
    account["password"] = HashPassword(password->get<std::string>());
    token = IssueToken(account);
    Save();
    return ProfileAnswer(Success, account);
}

std::string AccountBackend::ForgotPassword(const ordered_json& body) {
    std::string error;
    const auto* email = Field(body, "email", true, error);
    if (!email) return Answer(ServerError, error);
    const std::string address = email->get<std::string>();
    if (FindAccount("email", address) < 0) return Answer(AccountDoesNotExist, "no account has this e-mail");
    // The mail a parent would get, one file a mail in the store's mail folder, written whole.
    const std::string id = RandomHex(8);
    const std::string mail = "To: " + address + "\nSubject: Reset your password\n\nOpen this link to choose a new password:\n" +
                             "https://accounts.invalid/reset-password?ticket=" + RandomHex(16) + "\n";
    // The folder is created when first needed. The random id in the name gives each request its
    // own file, so a second mail does not overwrite the first.
    if (!engine::AtomicFile::CreateFolders(_store / MailFolder) || !engine::AtomicFile::Write(_store / MailFolder / ("reset-password-" + id + ".eml"), mail))
        return Answer(ServerError, "the mail could not be written");
    _log("a password reset mail is in " + (std::filesystem::path(MailFolder) / ("reset-password-" + id + ".eml")).string());
    return Answer(Success, "success");
}

// Adapts a configuration text to a region and touches no account. "China" leaves the text as it is
// and counts as success. An unknown region or text that is no JSON object gives false, also with
// the text unchanged.
bool AccountBackend::ApplyAccountRegion(std::string& configText, const std::string& region) {
    if (region == "China") return true;
    if (region != "Global" && region != "EU") return false;
    // Edited as data: the configuration reaches here in whatever spacing the backend wrote it.
    ordered_json config;
    if (!engine::Json::TryParseDocument(configText, config) || !config.is_object()) return false;
    // A std::function, so that the lambda can call itself for the children. Each node is edited
    // before its children are visited, at whatever depth it sits, and a "uiConfig" added here is
    // therefore visited too.
    const std::function<void(ordered_json&)> apply = [&](ordered_json& node) {
        if (node.is_object()) {
            // `type` must be finished with before the members below are added: ordered_json keeps
            // members in a vector, and an insertion may move them.
            if (const auto type = node.find("loginType"); type != node.end() && *type == 2) *type = 1;
            // The e-mail sign-up shows where the data are stored first.
            if (region == "EU" && node.contains("profileLimit")) node["showDataStorageNotice"] = true;
            // The e-mail login offers the login of a number outside mainland China.
            if (node.contains("profileLimit")) {
                node["uiConfig"]["emailOverseaButtonEnabled"] = true;
                node["uiConfig"]["emailOverseaButtonText"] = "手机号登录";
            }
        }
        if (node.is_structured())
            for (auto& child : node) apply(child);
    };
    apply(config);
    configText = config.dump();
    return true;
}

// `index` belongs to the account whose token came with the call, so no path lets the body choose
// another account. `account` refers into the array and must not be used after Delete(index).
std::string AccountBackend::Signed(const std::string& path, const ordered_json& body, size_t index, const std::string& self) {
    auto& account = _document["accounts"][index];
    std::string error;
    if (path == "/account/refresh") return ProfileAnswer(Success, account);
    if (path == "/s/kid/upsert") return UpsertKid(body, account);
    if (path == "/account/bind") return Bind(body, index, true);
    if (path == "/account/unbind") return Bind(body, index, false);
    if (path == "/account/reset-pass-url") {
        return Answer(Success, "success", {{"url", self + "/account/reset-pass?account=" + Text(account, "id")}});
    }
    if (path == "/s/uis/distribution/pullQrCode") {
        const auto* channel = Field(body, "channel", true, error);
        if (!channel) return Answer(ServerError, error);
        // The link depends only on the channel's text and the host, so the same channel gets the
        // same link each time.
        return Answer(Success, "success", {{"url", self + "/qr/" + AccountRequest::Md5Hex(channel->get<std::string>())}});
    }
    // Both calls need the password again on top of the token. An account without one always fails
    // here, so a phone account is deleted through "/s/account/delete" with an SMS code instead.
    if (path == "/account/reset-email" || path == "/account/delete") {
        const auto* password = Field(body, "password", true, error);
        if (!password) return Answer(ServerError, error);
        if (!PasswordMatches(Text(account, "password"), password->get<std::string>())) {
            return Answer(PasswordIncorrect, "the password is not right");
        }
        if (path == "/account/delete") return Delete(index);
        const auto* newEmail = Field(body, "newEmail", true, error);
        if (!newEmail) return Answer(ServerError, error);
        if (!IsEmail(newEmail->get<std::string>())) return Answer(InvalidEmailOrMobileFormat, "not an e-mail address");
        // The search includes the caller's own account, so sending the present address again is
        // answered AccountAlreadyExists.
        if (FindAccount("email", newEmail->get<std::string>()) >= 0) return Answer(AccountAlreadyExists, "an account has this e-mail");
        account["email"] = newEmail->get<std::string>();
        Save();
        return ProfileAnswer(Success, account);
    }
    if (path == "/s/account/delete") {
        const auto* code = Field(body, "code", true, error);
        if (!code) return Answer(ServerError, error);
        const std::string phone = Text(account, "phoneNumber");
        if (phone.empty()) return Answer(AccountDoesNotExist, "the account has no phone number");
        // Only a code issued for deletion passes. A login code for the same number is refused and
        // costs an attempt.
        if (const int refused = TakeCode(phone, code->get<std::string>(), true)) return Answer(refused, "the code is not valid");
        return Delete(index);
    }
    return Answer(NotFound, "no such call");
}

// Id 0 asks for a new profile, and another id must belong to this account. All fields are checked
// before the document is touched, so a refused call changes nothing.
std::string AccountBackend::UpsertKid(const ordered_json& body, ordered_json& account) {
    std::string error;
    const auto* id = Field(body, "id", false, error);
    const auto* name = id ? Field(body, "name", true, error) : nullptr;
    // Despite its name, the "birthday" field carries the age as a whole number. It is stored under
    // the profile's "age", and the profile's own "birthday" text is left alone.
    const auto* age = name ? Field(body, "birthday", false, error) : nullptr;
    const auto* gender = age ? Field(body, "gender", true, error) : nullptr;
    if (!gender) return Answer(ServerError, error);
    const std::string nameText = name->get<std::string>();
    if (nameText.empty() || nameText.size() > 64) return Answer(ServerError, "a kid's name needs 1 to 64 bytes");
    if (*age < 0 || *age > 18) return Answer(ServerError, "a kid's age is 0 to 18");
    if (std::find(Genders.begin(), Genders.end(), gender->get<std::string>()) == Genders.end()) {
        return Answer(ServerError, "a kid's gender is N, M or F");
    }
    auto& kids = account["kids"];
    ordered_json* kid = nullptr;
    const int64_t kidId = id->get<int64_t>();
    for (auto& kept : kids)
        if (kept.contains("id") && kept["id"] == kidId) kid = &kept;
    // The search covers this account's kids only, so the id of another account's kid is answered
    // like one that does not exist.
    if (!kid && kidId != 0) return Answer(AccountDoesNotExist, "the account has no kid profile " + std::to_string(kidId));
    if (!kid) {
        // The limit applies to new profiles; an account that has reached it can still edit those
        // it has.
        if (kids.size() >= static_cast<size_t>(KidProfileLimit)) return Answer(KidProfileLimitReached, "the account has its most kid profiles");
        kids.push_back({{"id", NextKidId()}, {"name", ""}, {"birthday", ""}, {"age", 0}, {"gender", "N"}});
        // Taken after the push_back, which may move the profiles in memory. The assignments below
        // then serve new and existing profiles alike.
        kid = &kids.back();
    }
    (*kid)["name"] = nameText;
    (*kid)["age"] = age->get<int>();
    (*kid)["gender"] = gender->get<std::string>();
    Save();
    return ProfileAnswer(Success, account);
}

// Serves both directions. The body must name the account's own login as "key", which is the e-mail
// if there is one and the phone number otherwise. Unbinding ends early and needs neither binding
// data nor a code.
std::string AccountBackend::Bind(const ordered_json& body, size_t index, bool bind) {
    auto& account = _document["accounts"][index];
    std::string error;
    const auto* key = Field(body, "key", true, error);
    const auto* platform = key ? Field(body, "platformName", true, error) : nullptr;
    if (!platform) return Answer(ServerError, error);
    const std::string name = PlatformName(platform->get<std::string>());
    if (name.empty()) return Answer(ServerError, "unknown platform '" + platform->get<std::string>() + "'");
    const std::string login = Text(account, "email").empty() ? Text(account, "phoneNumber") : Text(account, "email");
    if (*key != login) return Answer(AccountDoesNotExist, "the key is not the account's login");
    auto& bound = account["boundPlatforms"];
    const auto same = std::find_if(bound.begin(), bound.end(), [&](const ordered_json& b) { return Text(b, "platformName") == name; });
    if (!bind) {
        if (same == bound.end()) return Answer(ThirdPartyAccountNotBound, "the platform is not bound");
        bound.erase(same);
        Save();
        return ProfileAnswer(Success, account);
    }
    const auto* bindingData = Field(body, "bindingData", true, error);
    if (!bindingData || bindingData->get<std::string>().empty()) return Answer(ServerError, "the body needs the text field 'bindingData'");
    if (same != bound.end()) return Answer(AccountAlreadyBound, "the account already has this platform bound");
    // Only a digest of the provider's sign-in is kept: enough to know it again.
    const std::string binding = BindingDigest(name, bindingData->get<std::string>());
    if (FindBinding(binding) >= 0) return Answer(ThirdPartyAccountAlreadyBound, "that account is bound to another one");
    // A phone account confirms the binding with a code sent to its number.
    const std::string phone = Text(account, "phoneNumber");
    // Takes two calls for a Huawei or Xiaomi binding on an account with a phone number. The first
    // has no "validationCode", so a code is sent and NeedVerificationCode answered with nothing
    // bound. The second repeats the body with the code, passes the same checks again and is bound.
    // WeChat, or an account without a number, is bound in the first call.
    if (NeedsBindingCode(name) && !phone.empty()) {
        const std::string code = OptionalText(body, "validationCode");
        if (code.empty()) {
            if (!IssueCode(phone, false)) return Answer(SmsCodeLimitReached, "too many codes for this number");
            return Answer(NeedVerificationCode, "a code was sent to the account's number");
        }
        if (const int refused = TakeCode(phone, code, false)) return Answer(refused, "the code is not valid");
    }
    bound.push_back({{"platformName", name}, {"binding", binding}});
    Save();
    return ProfileAnswer(Success, account);
}

std::string AccountBackend::Delete(size_t index) {
    // The id is copied first, because the erase destroys the account it is read from. The accounts
    // behind it move down by one, so earlier indexes and references no longer fit. The tokens go
    // with the account and stop working.
    const std::string id = Text(_document["accounts"][index], "id");
    _document["accounts"].erase(index);
    Save();
    std::error_code ignored;
    // Whatever is stored under the account's id goes too, as NewAccount may hand the same id out
    // again. This overload reports through `ignored` instead of throwing, and a folder that does
    // not exist is no failure.
    std::filesystem::remove_all(_store / id, ignored);
    _log("deleted account " + id);
    return Answer(Success, "success");
}

// "forcedregion" is accepted and has no effect, while another unknown name is refused. If "key" is
// missing, `phone` stays empty and fails the number check. Decoding uses no shared state, so the
// lock is taken only for the lookup.
std::string AccountBackend::HandleExist(const std::string& query) {
    AccountRequest::Pairs pairs;
    std::string error;
    if (!AccountRequest::DecodeQuery(query, pairs, error)) return Answer(ServerError, error);
    std::string phone;
    for (const auto& [name, value] : pairs) {
        if (name == "key") phone = value;
        else if (name != "forcedregion") return Answer(ServerError, "unknown query name '" + name + "'");
    }
    if (!IsPhoneNumber(phone)) return Answer(InvalidEmailOrMobileFormat, "the query needs a phone number as 'key'");
    std::lock_guard lock(_mutex);
    return Answer(Success, "success", {{"exist", FindPhoneAccount(phone) >= 0}});
}

std::string AccountBackend::HandleSmsCode(const std::string& query) {
    AccountRequest::Pairs pairs;
    std::string error;
    if (!AccountRequest::DecodeQuery(query, pairs, error)) return Answer(ServerError, error);
    if (pairs.size() != 1 || pairs[0].first != "phone") return Answer(ServerError, "the query needs only 'phone'");
    std::lock_guard lock(_mutex);
    // Reads the code without using it up, so it can still be entered afterwards. The number must
    // be spelled as it was when the code was issued, because the map is searched by its exact
    // text.
    const auto pending = _codes.find(pairs[0].second);
    if (pending == _codes.end()) return Answer(ValidationCodeExpired, "no code is waiting for " + Masked(pairs[0].second));
    return Answer(Success, "success", {{"smsCode", pending->second.code}});
}

// Issues a code that "/account/udc-login-register-bind" accepts once in place of an SMS code. The
// number needs no account yet, since that call creates one if there is none. Several codes for one
// number can wait at the same time.
std::string AccountBackend::HandleCarrierLoginCode(const std::string& query) {
    AccountRequest::Pairs pairs;
    std::string error;
    if (!AccountRequest::DecodeQuery(query, pairs, error)) return Answer(ServerError, error);
    if (pairs.size() != 1 || pairs[0].first != "phone") return Answer(ServerError, "the query needs only 'phone'");
    if (!IsPhoneNumber(pairs[0].second)) return Answer(InvalidEmailOrMobileFormat, "not a phone number");
    std::lock_guard lock(_mutex);
    const std::string code = "carrier-" + RandomHex(12);
    _carrierCodes[code] = pairs[0].second;
    _log("carrier login code for " + Masked(pairs[0].second));
    return Answer(Success, "success", {{"loginCode", code}});
}

// Sets the flag the app sees as "isSuspended" in ProfileAnswer. The pairs are checked by position,
// so "phone" must come before "suspended".
std::string AccountBackend::HandleSuspend(const std::string& query) {
    AccountRequest::Pairs pairs;
    std::string error;
    if (!AccountRequest::DecodeQuery(query, pairs, error)) return Answer(ServerError, error);
    if (pairs.size() != 2 || pairs[0].first != "phone" || pairs[1].first != "suspended" ||
        (pairs[1].second != "true" && pairs[1].second != "false"))
        return Answer(ServerError, "the query needs 'phone' and 'suspended' (true or false), in that order");
    std::lock_guard lock(_mutex);
    const int index = FindPhoneAccount(pairs[0].second);
    if (index < 0) return Answer(AccountDoesNotExist, "no account has " + Masked(pairs[0].second));
    const bool suspended = pairs[1].second == "true";
    _document["accounts"][static_cast<size_t>(index)]["isSuspended"] = suspended;
    if (!Save()) return Answer(ServerError, "the store could not be written");
    _log(std::string("Account of ") + Masked(pairs[0].second) + (suspended ? " suspended" : " no longer suspended"));
    return Answer(Success, "success");
}

// Proposes a phone number or e-mail that no account has, trying again until one is free. It
// neither creates an account nor reserves the name.
std::string AccountBackend::HandleFreshAccount(const std::string& query) {
    AccountRequest::Pairs pairs;
    std::string error;
    if (!AccountRequest::DecodeQuery(query, pairs, error)) return Answer(ServerError, error);
    if (pairs.size() != 1 || pairs[0].first != "kind" || (pairs[0].second != "phone" && pairs[0].second != "email"))
        return Answer(ServerError, "the query needs only 'kind' (phone or email)");
    const bool phone = pairs[0].second == "phone";
    std::lock_guard lock(_mutex);
    for (;;) {
        std::string name;
        if (phone) {
            // A mobile prefix and eight digits, each a random hex digit's value modulo ten.
            name = "137";
            // For example "0a1b2c3d" gives 0, 0, 1, 1, 2, 2, 3, 3 and so "13700112233". The modulo
            // is needed because the hex digits a to f stand for 10 to 15, which would not fit in
            // one decimal digit.
            for (const char c : RandomHex(4)) name += static_cast<char>('0' + std::stoi(std::string(1, c), nullptr, 16) % 10);
        } else {
            name = "parent-" + RandomHex(6) + "@example.com";
        }
        // A phone number goes through FindPhoneAccount, so it also counts as taken when an account
        // has it with "+86" in front.
        if (phone ? FindPhoneAccount(name) < 0 : FindAccount("email", name) < 0) return Answer(Success, "success", {{"name", name}});
    }
}

}  // namespace devbackend
