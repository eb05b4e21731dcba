#include "app/runner/TestUserSignIn.h"

#include <cstdint>
#include <vector>

#include "TBFramework/TBAccount/TBAccount.h"
#include "TBFramework/testmode/TBConsole.h"
#include "engine/io/AtomicFile.h"
#include "engine/text/Json.h"

namespace TB::QL {
namespace {

struct TestAccountSample {
    std::string userId;
    std::string token;
    int32_t accountType = 0;
    std::vector<int64_t> children;
    int64_t activeChild = 0;
};
ENGINE_JSON_RECORD(TestAccountSample, userId, token, accountType, children, activeChild)

}  // namespace

bool TestUserSignIn::SignIn(const std::filesystem::path& contentPath, std::string& error) {
    const auto path = contentPath / SampleFile;
    std::string text;
    if (!engine::AtomicFile::Read(path, text, &error)) return false;
    TestAccountSample sample;
    std::string parseError;
    // The reader's excerpt could quote the token.
    if (!engine::Json::FromJson(text, sample, &parseError)) {
        error = path.string() + ": " + engine::Json::ErrorWithoutExcerpt(parseError);
        return false;
    }
    using Account::TBAccountData;
    const auto type = static_cast<TBAccountData::LoginTypes>(sample.accountType);
    if (sample.userId.empty() || sample.token.empty() || sample.children.empty() ||
        (type != TBAccountData::LoginTypes::Email && type != TBAccountData::LoginTypes::PhoneNumber)) {
        error = path.string() + ": needs a userId, a token, an accountType of 1 (e-mail) or 2 (phone) and children";
        return false;
    }
    Account::TBAccount::CreateInstance().SignIn(sample.userId, sample.token, type, sample.children, sample.activeChild);
    return true;
}

void TestUserSignIn::RegisterConsoleCommands() {
    using Base::TBConsole;
    if (TBConsole::CommandDescription(LogOutCommand)) return;
    TBConsole::RegisterCommand(LogOutCommand, "Logs the signed-in account out.", [](const std::vector<std::string>&) {
        if (auto* account = Account::TBAccount::Instance()) account->LogOut();
    });
}

}  // namespace TB::QL
