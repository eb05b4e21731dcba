#pragma once

#include <filesystem>
#include <string>

namespace TB::QL {

// Signs the development backend's test account in (its id, token, login type and children come
// from "Backend/TestAccount.json" of the content folder), so a developer run syncs for real
// before the account screens exist. The token is never printed.
class TestUserSignIn {
public:
    static constexpr const char* SampleFile = "Backend/TestAccount.json";

    static constexpr const char* LogOutCommand = "TBAccount.LogOut";

    // False with the reason in `error` when the sample is missing or unreadable.
    static bool SignIn(const std::filesystem::path& contentPath, std::string& error);
    // The console line "TBAccount.LogOut": the account's logout, as the account screens will
    // offer it (nothing while nobody is signed in).
    static void RegisterConsoleCommands();
};

}  // namespace TB::QL
