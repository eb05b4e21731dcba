/*
 * Plays a parent's way through the sign-in panels with injected keyboard text and pointer clicks,
 * and checks which events come out and when the buttons can be used. Type and Press stand for the
 * user, and both run a frame so that the panel has reacted before the next check. Listeners write
 * into local variables of the test, which the checks then compare as whole lists, so a missing,
 * doubled or misplaced event shows up. Panels come from Manager(), and several tests close and
 * reopen one to see what an opening resets.
 */
#include <gtest/gtest.h>

#include "TBFramework/TBAccount/UI/AccountUITestSupport.h"
#include "TBFramework/TBAccount/UI/Panels/TBAccountUIPanelEmail.h"
#include "TBFramework/TBAccount/UI/Panels/TBAccountUIPanelOneClickLogin.h"
#include "TBFramework/TBAccount/UI/Panels/TBAccountUIPanelValidateCode.h"
#include "TBFramework/TBAccount/UI/Panels/TBAccountUIPanelWelcome.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"

namespace TB::Account::UI {
namespace {

// Gives the tests a user's gestures. Text goes through the input system and not through a setter,
// so the controllers' own handling of a change runs as it would on a device.
class TBAccountSignInPanelsTest : public testing::AccountUITest {
protected:
    // Types into the controller's (last) field as the keyboard does, then leaves it.
    void Type(TBAccountUIInputFieldController& controller, const std::string& text, bool leave = true) {
        auto* field = controller.InputFields().back()->InputField();
        // The field has to be active before text is injected, since the typed text goes to the
        // field that has the focus.
        field->ActivateInputField();
        engine::Input::InjectText(text);
        Step();
        // With leave set to false the field stays active, so a test can inject more text
        // afterwards or check what happens before the field is left.
        if (!leave) return;
        field->DeactivateInputField();
        Step();
    }
    void Press(engine::ui::Button& button) {
        engine::ui::PointerEventData click(engine::ui::EventSystem::current());
        button.OnPointerClick(click);
        Step();
    }
};

TEST_F(TBAccountSignInPanelsTest, TheCodeDescriptionPutsTheNumberInTheDefaultSentenceAndKeepsAMessageWithoutThePlaceholder) {
    // An empty message selects the built-in sentence; any other text is used as the message
    // itself.
    EXPECT_EQ(TBAccountValidationCodeDescription("13800138000", ""),
              "An SMS message with a verification code was sent to the mobile number: 13800138000");
    EXPECT_EQ(TBAccountValidationCodeDescription("138", "Call [MobileNumber] or [MobileNumber]"), "Call 138 or 138");
    EXPECT_EQ(TBAccountValidationCodeDescription("138", "No number here"), "No number here");
    // The number put in is itself the placeholder. A replacement that searched its own result
    // again would keep finding it, so the search must go on behind the inserted text.
    EXPECT_EQ(TBAccountValidationCodeDescription("[MobileNumber]", "[MobileNumber]!"), "[MobileNumber]!") << "replaced once, not again inside the number";
}

TEST_F(TBAccountSignInPanelsTest, TheDigitBoxesReportTheCodeOnceAtTheLastDigitAndAgainOnlyAfterAReopen) {
    auto* panel = Manager().GetNewPanelInstance<TBAccountUIPanelValidateMobileNumberCode>();
    ASSERT_NE(panel, nullptr);
    std::vector<std::string> codes;
    int resends = 0;
    // The listeners are added before the panel opens, so anything raised during the opening would
    // be recorded too.
    panel->OnCodeEntered.Add(engine::Delegate<void(std::string)>([&](std::string code) { codes.push_back(code); }));
    panel->OnBtnSendCodeClicked.Add(engine::Delegate<void()>([&] { ++resends; }));
    panel->Open();
    auto* w = panel->Widgets();
    EXPECT_TRUE(w->BtnSMSCode->IsCountingDown()) << "the flow asked for a code as it opened the panel";
    // Five digits are typed without leaving the boxes, so the sixth can follow in the same entry.
    Type(*w->NumberValidationInputFieldController, "12345", false);
    EXPECT_TRUE(codes.empty()) << "five of six boxes";
    engine::Input::InjectText("6");
    Step();
    // The code is reported by the sixth digit alone: nothing was pressed and the boxes were not
    // left.
    EXPECT_EQ(codes, std::vector<std::string>{"123456"});
    engine::Input::InjectText("7");
    Step();
    // The extra digit must neither change the code nor report the full one a second time.
    EXPECT_EQ(codes.size(), 1u) << "a seventh digit does not fit";

    // Closing and opening again both empties the boxes and lets the next full code be reported.
    panel->Close();
    panel->Open();
    EXPECT_EQ(w->NumberValidationInputFieldController->GetText(), "") << "the boxes are emptied at each opening";
    // This time the boxes are left after the last digit, which must not report the code again.
    Type(*w->NumberValidationInputFieldController, "654321");
    EXPECT_EQ(codes, (std::vector<std::string>{"123456", "654321"})) << "once per code, not once per opening";
    // The countdown that starts with each opening does not raise the event of the send button.
    EXPECT_EQ(resends, 0);
}

TEST_F(TBAccountSignInPanelsTest, TheBindingCheckButtonIsUsableExactlyWhileTheCodeFieldHoldsText) {
    auto* panel = Manager().GetNewPanelInstance<TBAccountUIPanelValidateThirdPartyBindCode>();
    ASSERT_NE(panel, nullptr);
    int checks = 0, hidden = 0;
    panel->OnBtnCheckValidationCode.Add(engine::Delegate<void()>([&] { ++checks; }));
    panel->OnPanelHidden.Add(engine::Delegate<void()>([&] { ++hidden; }));
    panel->Open();
    auto* w = panel->Widgets();
    auto& field = *w->SMSValidationInputFieldController;
    auto* check = w->BtnCheckValidationCode.get();
    struct Case {
        const char* typed;
        bool valid, usable;
    };
    // Typed one after another: the validity flips at four characters; the button follows the text at every change.
    for (const Case& c : std::vector<Case>{{"123", false, true}, {"4", true, true}, {"\b", false, true}, {"\b\b\b", false, false}}) {
        // "\b" deletes one character, so the text runs through 123, 1234, 123 and empty. At three
        // characters the entry is not valid, yet the button is usable, because it depends only on
        // whether there is text.
        Type(field, c.typed);
        EXPECT_EQ(field.IsInputValid(), c.valid) << field.GetText();
        EXPECT_EQ(check->IsInteractable(), c.usable) << field.GetText();
    }
    // The last case left the field empty, so what is typed here is the whole code.
    Type(field, "4321");
    Press(*check);
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(panel->GetValidationCode(), "4321");
    panel->StartRetryCountdownWithCountdownTime(42);
    Step();
    EXPECT_EQ(w->BtnValidationCode->Label()->text(), "Try again after 42 seconds") << "the button has its texts";
    // The event is invoked directly in place of a key press; the panel must then close itself and
    // announce that once.
    panel->OnPanelAndroidBackButtonTapped.Invoke();
    EXPECT_FALSE(panel->IsShowing()) << "the back key closes it";
    EXPECT_EQ(hidden, 1);
}

TEST_F(TBAccountSignInPanelsTest, OneClickKeepsTheFirstCarrierNameMasksTheNumberAndNamesTheLinksQuotedOrNot) {
    auto* panel = Manager().GetNewPanelInstance<TBAccountUIPanelOneClickLogin>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsToSAccepted()) << "a panel made fresh starts ticked";
    panel->SetupOneClickLoginInfo("13812345678", "CM", "中国移动认证服务条款");
    // The first call uses up the carrier's placeholder in the agreement text, so the second finds
    // nothing to replace and the first name stays.
    panel->SetupOneClickLoginInfo("13812345678", "CU", "中国联通认证服务条款");
    auto* w = panel->OrientationComponent();
    EXPECT_NE(w->MobileNumberText->text(), "13812345678") << "masked";
    EXPECT_NE(w->ClickableTextAgreement->text().find("中国移动认证服务条款"), std::string::npos);
    EXPECT_EQ(w->ClickableTextAgreement->text().find("中国联通"), std::string::npos) << "no placeholder is left for a second name";

    std::vector<std::string> raised;
    // The listener outlives this helper's call, so it holds a copy of the name pointer, while
    // raised belongs to the test and is taken by reference.
    const auto note = [&](engine::Event<>& event, const char* name) { event.Add(engine::Delegate<void()>([&raised, name] { raised.emplace_back(name); })); };
    note(panel->OnBtnTermsOfServiceClicked, "tos");
    note(panel->OnBtnPrivacyPolicyClicked, "pp");
    note(panel->OnBtnCarrierPrivacyClicked, "cp");
    note(panel->OnBtnChildProtectionClicked, "children");
    // Six ids give four events. Quotes around an id are ignored, but letter case counts, so "TOS"
    // raises nothing, and neither does an id that is not known.
    for (const char* id : {"\"tos\"", "pp", "\"cp\"", "childrenprotection", "\"TOS\"", "other"}) panel->HandleLink(id);
    EXPECT_EQ(raised, (std::vector<std::string>{"tos", "pp", "cp", "children"}));

    std::vector<bool> boxes;
    panel->OnAgreementCheckBoxClicked.Add(engine::Delegate<void(bool)>([&](bool on) { boxes.push_back(on); }));
    // The box starts ticked, so the first call is a change and is reported; the second sets the
    // same value and stays silent.
    panel->SetAgreementToggle(false);
    panel->SetAgreementToggle(false);
    EXPECT_EQ(boxes, std::vector<bool>{false}) << "only a change is told";
    int continues = 0;
    panel->OnBtnContinueClicked.Add(engine::Delegate<void()>([&] { ++continues; }));
    panel->Open();
    // The box is still unticked from the calls above, which is why the press also brings up the
    // mark beside it.
    Press(*w->BtnContinue);
    EXPECT_EQ(continues, 1) << "raised unticked too; the flow asks for the terms";
    EXPECT_TRUE(w->ToggleAgreement->_uncheckedMarks.front()->activeSelf()) << "the hint shows";
}

TEST_F(TBAccountSignInPanelsTest, TheEmailLoginButtonWaitsForAValidAddressAndAPassword) {
    struct Case {
        const char* email;
        const char* password;
        bool usable;
    };
    // One character is enough for a password. An address needs its @ sign, and "parent@example" is
    // refused for having no dot after it.
    for (const Case& c : std::vector<Case>{{"parent@example.com", "", false},
                                           {"parent@example.com", "x", true},
                                           {"parent.example.com", "secret", false},
                                           {"parent@example", "secret", false}}) {
        // Each case gets a panel of its own, so no text from the case before can make the button
        // usable.
        auto* panel = Manager().GetNewPanelInstance<TBAccountUIPanelSignInEmail>();
        ASSERT_NE(panel, nullptr);
        panel->Open();
        auto* w = panel->OrientationComponent();
        EXPECT_FALSE(w->btnSignIn->IsInteractable()) << "empty fields";
        Type(*w->emailInputFieldController, c.email);
        // The password field is not left, so the button has to follow the typing itself and not
        // the end of the entry.
        Type(*w->passwordInputFieldController, c.password, false);
        EXPECT_EQ(w->btnSignIn->IsInteractable(), c.usable) << c.email << " / " << c.password << " while typing";
        panel->DestroyUIPanel();
        // The frame lets the destruction finish before the next case asks for a new instance.
        Step();
    }
}

TEST_F(TBAccountSignInPanelsTest, TheEmailLoginHidesTheOverseaButtonForBlankTextAndTheBackKeyClosesWithoutTheHomeButton) {
    auto* panel = Manager().GetPanel<TBAccountUIPanelSignInEmail>();
    ASSERT_NE(panel, nullptr);
    auto* w = panel->OrientationComponent();
    panel->SetupUIBaseOnBackendData("Mobile login");
    // The panel has not been opened yet, so the check looks at the button's own switch and not at
    // whether it is visible on screen.
    EXPECT_TRUE(w->BtnMobileLogin->gameObject()->activeSelf());
    panel->SetupUIBaseOnBackendData("   ");
    EXPECT_FALSE(w->BtnMobileLogin->gameObject()->activeSelf());
    int closes = 0;
    std::vector<std::string> login;
    panel->OnBtnCloseClicked.Add(engine::Delegate<void()>([&] { ++closes; }));
    panel->OnBtnLoginClicked.Add(engine::Delegate<void(std::string, std::string)>([&](std::string e, std::string p) { login = {e, p}; }));
    panel->HideHomeButton();
    // With the home button hidden, the back key must still raise the close event.
    panel->OnPanelAndroidBackButtonTapped.Invoke();
    EXPECT_EQ(closes, 1);
    panel->Open();
    Type(*w->emailInputFieldController, "a@b.c");
    Type(*w->passwordInputFieldController, "pw 1");
    Press(*w->btnSignIn);
    EXPECT_EQ(login, (std::vector<std::string>{"a@b.c", "pw1"})) << "the password field takes no spaces";
}

TEST_F(TBAccountSignInPanelsTest, SignUpContinueFollowsTheEntriesAsTheyAreTypedAndItsLinksTellTermsFromPrivacy) {
    auto* panel = Manager().GetPanel<TBAccountUIPanelSignUpEmail>();
    ASSERT_NE(panel, nullptr);
    std::vector<std::string> raised;
    std::vector<bool> boxes;
    panel->OnBtnTermsOfServiceClicked.Add(engine::Delegate<void()>([&] { raised.emplace_back("tos"); }));
    panel->OnBtnPrivacyPolicyClicked.Add(engine::Delegate<void()>([&] { raised.emplace_back("pp"); }));
    panel->OnAgreementCheckBoxClicked.Add(engine::Delegate<void(bool)>([&](bool on) { boxes.push_back(on); }));
    std::vector<std::string> continued;
    // The two entries and the news choice go into one list, the choice as a word, so one
    // comparison covers all three values.
    panel->OnBtnContinueClicked.Add(engine::Delegate<void(std::string, std::string, bool)>(
        [&](std::string e, std::string p, bool news) { continued = {e, p, news ? "news" : "no news"}; }));
    panel->Open();
    auto* w = panel->OrientationComponent();
    EXPECT_FALSE(w->BtnNext->IsInteractable());
    // The password goes in first, so the address is what switches the button on below.
    Type(*w->PasswordInputFieldController, "secret", false);
    Type(*w->EmailInputFieldController, "parent@example.com", false);
    EXPECT_TRUE(w->BtnNext->IsInteractable()) << "usable as the address becomes valid, before the field is left";
    // Four deletions take ".com" away and leave "parent@example", which is not a valid address.
    Type(*w->EmailInputFieldController, "\b\b\b\b", false);
    EXPECT_FALSE(w->BtnNext->IsInteractable()) << "and not once it is not";

    // Here only the quoted "tos" means the terms; every other id in the list, the unquoted tos
    // among them, raises the privacy event.
    for (const char* id : {"\"tos\"", "tos", "\"pp\"", "other"}) panel->HandleAgreementLink(id);
    EXPECT_EQ(raised, (std::vector<std::string>{"tos", "pp", "pp", "pp"}));

    w->AcceptToSInputToggle->SetIsOn(true);
    EXPECT_TRUE(panel->IsToSAccepted);
    panel->Close();
    panel->Open();
    EXPECT_FALSE(panel->IsToSAccepted) << "the box is switched off at each opening";
    // Each change of the box is reported, also the one made by the opening: true from the tick,
    // then false from the reset.
    EXPECT_EQ(boxes, (std::vector<bool>{true, false}));
    // The field is cleared first so that the address is not added to what was typed earlier. The
    // password is not typed again, and the event below still carries "secret".
    w->EmailInputFieldController->ClearAllText();
    Type(*w->EmailInputFieldController, "parent@example.com");
    Press(*w->BtnNext);
    EXPECT_EQ(continued, (std::vector<std::string>{"parent@example.com", "secret", "no news"})) << "raised without the terms too";
    EXPECT_TRUE(w->AcceptToSInputToggle->_uncheckedMarks.front()->activeSelf());

    // Hiding the box turns the acceptance on, so the next press removes the mark that the press
    // before it left showing.
    panel->SetVisibilityOfTos(false);
    EXPECT_TRUE(panel->IsToSAccepted) << "no box: the terms count as accepted";
    Press(*w->BtnNext);
    EXPECT_FALSE(w->AcceptToSInputToggle->_uncheckedMarks.front()->activeSelf());
}

TEST_F(TBAccountSignInPanelsTest, TheStarterFadesItsInformationInOverItsDurationAndAToggleListenerFollowsItsToggle) {
    auto* go = engine::GameObject::CreateUI("Starter");
    auto* text = go->AddComponent<engine::ui::Text>();
    auto* starter = go->AddComponent<TBAccountUIPanelStarter>();
    starter->_informationText = text;
    starter->informationTextFadeDuration = 1.0f;
    starter->SetInformationText("连接中");
    EXPECT_EQ(text->text(), "连接中");
    EXPECT_EQ(text->color().a, 0.0f) << "transparent at once";
    // 30 frames of 1/60 s make 0.5 s of the one-second fade. The tolerance of 0.05 allows about
    // three frames either way.
    for (int i = 0; i < 30; ++i) Step(1.0f / 60.0f);
    EXPECT_NEAR(text->color().a, 0.5f, 0.05f) << "half way after half the time";
    // 70 frames are about 1.17 s, past the end of the fade, so the alpha has to stop at exactly 1.
    for (int i = 0; i < 40; ++i) Step(1.0f / 60.0f);
    EXPECT_EQ(text->color().a, 1.0f);

    auto* shown = engine::GameObject::CreateUI("Shown", go->transform());
    auto* listener = shown->AddComponent<TBAccountUIToggleListener>();
    // The listener switches its own object off. It is called directly here, so it can switch the
    // object on again while that is inactive.
    listener->OnValueChange(false);
    EXPECT_FALSE(shown->activeSelf());
    listener->OnValueChange(true);
    EXPECT_TRUE(shown->activeSelf());
}

}  // namespace
}  // namespace TB::Account::UI
