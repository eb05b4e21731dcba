#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace httplib {
class Server;
}

namespace devbackend {

// The test account the development backend knows: from Backend/TestAccount.json.
struct TestAccount {
    std::string userId;
    std::string token;
    std::vector<int64_t> children;
    // The number the account signs in with; may be empty.
    std::string phoneNumber;

    // None, with the reason in `error`, when the file is missing or incomplete.
    static std::optional<TestAccount> Load(const std::filesystem::path& file, std::string& error);
};

// The account backend's game-data upload ("/s/tbf/post") and download ("/s/tbf/get") for the
// test account and its children. Character records (record kind 5) are kept per child in
// <store>/<account>/<child>/characters.json, written atomically, so a later run sees what an
// earlier one uploaded; an upload replaces or adds the records of its characters and answers
// them, a download answers them all. A request without the right request key ("x-api-key", as
// the account service checks it) is refused with its HTTP status; one without the account's
// token, for another account or for a child that is not the account's is answered with the
// service's code. Posted and stored JSON is read by
// the engine's strict reader (nesting at most 512 levels): what it refuses, a broken store file
// included, is answered with code 500 and the reason, and the server goes on. Handlers may run
// on several server threads at once.
class GameDataBackend {
public:
    // The account a token belongs to; none for an unknown token.
    using Accounts = std::function<std::optional<TestAccount>(const std::string& token)>;

    // Only the one account.
    GameDataBackend(TestAccount account, std::filesystem::path store);
    // The accounts of the account service.
    GameDataBackend(Accounts accounts, std::filesystem::path store);

    // Adds the two routes to the server.
    void Mount(httplib::Server& server);

    // The answer body to one request (code 0 on success, as the account backend answers).
    std::string HandleGameData(bool upload, const std::string& authorization, const std::string& body);

private:
    std::filesystem::path ChildFile(const TestAccount& account, int64_t childId) const;

    Accounts _accounts;
    std::filesystem::path _store;
    std::mutex _mutex;  // guards the files under _store
};

}  // namespace devbackend
