/*
 * Keeps character records per child as JSON files and serves them to uploads and downloads over
 * HTTP. A request first passes the request-key check in Mount; HandleGameData then checks the
 * body, the token, the account and child, and the record type, in that order, before it takes the
 * mutex and touches the store. Uploads and downloads share this path until the stored list is
 * loaded: a download answers that list, an upload merges into it and rewrites the file. Refusals
 * after the key check travel as a code inside the JSON answer, not as an HTTP status.
 */
#include "GameDataBackend.h"

#include <httplib.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "AccountRequest.h"
#include "engine/io/AtomicFile.h"
#include "engine/text/Json.h"

namespace devbackend {
namespace {

using nlohmann::ordered_json;

constexpr int CharacterType = 5;
constexpr int TokenInvalid = 1080;
constexpr int AccountDoesNotExist = 1041;
constexpr int ServerError = 500;

// Echoes the identifying fields of the request. `request` must be an object: value() throws on
// anything else, and also when accountID or bundleId is present but no text. Callers without a
// checked object therefore pass an empty one. A childID that is missing or no integer is echoed as
// 0.
std::string Answer(int code, const std::string& message, const ordered_json& request, const std::string& gameData) {
    ordered_json data = ordered_json::object();
    data["accountID"] = request.value("accountID", std::string());
    data["childID"] = request.contains("childID") && request["childID"].is_number_integer() ? request["childID"] : ordered_json(0);
    data["bundleId"] = request.value("bundleId", std::string());
    data["gameData"] = gameData;
    ordered_json answer = ordered_json::object();
    answer["data"] = data;
    answer["code"] = code;
    answer["message"] = message;
    return answer.dump();
}

// The app reads an answer's game data as {"data": <payload text>}.
std::string Payload(const ordered_json& records) { return ordered_json{{"data", records.dump()}}.dump(); }

// Every JSON text the backend reads, posted or stored, goes through the engine's strict reader:
// its nesting limit keeps code that walks a document recursively (copies, dumps) off the end of
// the stack. On failure `error` says why.
bool Read(std::string_view text, ordered_json& out, std::string& error) { return engine::Json::TryParseDocument(text, out, &error); }

// The name becomes one directory below the store, so dots and slashes are refused: "test-1"
// passes, "../x" does not. The parameter is an unsigned char because isalnum is undefined for
// negative values.
bool IsSafeName(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '-' || c == '_';
    });
}

}  // namespace

std::optional<TestAccount> TestAccount::Load(const std::filesystem::path& file, std::string& error) {
    std::string text;
    if (!engine::AtomicFile::Read(file, text, &error)) return std::nullopt;
    ordered_json json;
    if (!Read(text, json, error)) {
        error = file.string() + ": " + error;
        return std::nullopt;
    }
    TestAccount account;
    if (!json.is_object() || !json.contains("userId") || !json["userId"].is_string() || !json.contains("token") ||
        !json["token"].is_string() || !json.contains("children") || !json["children"].is_array()) {
        error = file.string() + ": needs userId, token and children";
        return std::nullopt;
    }
    account.userId = json["userId"].get<std::string>();
    account.token = json["token"].get<std::string>();
    if (json.contains("phoneNumber") && json["phoneNumber"].is_string()) account.phoneNumber = json["phoneNumber"].get<std::string>();
    // Entries that are no integers are dropped without an error: ["7", 8] leaves only child 8. A
    // list with nothing left is refused below.
    for (const auto& child : json["children"]) {
        if (child.is_number_integer()) account.children.push_back(child.get<int64_t>());
    }
    if (!IsSafeName(account.userId) || account.token.empty() || account.children.empty()) {
        error = file.string() + ": the userId must be letters, digits, '-' or '_', with a token and children";
        return std::nullopt;
    }
    return account;
}

// Wraps the single account in a lookup function and hands it to the general constructor, so the
// request code knows only one way to find an account. The lambda owns the account and answers a
// copy for the matching token.
GameDataBackend::GameDataBackend(TestAccount account, std::filesystem::path store)
    : GameDataBackend(
          [account = std::move(account)](const std::string& token) {
              return token == account.token ? std::optional<TestAccount>(account) : std::nullopt;
          },
          std::move(store)) {}

GameDataBackend::GameDataBackend(Accounts accounts, std::filesystem::path store)
    : _accounts(std::move(accounts)), _store(std::move(store)) {}

void GameDataBackend::Mount(httplib::Server& server) {
    for (const bool upload : {true, false}) {
        // The handler holds `this`, so the backend must outlive the server's use of it. `upload`
        // is captured by value because the loop variable is gone when a request arrives.
        server.Post(upload ? "/s/tbf/post" : "/s/tbf/get", [this, upload](const httplib::Request& request, httplib::Response& response) {
            if (const auto refusal = AccountRequest::Check(request, false)) {
                response.status = refusal->status;
                response.set_content(refusal->body, "application/json; charset=utf-8");
                return;
            }
            std::string answer;
            // value() throws when a member has another type than its default, for example gameData
            // sent as an object instead of a text. The answer then echoes nothing, since reading
            // the same fields again could throw once more.
            try {
                answer = HandleGameData(upload, request.get_header_value("Authorization"), request.body);
            } catch (const std::exception&) {
                // A field of an unexpected JSON type.
                answer = Answer(ServerError, "malformed game-data request", ordered_json::object(), "");
            }
            response.set_content(answer, "application/json; charset=utf-8");
        });
    }
}

// Account tester and child 7 give <store>/tester/7/characters.json.
std::filesystem::path GameDataBackend::ChildFile(const TestAccount& account, int64_t childId) const {
    return _store / account.userId / std::to_string(childId) / "characters.json";
}

std::string GameDataBackend::HandleGameData(bool upload, const std::string& authorization, const std::string& body) {
    std::string error;
    ordered_json request;
    if (!Read(body, request, error)) return Answer(ServerError, "the body is not JSON: " + error, ordered_json::object(), "");
    if (!request.is_object()) return Answer(ServerError, "the body is not a game-data record", ordered_json::object(), "");
    // A missing header counts as an unknown token without asking the lookup. The lookup runs
    // before the mutex is taken, so it must bear calls from several threads at once.
    const auto account = authorization.empty() ? std::nullopt : _accounts(authorization);
    if (!account) return Answer(TokenInvalid, "token invalid", request, "");
    // The order of the tests matters: childID must be known to be an integer before get converts
    // it. The account named in the body must also be the one the token belongs to.
    if (request.value("accountID", std::string()) != account->userId || !request.contains("childID") ||
        !request["childID"].is_number_integer() ||
        std::find(account->children.begin(), account->children.end(), request["childID"].get<int64_t>()) ==
            account->children.end()) {
        return Answer(AccountDoesNotExist, "no such account or child", request, "");
    }
    const int64_t childId = request["childID"].get<int64_t>();
    ordered_json gameData;
    // The game data is a JSON text inside a JSON member, so it is parsed separately; an upload's
    // record list is nested the same way once more and is parsed further down.
    if (!Read(request.value("gameData", std::string()), gameData, error)) {
        return Answer(ServerError, "the game data is not JSON: " + error, request, "");
    }
    // A missing type reads as -1 and is refused like any other kind.
    if (!gameData.is_object() || gameData.value("type", -1) != CharacterType) {
        return Answer(ServerError, "only character records (type 5) are kept", request, "");
    }

    // Held until the answer is built, so that loading, merging and writing form one step.
    // Otherwise two uploads could both load the old list, and the later write would drop the
    // records of the earlier one.
    std::lock_guard lock(_mutex);
    const auto file = ChildFile(*account, childId);
    ordered_json stored = ordered_json::array();
    // No file means nothing was uploaded yet, and the list stays empty. A file that exists but
    // cannot be read as a list ends the request, so an upload does not replace it.
    if (std::filesystem::exists(file)) {
        std::string text;
        if (!engine::AtomicFile::Read(file, text, &error)) return Answer(ServerError, "cannot read the store", request, "");
        if (!Read(text, stored, error)) return Answer(ServerError, "the stored records are broken: " + error, request, "");
        if (!stored.is_array()) return Answer(ServerError, "the stored records are broken: not a list", request, "");
    }
    if (!upload) return Answer(0, "success", request, Payload(stored));

    // Stays null when data is missing or no text, which the list check below then refuses.
    ordered_json records;
    if (gameData.contains("data") && gameData["data"].is_string() && !Read(gameData["data"].get<std::string>(), records, error)) {
        return Answer(ServerError, "the upload's records are not JSON: " + error, request, "");
    }
    if (!records.is_array()) return Answer(ServerError, "the upload holds no record list", request, "");
    ordered_json answered = ordered_json::array();
    // Stored characters 1 and 2 with an upload of 2 and 3 leave 1, the new 2 and 3 in the store,
    // and 2 and 3 in the answer. Records without an integer characterID are skipped. If an id
    // comes twice in one upload, the later record wins in the store, but both are answered.
    for (const auto& record : records) {
        if (!record.is_object() || !record.contains("characterID") || !record["characterID"].is_number_integer()) continue;
        const auto id = record["characterID"].get<int64_t>();
        auto same = std::find_if(stored.begin(), stored.end(), [&](const ordered_json& kept) {
            return kept.value("characterID", int64_t{-1}) == id;
        });
        if (same != stored.end()) *same = record; else stored.push_back(record);
        answered.push_back(record);
    }
    // Success is answered only after the write has succeeded.
    if (!engine::AtomicFile::Write(file, stored.dump(), &error)) return Answer(ServerError, "cannot write the store", request, "");
    return Answer(0, "success", request, Payload(answered));
}

}  // namespace devbackend
