/*
 * Checks which sign-in buttons the mobile authentication panel shows once it has been given
 * provider ids or a backend text. Panels come from the manager, and the active flags of their
 * widgets are the result.
 */
#include "TBFramework/TBAccount/UI/Panels/TBAccountUIPanelMobileSignIn.h"

#include <gtest/gtest.h>

#include "TBFramework/TBAccount/UI/AccountUITestSupport.h"

namespace TB::Account::UI {
namespace {

class TBAccountUIPanelMobileSignInTest : public testing::AccountUITest {};

TEST_F(TBAccountUIPanelMobileSignInTest, ProviderButtonsShowForTheIdsTheyMatchAndTheGroupOnlyWithOne) {
    struct Case {
        const char* name;
        // No list and an empty list are separate cases: both hide the whole group, but the missing
        // list is also reported as an error.
        std::optional<std::vector<std::string>> ids;
        bool huawei, xiaomi, group;
    };
    for (const Case& c : std::vector<Case>{
             {"both, either order", std::vector<std::string>{"Xiaomi", "Huawei"}, true, true, true},
             {"only WeChat", std::vector<std::string>{"WeChat"}, false, false, false},
             {"an empty list", std::vector<std::string>{}, false, false, false},
             {"lower case matches nothing", std::vector<std::string>{"huawei"}, false, false, false},
             {"no list at all", std::nullopt, false, false, false},
         }) {
        // Each case gets its own instance, so flags set by one list cannot carry over to the next.
        auto* panel = Manager().GetNewPanelInstance<TBAccountUIPanelMobileAuthentication>();
        ASSERT_NE(panel, nullptr);
        panel->SetUpThirdPartyProviderIds(c.ids);
        auto* w = panel->AuthenticationWidgets();
        EXPECT_EQ(w->BtnHuaweiLogin->gameObject()->activeSelf(), c.huawei) << c.name;
        EXPECT_EQ(w->BtnXiaomiLogin->gameObject()->activeSelf(), c.xiaomi) << c.name;
        EXPECT_EQ(w->ThirdPartyButtonGroup->activeSelf(), c.group) << c.name;
        panel->DestroyUIPanel();
        // A frame runs after the destroy request, before the next instance is made.
        Step();
    }
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "ThirdPartyProviderIds is null!!"));
}

TEST_F(TBAccountUIPanelMobileSignInTest, TheOutsideMainlandButtonShowsOnlyWithAText) {
    auto* panel = Manager().GetPanel<TBAccountUIPanelMobileAuthentication>();
    ASSERT_NE(panel, nullptr);
    auto* w = panel->AuthenticationWidgets();
    EXPECT_FALSE(w->BtnOverseasLoginSignUp->gameObject()->activeSelf());
    panel->SetupUIBaseOnBackendData("Outside mainland China");
    EXPECT_TRUE(w->BtnOverseasLoginSignUp->gameObject()->activeSelf());
    EXPECT_EQ(w->BtnOverseasLoginSignUpText->text(), "Outside mainland China");
    // A text of spaces counts as none. It comes after a real text, so it must hide a button that
    // is already showing.
    panel->SetupUIBaseOnBackendData("   ");
    EXPECT_FALSE(w->BtnOverseasLoginSignUp->gameObject()->activeSelf());
}

}  // namespace
}  // namespace TB::Account::UI
