/*
 * Tests the welcome screen that the app puts inside the account framework's welcome panel, using
 * the prefab and configuration from the repository. The fixture writes those files over the base
 * test's resources and registers the template. A panel is then created, configured with a login
 * type and providers, opened and stepped for a frame, in that order, because the layout depends on
 * what was configured before opening. The tests read which buttons are visible and count presses
 * through the panel's custom button events.
 */
#include "app/shell/QLAccountWelcomeUI.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "TBFramework/TBAccount/UI/AccountUITestSupport.h"
#include "TBFramework/TBAccount/UI/Panels/TBAccountUIPanelWelcome.h"
#include "app/shell/MobileKeyboardManager.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

namespace TB::Account::Example {
namespace {

using UI::TBAccountUIPanelWelcome;

class QLAccountWelcomeUITest : public UI::testing::AccountUITest {
protected:
    void WriteResources() override {
        // The base resources go first, so the repository's files win wherever the paths are the
        // same.
        AccountUITest::WriteResources();
        for (const char* path : {"TBAccount/Layouts/QLAccountWelcomeUI.prefab.json", "TBAccount/TBAccountWelcomeUIConfig.json"}) {
            std::ifstream file(std::string(QUILLORA_SOURCE_DIR) + "/content/Resources/" + path);
            std::stringstream text;
            text << file.rdbuf();
            WriteResource(path, text.str());
        }
        QLAccountWelcomeUI::RegisterTemplate();
    }
    // A welcome panel configured before it shows, as the flow's step does, then shown.
    TBAccountUIPanelWelcome& Shown(int loginType, const std::vector<std::string>& providers) {
        auto* panel = Manager().GetNewPanelInstance<TBAccountUIPanelWelcome>();
        EXPECT_NE(panel, nullptr);
        panel->ConfigureForLoginType(loginType, providers);
        panel->Open();
        // One frame is stepped after Open before a caller looks at the buttons.
        Step();
        return *panel;
    }
    static bool Shows(TBAccountUIPanelWelcome& panel, const std::string& button) {
        engine::Transform* found = panel.WelcomeUIObject()->transform()->Find("Landscape/Card/NormalRoot/" + button);
        // Visible means active together with every parent, so a button inside a hidden group
        // counts as not shown. A missing button counts as not shown too.
        return found && found->gameObject()->activeInHierarchy();
    }
};

TEST_F(QLAccountWelcomeUITest, TheButtonsShownFollowTheLoginTypeAndProvidersGivenBeforeTheWelcomeUIIsLaidOut) {
    struct Case {
        const char* name;
        int loginType;
        std::vector<std::string> providers;
        std::vector<std::string> shown;
    };
    // Each case checks all six buttons, so one that shows when it should not is caught as well.
    // For login type 1 with Huawei, BtnHuawei must stay hidden: providers count only for the phone
    // login. WeChat has no button here and adds nothing.
    const std::vector<std::string> all{"BtnSkip", "BtnLogin", "BtnSignUp", "BtnLoginSignUp", "BtnHuawei", "BtnXiaomi"};
    for (const Case& c : std::vector<Case>{
             {"e-mail", 1, {"Huawei"}, {"BtnSkip", "BtnLogin", "BtnSignUp"}},
             {"phone with both providers", 2, {"Xiaomi", "Huawei"}, {"BtnSkip", "BtnLoginSignUp", "BtnHuawei", "BtnXiaomi"}},
             {"phone without providers", 2, {}, {"BtnSkip", "BtnLoginSignUp"}},
             {"phone with WeChat only", 2, {"WeChat"}, {"BtnSkip", "BtnLoginSignUp"}},
         }) {
        auto& panel = Shown(c.loginType, c.providers);
        for (const auto& button : all) {
            const bool expected = std::find(c.shown.begin(), c.shown.end(), button) != c.shown.end();
            EXPECT_EQ(Shows(panel, button), expected) << c.name << ": " << button;
        }
        // The panel is destroyed and a frame stepped so that the next case starts with a new
        // panel, not one laid out for the previous login type.
        panel.DestroyUIPanel();
        Step();
    }
}

TEST_F(QLAccountWelcomeUITest, ACustomButtonPressesOnceHoweverOftenTheButtonsAreSetUpAndTheBackKeySkips) {
    auto& panel = Shown(2, {});
    // Setup is repeated on purpose: if each call added another click listener, one click would
    // raise the event several times and logins would exceed 1.
    panel.SetupCustomButtons();
    panel.SetupCustomButtons();
    int logins = 0, skips = 0;
    panel.CustomLoginSignUpButton->OnCustomButtonLogicTriggered.Add(engine::Delegate<void()>([&] { ++logins; }));
    panel.CustomSkipButton->OnCustomButtonLogicTriggered.Add(engine::Delegate<void()>([&] { ++skips; }));
    panel.CustomLoginSignUpButton->GetComponent<engine::ui::Button>()->onClick().Invoke();
    EXPECT_EQ(logins, 1);
    engine::Input::InjectBackKey();
    // The key press is handled over the following frames, so a few are stepped before counting.
    for (int i = 0; i < 4; ++i) Step();
    EXPECT_EQ(skips, 1) << "the welcome UI's back listener presses skip";
}

TEST_F(QLAccountWelcomeUITest, TheSkipLayoutPressesTheLoginAtOnceAndFallsBackToNormal) {
    // The layout type is static and must be chosen before the panel opens.
    QLAccountWelcomeUI::SetupWelcomeUIType(QLAccountWelcomeUIType::Skip);
    auto* panel = Manager().GetNewPanelInstance<TBAccountUIPanelWelcome>();
    ASSERT_NE(panel, nullptr);
    int pressed = 0;
    // The login is pressed during opening, before the test could reach the button from outside.
    // Subscribing from the setup event puts the counter in place in time.
    panel->OnCustomButtonSetup.Add(engine::Delegate<void()>([&] {
        if (auto* login = panel->CustomLoginSignUpButton.get())
            login->OnCustomButtonLogicTriggered.Add(engine::Delegate<void()>([&] { ++pressed; }));
    }));
    panel->ConfigureForLoginType(2, {});
    panel->Open();
    Step();
    EXPECT_EQ(pressed, 1);
    // The skip layout is used up by one showing; the next welcome panel gets the normal layout
    // unless it is asked for again.
    EXPECT_EQ(QLAccountWelcomeUI::CurrentWelcomeUIType(), QLAccountWelcomeUIType::Normal);
}

}  // namespace
}  // namespace TB::Account::Example
