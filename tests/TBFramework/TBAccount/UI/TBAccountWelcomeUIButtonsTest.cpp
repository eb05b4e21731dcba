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
#include "engine/ui/Button.h"

namespace {

using namespace TB::Account::UI;

class TBAccountWelcomeUIButtonsTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        buttons = engine::GameObject::Create("WelcomeButtons")->AddComponent<TBAccountWelcomeUIButtons>();
        buttons->_btnSkip = Button(buttons, "Skip");
        mobile = Child(buttons, "Mobile")->AddComponent<TBAccountUIPanelWelcomeMobileButtonGroup>();
        mobile->_loginSignUpButton = Button(mobile, "LoginSignUp");
        mobile->_huaweiAccountButton = Button(mobile, "Huawei");
        mobile->_xiaomiAccountButton = Button(mobile, "Xiaomi");
        email = Child(buttons, "Email")->AddComponent<TBAccountUIPanelWelcomeEmailButtonGroup>();
        email->gameObject()->SetActive(false);  // found though inactive
        email->_btnSignUp = Button(email, "SignUp");
        email->_btnLogin = Button(email, "Login");
    }
    engine::GameObject* Child(engine::Component* parent, const char* name) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetParent(parent->transform());
        return go;
    }
    TBAccountButton* Button(engine::Component* parent, const char* name) {
        auto* go = Child(parent, name);
        go->AddComponent<engine::ui::Button>();
        return go->AddComponent<TBAccountButton>();
    }
    static void Tap(TBAccountButton* button) { button->button()->onClick().Invoke(); }

    TBAccountWelcomeUIButtons* buttons = nullptr;
    TBAccountUIPanelWelcomeMobileButtonGroup* mobile = nullptr;
    TBAccountUIPanelWelcomeEmailButtonGroup* email = nullptr;
};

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
        mobile->_huaweiAccountButton->gameObject()->SetActive(false);
        mobile->_xiaomiAccountButton->gameObject()->SetActive(false);
        buttons->ConfigureButtonsBaseOnLoginType(c.loginType, c.providers);
        EXPECT_EQ(mobile->gameObject()->activeSelf(), c.mobileShown) << c.loginType;
        EXPECT_EQ(email->gameObject()->activeSelf(), !c.mobileShown) << c.loginType;
        if (!c.mobileShown) continue;
        EXPECT_EQ(mobile->_huaweiAccountButton->gameObject()->activeSelf(), c.huaweiShown) << c.loginType;
        EXPECT_EQ(mobile->_xiaomiAccountButton->gameObject()->activeSelf(), c.xiaomiShown) << c.loginType;
    }
}

TEST_F(TBAccountWelcomeUIButtonsTest, EachTapRaisesItsEventOnceHoweverOftenSetUp) {
    std::vector<std::string> raised;
    buttons->OnBtnSkipClicked.Add([&] { raised.push_back("Skip"); });
    mobile->OnBtnLoginSignUpClicked.Add([&] { raised.push_back("LoginSignUp"); });
    mobile->OnBtnThirdPartyClicked.Add([&](std::string id) { raised.push_back(id); });
    email->OnBtnSignUpClicked.Add([&] { raised.push_back("SignUp"); });
    email->OnBtnLoginClicked.Add([&] { raised.push_back("Login"); });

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

}  // namespace
