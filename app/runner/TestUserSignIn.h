#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace TB::QL {

// The runner's --test-user: the development backend's test account (its token and active child
// from "Backend/TestAccount.json" of the content folder) logs in through the account module, as
// the web login does, so a developer run syncs for real before the account screens exist. The
// account service's addresses come with the backend configuration, so the login is sent once it
// has arrived; start-up waits for its answer (the sign-in takes part in settling the connection
// state), so the game manager's launch sync and the start scene's checks see the account signed
// in. A failed login is logged and start-up goes on without it. The token is never printed.
// Main thread only.
class TestUserSignIn {
public:
    static constexpr const char* SampleFile = "Backend/TestAccount.json";
    static constexpr const char* LogOutCommand = "TBAccount.LogOut";
    static constexpr const char* LogTag = "quillora: test user: ";

    // Null with the reason in `error` when the sample is missing or unreadable.
    static std::unique_ptr<TestUserSignIn> Create(const std::filesystem::path& contentPath, std::string& error);
    // Once the app's types are registered (the account module exists): follows the module's start.
    void Start();
    // The console line "TBAccount.LogOut": the account's logout through the account facade, as the
    // account screens will offer it (nothing while nobody is logged in).
    static void RegisterConsoleCommands();

    ~TestUserSignIn();
    TestUserSignIn(const TestUserSignIn&) = delete;
    TestUserSignIn& operator=(const TestUserSignIn&) = delete;

private:
    struct State;
    TestUserSignIn(std::string token, int64_t activeChild);

    std::shared_ptr<State> _state;
};

}  // namespace TB::QL
