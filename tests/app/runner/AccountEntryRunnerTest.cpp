#include "RunnerFixture.h"

#ifdef QUILLORA_DEVBACKEND

#include "TBFramework/TBAccount/UI/TBAccountMyCenterButton.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace {

using quillora_runner_test::DevBackendProcess;
using quillora_runner_test::QuilloraRunnerTest;

// The parents' center's account entry, against the development backend, tapped as a parent
// would (past the parental gate): signed out it reads 注册 | 登录 with its badge and opens the
// phone sign-in; signed in it reads 账号 and opens the account settings.
class AccountEntryRunnerTest : public QuilloraRunnerTest {
protected:
    const std::filesystem::path content = std::filesystem::path(QUILLORA_SOURCE_DIR) / "content";

    struct Seen {
        std::string log;
        std::string label;  // the entry's text while it showed
        bool badge = false;
        std::string err;
    };

    // Taps the entry past the gate, then `taps` (comma-separated) in turn.
    Seen TapTheEntry(const DevBackendProcess& backend, const std::string& data, std::vector<std::string> extra,
                     const std::string& taps = "", int seconds = 20) {
        Seen seen;
        afterFrame = [&] {
            auto* entry = engine::GameObject::Find("TBAccountButton");
            auto* button = entry ? entry->GetComponentInChildren<TB::Account::UI::TBAccountMyCenterButton>(true) : nullptr;
            if (!button || !entry->activeInHierarchy() || !button->_buttonText) return;
            seen.label = button->_buttonText->text();
            seen.badge = button->_exclamation && button->_exclamation->activeSelf();
        };
        std::vector<std::string> args = {"--data-dir", data, "--headless", "--stepped-clock", "--seconds", std::to_string(seconds),
                                         "--screen", "1280x800", "--ui-click", "MyCenterButton,TBAccountButton" + (taps.empty() ? "" : "," + taps),
                                         "--dialog-answer", "parent"};
        args.insert(args.end(), extra.begin(), extra.end());
        seen.log = RunOnDevBackend(backend, args, seen.err);
        afterFrame = nullptr;
        engine::StaticState::ResetAll();
        return seen;
    }
};

TEST_F(AccountEntryRunnerTest, TheCentersAccountEntryOpensSignInSignedOutAndTheSettingsSignedIn) {
    const DevBackendProcess backend(content, root / "devbackend");

    const Seen out = TapTheEntry(backend, (root / "signed-out").string(), {});
    // The taps are on the runner's output, the app's news on its log.
    EXPECT_NE(out.log.find("tapping TBMyCenterUI_Landscape(Clone)/Canvas/FullScreenOverlay/ServicesScrollView/Viewport/Content/"
                           "SecondaryServices/TBAccountButton"),
              std::string::npos);
    ExpectInOrder(out.log, {"TBAccountService: TBAccount Loading Account Service", "TBMyCenter: My center opened.",
                            "OpenAccountModule with access point(TBMyCenter)", "TBAccountPanel: opens TBAccountUIPanelMobileAuthentication"});
    EXPECT_EQ(out.label, "注册 | 登录");
    EXPECT_TRUE(out.badge);
    EXPECT_EQ(out.log.find("opens TBAccountUIPanelAccountSettings"), std::string::npos);

    const Seen in = TapTheEntry(backend, (root / "signed-in").string(), {"--test-user"});
    ExpectInOrder(in.log, {"test user: account dev-account-0001 is signed in", "TBAccountService: TBAccount Loading Account Service",
                           "OpenAccountModule with access point(TBMyCenter)", "TBAccountPanel: opens TBAccountUIPanelAccountSettings"});
    EXPECT_EQ(in.label, "账号");
    EXPECT_FALSE(in.badge);
    EXPECT_EQ(in.log.find("opens TBAccountUIPanelMobileAuthentication"), std::string::npos);
}

// A signed-in parent adds a kid from the center's account entry and switches to it, all by taps:
// the new kid's name is typed, its age raised twice and its gender chosen, and the switch is
// confirmed on the account's popup.
TEST_F(AccountEntryRunnerTest, ASignedInParentAddsAKidAndSwitchesToItByTaps) {
    const DevBackendProcess backend(content, root / "devbackend");
    const Seen seen = TapTheEntry(backend, (root / "add-kid").string(), {"--test-user", "--type", "小美"},
                                  "BtnAddKid,InputName,BtnAgePlus,BtnAgePlus,BtnGenderF,BtnContinue,ProfileCard2001,ButtonOne", 30);
    ExpectInOrder(seen.log, {"OpenAccountModule with access point(TBMyCenter)", "TBAccountPanel: opens TBAccountUIPanelAccountSettings",
                             "TBAccountPanel: opens TBAccountUIPanelProfile",
                             R"(/s/kid/upsert | Body: {"id":0,"name":"小美","birthday":2,"gender":"F"})",
                             "shows Kids: 1001 Child 1001, 1002 Child 1002, 2001 小美", "TBAccountPanel: opens TBAccountUIGenericPopup",
                             "TBAccountUIPanelAccountSettings shows Selected: 2001"});
    EXPECT_EQ(seen.err.find("was never tapped"), std::string::npos) << seen.err;
}

}  // namespace

#endif
