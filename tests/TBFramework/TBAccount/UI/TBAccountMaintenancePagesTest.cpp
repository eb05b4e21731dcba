/*
 * Checks the data notice, the landing page, the e-mail forms and the completion popup. Apart from
 * the link mapping, which is a plain static call, a case opens a shipped panel with the actions
 * its step listens for, then works from both sides: buttons and fields on the view, texts, errors
 * and closing on the panel. What reaches the step is read from the raised list, where an entry is
 * the action's name followed by the inputs it carries.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "AccountUITestSupport.h"
#include "TBFramework/TBAccount/UI/TBAccountUIPanelCompletePopup.h"
#include "TBFramework/TBAccount/UI/TBAccountUIPanelDataStorageNotice.h"
#include "TBFramework/TBAccount/UI/TBAccountUIPanelEmailForms.h"
#include "TBFramework/TBAccount/UI/TBAccountUIPanelLandingPage.h"
#include "TBFramework/TBBase/UI/UIClickableText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace {

using namespace TB::Account::UI;
using ::testing::ElementsAre;

class TBAccountMaintenancePagesTest : public TB::Account::UI::testing::ShippedPanelsTest {};

TEST_F(TBAccountMaintenancePagesTest, TheNoticesLinksGoByWhatTheirIdsContainInOrderAndTheChildrensOnlyWhenExact) {
    // The id ppandtos contains both pp and tos and gives TermsOfService, so tos has to be tried
    // before pp. Quotes do no harm to those two, which are searched for inside the id, but
    // childrenprotection is compared whole, so its quoted form gives the empty action.
    const struct {
        const char* id;
        const char* action;
    } cases[] = {
        {"tos", "TermsOfService"},         {"\"tos\"", "TermsOfService"},   {"ppandtos", "TermsOfService"},
        {"pp", "PrivacyPolicy"},           {"\"pp\"", "PrivacyPolicy"},     {"childrenprotection", "ChildProtection"},
        {"\"childrenprotection\"", ""},    {"cp", ""},                      {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(TBAccountUIPanelDataStorageNotice::LinkAction(c.id), c.action) << c.id;
}

TEST_F(TBAccountMaintenancePagesTest, AgreeLeavesTheNoticeOpenCancelClosesItAndTheBackKeyDoesNothing) {
    auto panel = Open(TBAccountUIPanelDataStorageNotice::ClassName, {"Agree", "TermsOfService", "PrivacyPolicy", "ChildProtection"});
    auto* view = View<TBAccountUIPanelDataStorageNotice>();
    ASSERT_NE(view, nullptr);
    auto* links = view->FindPart("Notice")->GetComponent<TB::Base::UIClickableText>();
    ASSERT_NE(links, nullptr) << "the notice text carries the links";
    // The href carries no quotes, which matters for this id: with quotes around it, LinkAction
    // would return no action.
    EXPECT_NE(links->text().find("<a href=childrenprotection>"), std::string::npos);

    view->FindButton("Agree")->Press();
    EXPECT_THAT(raised, ElementsAre("Agree"));
    EXPECT_TRUE(panel->IsOpen()) << "the step closes it";
    // The link event is invoked on the text component itself, so the case covers the way from id
    // to action and not the hit test of a tap.
    links->OnLinkClicked.Invoke("pp");
    EXPECT_THAT(raised, ElementsAre("Agree", "PrivacyPolicy"));

    view->OnPanelAndroidBackButtonTapped.Invoke();
    EXPECT_TRUE(panel->IsOpen());
    // The count is checked as well as the panel, since a back key that raised an action without
    // closing would otherwise go unnoticed.
    EXPECT_EQ(raised.size(), 2u);
    // Cancel is not among the actions given to Open; the view closes its panel without help from
    // the step.
    view->FindButton("Cancel")->Press();
    EXPECT_FALSE(panel->IsOpen()) << "closed by its own cancel";
    // The panel reports itself closed at once, but the view is looked for only after a further
    // frame.
    Step();
    EXPECT_EQ(View<TBAccountUIPanelDataStorageNotice>(), nullptr);
}

TEST_F(TBAccountMaintenancePagesTest, TheLandingPagesButtonOpensTheSettingsAndCanBeHidden) {
    auto panel = Open(TBAccountUIPanelLandingPage::ClassName, {"AccountSettings"});
    auto* view = View<TBAccountUIPanelLandingPage>();
    ASSERT_NE(view, nullptr);
    auto* button = view->FindButton("AccountSettings");
    ASSERT_NE(button, nullptr);
    button->Press();
    EXPECT_THAT(raised, ElementsAre("AccountSettings"));
    // Under this key the text is no caption: "hidden" and "shown" switch the button's object off
    // and on.
    panel->SetText("AccountSettingsButton", "hidden");
    EXPECT_FALSE(button->gameObject()->activeSelf());
    panel->SetText("AccountSettingsButton", "shown");
    EXPECT_TRUE(button->gameObject()->activeSelf());
}

TEST_F(TBAccountMaintenancePagesTest, TheEmailUpdateGivesThePasswordThenTheAddressJudgesNothingAndShowsTheStepsErrors) {
    // The second visit follows one that left text in both fields, so it shows that nothing is
    // carried over. The raised list is not cleared between visits, hence the two equal entries at
    // the end.
    for (int visit = 0; visit < 2; ++visit) {
        auto panel = Open(TBAccountUIPanelEmailUpdate::ClassName, {"Close", "Confirm"});
        auto* view = View<TBAccountUIPanelEmailUpdate>();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->InputText("Password"), "") << "every visit starts empty";
        EXPECT_EQ(view->InputText("Email"), "");
        view->FindInput("Password")->SetText("secret-1");
        view->FindInput("Email")->SetText("not an address");
        auto* confirm = view->FindButton("Confirm");
        EXPECT_TRUE(confirm->interactable()) << "the step and the backend judge the input";
        confirm->Press();
        // The error comes from the step's side after the press. It must bring up the box without
        // rebuilding the form, or the typed address would be lost.
        panel->ShowError("Please enter a valid email address", "AccB1012");
        EXPECT_TRUE(view->FindPart("ErrorBox")->activeSelf());
        EXPECT_EQ(view->InputText("Email"), "not an address") << "the typed input stays";
        panel->Close();
        Step();
    }
    EXPECT_THAT(raised, ElementsAre("Confirm secret-1 not an address", "Confirm secret-1 not an address"));
}

// The button follows the text as it is typed: with one field, no other field takes the focus to
// end the edit before the button is tapped.
TEST_F(TBAccountMaintenancePagesTest, TheResetButtonIsUsableOnlyForAValidAddressJudgedAsItIsTyped) {
    auto panel = Open(TBAccountUIPanelForgotPassword::ClassName, {"Close", "Confirm"});
    auto* view = View<TBAccountUIPanelForgotPassword>();
    ASSERT_NE(view, nullptr);
    auto* confirm = view->FindButton("Confirm");
    EXPECT_FALSE(confirm->interactable()) << "an empty field";
    // The refused addresses differ from the first one only by the missing ".com" or by a space in
    // place of the @. The empty text comes last, after a valid address, to show that the button is
    // switched off again.
    const struct {
        const char* address;
        bool usable;
    } cases[] = {{"parent@example.com", true}, {"parent@example", false}, {"parent example.com", false},
                 {"first.last+kids@mail.example.org", true}, {"", false}};
    auto* input = view->FindInput("Email");
    for (const auto& c : cases) {
        // Only SetText is called here, with no end of edit, so the button must be judged again on
        // the change of text itself.
        input->SetText(c.address);
        EXPECT_EQ(confirm->interactable(), c.usable) << c.address;
    }
    input->SetText("parent@example.com");
    confirm->Press();
    EXPECT_THAT(raised, ElementsAre("Confirm parent@example.com"));
}

// The older form sends the same request from its own button, judged as the newer one is.
TEST_F(TBAccountMaintenancePagesTest, TheOlderResetFormSendsTheAddressFromItsOwnButton) {
    auto panel = Open(TBAccountUIPanelEmailResetPassword::ClassName, {"Close", "ResetPassword"});
    auto* view = View<TBAccountUIPanelEmailResetPassword>();
    ASSERT_NE(view, nullptr);
    auto* send = view->FindButton("ResetPassword");
    ASSERT_NE(send, nullptr);
    EXPECT_FALSE(send->interactable()) << "an empty field";
    auto* input = view->FindInput("Email");
    input->SetText("parent@example");
    // The end of the edit is invoked by hand after SetText, so this case does not depend on which
    // of the two makes the form judge the address.
    input->onEndEdit().Invoke("parent@example");
    EXPECT_FALSE(send->interactable());
    input->SetText("parent@example.com");
    input->onEndEdit().Invoke("parent@example.com");
    ASSERT_TRUE(send->interactable());
    send->Press();
    view->FindButton("Close")->Press();
    EXPECT_THAT(raised, ElementsAre("ResetPassword parent@example.com", "Close"));
}

TEST_F(TBAccountMaintenancePagesTest, TheCompletionPopupShowsOnlyThePictureOfItsIconTypeAndNonePastThem) {
    auto panel = Open(TBAccountUIPanelCompletePopup::ClassName, {"OK"});
    auto* view = View<TBAccountUIPanelCompletePopup>();
    ASSERT_NE(view, nullptr);
    auto* icons = view->FindPart("Icons")->transform();
    // The cases below hold exactly two flags, one for each child, so a further picture in the
    // template would have to be added to them too.
    ASSERT_EQ(icons->childCount(), 2);
    // It reads the live flags in child order, so the first flag of a result belongs to child 0.
    const auto shown = [&] {
        std::vector<bool> on;
        for (int i = 0; i < icons->childCount(); ++i) on.push_back(icons->GetChild(i)->gameObject()->activeSelf());
        return on;
    };
    // TobrikAndNubo lights the second child and TobrikQuestion the first. The types "2" and "-1"
    // lie just outside the two children; "2" follows a case that left a picture on, so it must
    // switch that one off and not merely skip the change.
    const struct {
        std::string type;
        std::vector<bool> shown;
    } cases[] = {{TBAccountUIPanelCompletePopup::IconText(TBAccountUIPanelCompletePopupIconType::TobrikAndNubo), {false, true}},
                 {TBAccountUIPanelCompletePopup::IconText(TBAccountUIPanelCompletePopupIconType::TobrikQuestion), {true, false}},
                 {"2", {false, false}},
                 {"-1", {false, false}}};
    for (const auto& c : cases) {
        // The icon type travels as text through the same SetText call as the captions, which is
        // why IconText turns the enum into a string first.
        panel->SetText(TBAccountUIPanelCompletePopup::IconType, c.type);
        EXPECT_EQ(shown(), c.shown) << c.type;
    }
}

}  // namespace
