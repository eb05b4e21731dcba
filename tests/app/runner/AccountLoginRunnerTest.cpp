#include "RunnerFixture.h"

#ifdef QUILLORA_DEVBACKEND
#include <regex>

namespace {

using quillora_runner_test::DevBackendProcess;
using quillora_runner_test::QuilloraRunnerTest;

// True when `text` holds `code` with no digit either side.
bool HoldsNumber(const std::string& text, const std::string& code) {
    return std::regex_search(text, std::regex("(^|[^0-9])" + code + "([^0-9]|$)"));
}

// Every file under the folder, read as text.
std::string AllFiles(const std::filesystem::path& folder) {
    std::string all;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) all += engine::testing::FileText(entry.path());
    return all;
}

// --account-login against the development backend in its own process, as scripts/run starts it:
// from the code request to the logout, the parent's number signs in, the manager's news comes in
// its order, the active child's progress reaches the account service's store, and neither the
// SMS code nor the token reaches the app's log or its files.
class AccountLoginRunnerTest : public QuilloraRunnerTest {
protected:
    const std::filesystem::path content = std::filesystem::path(QUILLORA_SOURCE_DIR) / "content";

    std::string RunLogin(const DevBackendProcess& backend, const std::filesystem::path& data, const std::string& phone) {
        const std::string settings = WriteBackendSettings(backend.Url() + "/?", backend.Url());
        engine::StaticState::ResetAll();  // each run starts the app anew
        std::string err;
        RunWithRemoteContent({"--data-dir", data.string(), "--settings", settings, "--stepped-clock", "--headless", "--seconds",
                              "40", "--ui-click", "StartButton", "--account-login", phone},
                             err);
        return err;
    }

};

TEST_F(AccountLoginRunnerTest, AParentSignsInByPhoneSyncsTheChildsProgressAndLogsOut) {
    const DevBackendProcess backend(content, root / "devbackend", root / "devbackend.log");
    ASSERT_NE(backend.port, 0) << "the development backend did not start";

    // The test account's number, with its first child's progress on this device.
    const std::string phone = nlohmann::json::parse(engine::testing::FileText(content / "Backend" / "TestAccount.json"))["phoneNumber"];
    auto save = nlohmann::json::parse(
        engine::testing::FileText(std::filesystem::path(QUILLORA_SOURCE_DIR) / "tests/app/data/fixtures/SaveData-new-child.json"));
    save["KidID"] = "1001";
    for (int id : {3, 4, 5})
        save["CharactersData"]["characterDatas"].push_back({{"characterID", id}, {"proficiency", 500}, {"isStrengthen", false}, {"dataVersion", 0}});
    std::filesystem::create_directories(root / "data");
    std::ofstream(root / "data" / "SaveData1001.json") << save.dump();

    const std::string log = RunLogin(backend, root / "data", phone);
    ExpectInOrder(log, {"account login: requesting a code for 138****8000", "account login: the code was sent",
                        "account login: logging in with the code", "quillora: account: active kid 1001",
                        "quillora: account: data refresh complete (true)", "quillora: account: initial user data",
                        "quillora: account: login state true", "quillora: account: OnAccountLogIn",
                        "quillora: account: callback 0", "progress sync of child 1001 done",
                        "account login: uploading 3 character record(s) of kid 1001", "account login: logging out",
                        "quillora: account: login state false", "quillora: account: OnAccountLogOut", "account login: done"});
    EXPECT_EQ(log.find("account login: failed"), std::string::npos) << log;

    const auto stored = nlohmann::json::parse(engine::testing::FileText(root / "devbackend/store/dev-account-0001/1001/characters.json"));
    std::vector<int> uploaded;
    for (const auto& record : stored) uploaded.push_back(record["characterID"]);
    EXPECT_THAT(uploaded, ::testing::UnorderedElementsAre(3, 4, 5)) << "the child's progress is in the account's store";

    // The code and the token the login got are in the backend's log and store, never the app's.
    std::smatch code;
    const std::string backendLog = engine::testing::FileText(root / "devbackend.log");
    ASSERT_TRUE(std::regex_search(backendLog, code,
                                  std::regex("SMS code for " + phone.substr(0, 3) + "\\*+" + phone.substr(phone.size() - 4) + ": ([0-9]+)")))
        << backendLog;
    EXPECT_EQ(backendLog.find(phone), std::string::npos) << "the backend logs the number masked";
    const auto accounts = nlohmann::json::parse(engine::testing::FileText(root / "devbackend/store/accounts.json"))["accounts"];
    const std::string token = accounts[0]["tokens"].back();
    ASSERT_EQ(accounts[0]["tokens"].size(), 2u) << "the login got a token of its own";
    const std::string files = AllFiles(root / "data");
    for (const auto* text : {&log, &files}) {
        EXPECT_FALSE(HoldsNumber(*text, code[1].str())) << "the SMS code is never logged nor kept";
        EXPECT_EQ(text->find(token), std::string::npos) << "the token is never logged nor kept in the clear";
    }

    // A number the service does not know registers, and its new account's kid becomes active.
    const std::string fresh = RunLogin(backend, root / "data-new", "13900001234");
    ExpectInOrder(fresh, {"quillora: account: active kid 2001", "quillora: account: data refresh complete (true)",
                          "quillora: account: login state true", "quillora: account: OnAccountRegistered",
                          "quillora: account: callback 3000 (a new account)", "progress sync of child 2001 done",
                          "account login: kid 2001 has no character progress to upload", "quillora: account: OnAccountLogOut"});
}

// --test-user against the development backend in its own process: the test account logs in
// through the account module with its token once the configuration has come, start-up waits for
// it, and the launch sync of its active child runs before the start checks. A second run on the
// same data restores the stored login instead of logging in again.
TEST_F(AccountLoginRunnerTest, TheTestUserLogsInThroughTheAccountModuleBeforeTheLaunchSync) {
    const DevBackendProcess backend(content, root / "devbackend");
    ASSERT_NE(backend.port, 0) << "the development backend did not start";
    const std::string token = nlohmann::json::parse(engine::testing::FileText(content / "Backend" / "TestAccount.json"))["token"];
    const auto run = [&] {
        const std::string settings = WriteBackendSettings(backend.Url() + "/?", backend.Url());
        engine::StaticState::ResetAll();
        std::string err;
        RunWithRemoteContent({"--data-dir", (root / "data").string(), "--settings", settings, "--stepped-clock", "--headless",
                              "--seconds", "15", "--test-user"},
                             err);
        return err;
    };
    const std::string first = run();
    ExpectInOrder(first, {"TBAccountManager: No account data to load", "test user: logging the test account in with its token",
                          "TBAccountManager: RaiseOnRequestDone : LoginWithToken - 0",
                          "test user: account dev-account-0001 is signed in with 2 children; the active child is 1001",
                          "connection state settled: AllServicesOnline", "game manager: SyncDataForGameLaunch",
                          "progress sync of child 1001 done", "start scene: CheckForUpdates"});
    EXPECT_EQ(first.find("test user: failed"), std::string::npos) << first;
    EXPECT_EQ(first.find(token), std::string::npos) << "the token is never logged";

    const std::string second = run();
    ExpectInOrder(second, {"TBAccountManager: Account data was been loaded",
                           "test user: account dev-account-0001 is signed in already",
                           "connection state settled: AllServicesOnline", "progress sync of child 1001 done"});
    EXPECT_EQ(second.find("LoginWithToken"), std::string::npos) << "no second login";
}

}  // namespace
#endif
