// A welcome UI with the default buttons: the group of the login type shows, the provider buttons
// only for the providers offered, and each tap raises its event once, however often set up.
#include "TBFramework/TBAccount/UI/Panels/TBAccountWelcomeUIButtons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TBFramework/TBAccount/UI/TBAccountButton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineTest.h"
#include "engine/input/Input.h"
#include "AccountUITestSupport.h"
#include "TBFramework/TBAccount/UI/TBAccountUIGenericPopup.h"
#include "engine/ui/Button.h"

namespace {

using namespace TB::Account::UI;

// The default buttons: skip, the mobile group with its providers, the e-mail group.
struct WelcomeButtons {
    TBAccountWelcomeUIButtons* buttons = nullptr;
    TBAccountUIPanelWelcomeMobileButtonGroup* mobile = nullptr;
    TBAccountUIPanelWelcomeEmailButtonGroup* email = nullptr;

    // The parts are linked by hand through their fields and nothing is initialized yet, so a test
    // can subscribe to the events before it calls Initialize. The struct only points at the
    // objects and frees none of them.
    static WelcomeButtons Make() {
        WelcomeButtons made;
        made.buttons = engine::GameObject::Create("WelcomeButtons")->AddComponent<TBAccountWelcomeUIButtons>();
        made.buttons->_btnSkip = Button(made.buttons, "Skip");
        made.mobile = Child(made.buttons, "Mobile")->AddComponent<TBAccountUIPanelWelcomeMobileButtonGroup>();
        made.mobile->_loginSignUpButton = Button(made.mobile, "LoginSignUp");
        made.mobile->_huaweiAccountButton = Button(made.mobile, "Huawei");
        made.mobile->_xiaomiAccountButton = Button(made.mobile, "Xiaomi");
        made.email = Child(made.buttons, "Email")->AddComponent<TBAccountUIPanelWelcomeEmailButtonGroup>();
        made.email->gameObject()->SetActive(false);  // found though inactive
        made.email->_btnSignUp = Button(made.email, "SignUp");
        made.email->_btnLogin = Button(made.email, "Login");
        return made;
    }
    static engine::GameObject* Child(engine::Component* parent, const char* name) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetParent(parent->transform());
        return go;
    }
    static TBAccountButton* Button(engine::Component* parent, const char* name) {
        auto* go = Child(parent, name);
        // The engine button goes on first, so it is already there when TBAccountButton joins the
        // same object; Tap reaches it through button().
        go->AddComponent<engine::ui::Button>();
        return go->AddComponent<TBAccountButton>();
    }
};

class TBAccountWelcomeUIButtonsTest : public engine::testing::EngineTest, protected WelcomeButtons {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The cast picks the WelcomeButtons part of the fixture, so the assignment copies just the
        // three pointers. It comes after the base SetUp because Make already creates game objects.
        static_cast<WelcomeButtons&>(*this) = Make();
    }
    // Invokes the click event directly, without asking whether the object is active, so a button
    // in a hidden group can be tapped too.
    static void Tap(TBAccountButton* button) { button->button()->onClick().Invoke(); }
};

// Types 0 and 2 show the mobile group and type 1 the e-mail group, one of the two in each case.
// With type 0 and the ids Xiaomi and Huawei both provider buttons appear, so the order of the ids
// does not matter.
TEST_F(TBAccountWelcomeUIButtonsTest, TheLoginTypeChoosesTheGroupAndTheProvidersTheirButtons) {
    EXPECT_EQ(buttons->MobileButtonGroup(), mobile);
    EXPECT_EQ(buttons->EmailButtonGroup(), email);
    const struct {
        int loginType;
        std::vector<std::string> providers;
        bool mobileShown, huaweiShown, xiaomiShown;
    } cases[] = {
        {2, {}, true, false, false},
        {2, {"Huawei"}, true, true, false},
        {0, {"Xiaomi", "Huawei"}, true, true, true},
        {1, {"Huawei"}, false, false, false},  // e-mail accounts offer no providers
        {2, {"huawei"}, true, false, false},   // ids are exact
    };
    for (const auto& c : cases) {
        // Both are switched off before each case. Otherwise the buttons turned on by the third
        // case could still count as shown in the fifth, where "huawei" must match nothing.
        mobile->_huaweiAccountButton->gameObject()->SetActive(false);
        mobile->_xiaomiAccountButton->gameObject()->SetActive(false);
        buttons->ConfigureButtonsBaseOnLoginType(c.loginType, c.providers);
        EXPECT_EQ(mobile->gameObject()->activeSelf(), c.mobileShown) << c.loginType;
        EXPECT_EQ(email->gameObject()->activeSelf(), !c.mobileShown) << c.loginType;
        // With the group hidden its provider buttons cannot be seen, so their own flags are left
        // unchecked.
        if (!c.mobileShown) continue;
        EXPECT_EQ(mobile->_huaweiAccountButton->gameObject()->activeSelf(), c.huaweiShown) << c.loginType;
        EXPECT_EQ(mobile->_xiaomiAccountButton->gameObject()->activeSelf(), c.xiaomiShown) << c.loginType;
    }
}

TEST_F(TBAccountWelcomeUIButtonsTest, EachTapRaisesItsEventOnceHoweverOftenSetUp) {
    std::vector<std::string> raised;
    buttons->OnBtnSkipClicked.Add([&] { raised.push_back("Skip"); });
    mobile->OnBtnLoginSignUpClicked.Add([&] { raised.push_back("LoginSignUp"); });
    // The provider buttons share one event and are told apart by the id it carries.
    mobile->OnBtnThirdPartyClicked.Add([&](std::string id) { raised.push_back(id); });
    email->OnBtnSignUpClicked.Add([&] { raised.push_back("SignUp"); });
    email->OnBtnLoginClicked.Add([&] { raised.push_back("Login"); });

    // Two rounds, each through both login types. A set-up that added its click listeners again
    // would make the six taps below raise twelve events instead of six. The last call leaves the
    // mobile group hidden, which makes no difference to Tap.
    for (int i = 0; i < 2; ++i) {
        buttons->Initialize(engine::Color::white(), engine::Color::grey());
        buttons->ConfigureButtonsBaseOnLoginType(2, {"Huawei", "Xiaomi"});
        buttons->ConfigureButtonsBaseOnLoginType(1, {});
    }
    Tap(buttons->_btnSkip);
    Tap(mobile->_loginSignUpButton);
    Tap(mobile->_huaweiAccountButton);
    Tap(mobile->_xiaomiAccountButton);
    Tap(email->_btnSignUp);
    Tap(email->_btnLogin);
    EXPECT_EQ(raised, (std::vector<std::string>{"Skip", "LoginSignUp", "Huawei", "Xiaomi", "SignUp", "Login"}));
}

// On a running account module, with and without the non-skippable flow: the skip button shows
// only when skipping is offered, and the back key skips either way (the flow decides what that
// means), once per release, and not while the parents' lock or the account's popup is up.
class TBAccountWelcomeBackKeyTest : public TB::Account::UI::testing::AccountUITest, public ::testing::WithParamInterface<bool> {
protected:
    // The parameter becomes the flag in the JSON, as the bare word true or false, so one test body
    // covers both configurations.
    void WriteResources() override {
        WriteResource("TBBaseRuntimeData.json",
                      std::string(R"({"buildInformationData":{"defaultLanguage":"English","supportedLanguages":["English"]},)") +
                          R"("accountInformationData":{"nonSkippableFlowEnabled":)" + (GetParam() ? "true" : "false") + "}}");
    }
    // The skip comes with the release of the key, not with its press, so the key gets two frames
    // to go down and up again.
    void PressBack() {
        engine::Input::InjectKeyPress(engine::KeyCode::Escape);
        Step();
        Step();
    }
};

TEST_P(TBAccountWelcomeBackKeyTest, TheSkipButtonShowsOnlyWhenSkippableAndTheBackKeySkipsEitherWay) {
    const bool nonSkippable = GetParam();
    auto welcome = WelcomeButtons::Make();
    int skips = 0;
    welcome.buttons->OnBtnSkipClicked.Add([&] { ++skips; });
    welcome.buttons->Initialize(engine::Color::white(), engine::Color::grey());
    // After this second call the counts below must still be those of a single set-up, for the tap
    // as well as for the back key.
    welcome.buttons->Initialize(engine::Color::white(), engine::Color::grey());
    EXPECT_EQ(welcome.buttons->_btnSkip->gameObject()->activeSelf(), !nonSkippable);
    // The event is invoked even when the button is hidden. A count of 0 therefore shows that no
    // listener was attached, not merely that the button cannot be reached.
    welcome.buttons->_btnSkip->button()->onClick().Invoke();
    EXPECT_EQ(skips, nonSkippable ? 0 : 1) << "a hidden skip button is not wired";

    // The tap added 1 or 0 depending on the parameter. Counting from zero again makes the expected
    // back key counts the same for both.
    skips = 0;
    PressBack();
    EXPECT_EQ(skips, 1) << "once, though set up twice";

    auto* popup = Manager().GetPanel<TBAccountUIGenericPopup>();
    ASSERT_NE(popup, nullptr);
    PressBack();
    EXPECT_EQ(skips, 1) << "the account's popup takes the back key";
    // The popup gets a frame to go away before the next key press, which then reaches the welcome
    // buttons again and takes the count from 1 to 2.
    popup->DestroyUIPanel();
    Step();
    PressBack();
    EXPECT_EQ(skips, 2);
}

// Bool() yields false and true, so the test above runs once with each flow.
INSTANTIATE_TEST_SUITE_P(NonSkippable, TBAccountWelcomeBackKeyTest, ::testing::Bool());

}  // namespace
