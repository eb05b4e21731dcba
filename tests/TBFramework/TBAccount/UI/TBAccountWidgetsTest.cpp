/*
 * Builds the small account widgets on a test canvas and checks what they show and report as time
 * passes, buttons are pressed and the login changes. The SMS buttons are followed through whole
 * count-downs, the others through presses and direct calls. The helpers for masking and ages are
 * plain functions and are tested without the engine fixture. A widget's engine parts are put in
 * place before its Initialize, except where a test leaves them out to see the error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TBFramework/TBAccount/SignInSupport.h"
#include "TBFramework/TBAccount/TBAccount.h"
#include "TBFramework/TBAccount/UI/TBAccountMyCenterButton.h"
#include "TBFramework/TBAccount/UI/TBAccountSMSCodeButton.h"
#include "TBFramework/TBAccount/UI/TBAccountToggle.h"
#include "TBFramework/TBAccount/UI/TBAccountUIUtils.h"
#include "TBFramework/TBAccount/UI/TBAccountWelcomePageCustomButton.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIBuilder.h"

namespace TB::Account::UI {
namespace {

class TBAccountWidgetsTest : public engine::testing::EngineTest {
protected:
    engine::ui::UINode Canvas() { return engine::ui::UIBuilder::CreateCanvas("Panel"); }
};

TEST_F(TBAccountWidgetsTest, TheSmsButtonCountsTheSecondsDownThenOffersANewCode) {
    // The clock stands at about 100 s before the count-down starts, so a button that measured from
    // zero instead of from its own start would show wrong labels.
    RunFor(100.0f, 10.0f);
    engine::ui::UINode node = Canvas().Child("SmsButton");
    node.AddButton("Send", 40);
    auto* button = node.Add<TBAccountSMSCodeButton>();
    button->buttonText = node.gameObject()->GetComponentInChildren<engine::ui::Text>();
    button->Initialize();
    button->StartRetryCountdown();
    std::vector<std::string> labels;
    // The label is read in the middle of each second, away from the moments where it changes and
    // where a small rounding of the time could tip it. At 0.5 s it says 60, at 59.5 s it says 1,
    // and the reading at 60.5 s is the first after the end.
    for (int second = 0; second <= 60; ++second) {
        Step(0.5f);
        labels.push_back(button->buttonText->text());
        Step(0.5f);
    }
    for (int second = 0; second < 60; ++second)
        EXPECT_EQ(labels[second], "Try again after " + std::to_string(60 - second) + " seconds") << second;
    EXPECT_EQ(labels[60], "Request new code");
    EXPECT_TRUE(button->button()->interactable());
    EXPECT_FALSE(button->IsCountingDown());

    button->StartRetryCountdown();
    // The running count-down wins over the caller: the request to enable is refused now, and
    // honoured in both directions once the 61 s below have run it out.
    button->TryToggleInteractable(true);
    EXPECT_FALSE(button->button()->interactable()) << "not during a count-down";
    RunFor(61.0f, 10.0f);
    button->TryToggleInteractable(false);
    EXPECT_FALSE(button->button()->interactable());
    button->TryToggleInteractable(true);
    EXPECT_TRUE(button->button()->interactable());
}

TEST_F(TBAccountWidgetsTest, TheAuthenticationSmsButtonReportsEveryFrameOfItsCountDown) {
    engine::ui::UINode node = Canvas().Child("SmsButton");
    node.Child("Label").AddText("", 40);
    auto* button = node.Add<TBAccountAuthenticationSMSCodeButton>();
    button->Initialize();
    EXPECT_EQ(button->Label()->text(), "Request code");
    std::vector<bool> reports;
    button->OnInteractableChanged.Add([&](bool interactable) { reports.push_back(interactable); });
    button->StartRetryCountdownWithCountdownTime(30);
    // Two frames a second for 29 s make 58 frames, and the report at the start makes the 59
    // expected below. One of the 30 seconds is left, so none of the reports may be true yet.
    RunFor(29.0f, 2.0f);
    EXPECT_FALSE(button->interactable());
    EXPECT_EQ(button->Label()->text(), "Try again after 1 seconds");
    EXPECT_EQ(reports.size(), 59u) << "the start and every frame";
    EXPECT_TRUE(std::ranges::all_of(reports, [](bool b) { return !b; }));
    // Four more frames, up to 31 s. The count-down ends at 30 s, and the frames after that must
    // not report true again.
    RunFor(2.0f, 2.0f);
    EXPECT_TRUE(button->interactable());
    EXPECT_EQ(button->Label()->text(), "Request new code");
    EXPECT_EQ(std::ranges::count(reports, true), 1) << "once when it ends";
}

TEST_F(TBAccountWidgetsTest, TickingHidesTheHintsAndTheBindSwitchFollowsItsToggle) {
    engine::ui::UINode canvas = Canvas();
    engine::ui::UINode box = canvas.Child("Terms");
    box.AddToggle("I agree");
    auto* toggle = box.Add<TBAccountToggle>();
    engine::ui::UINode hint = canvas.Child("Hint");
    toggle->_uncheckedMarks.emplace_back(hint.gameObject());
    toggle->Initialize();
    // A second set-up must leave the behaviour checked below unchanged.
    toggle->Initialize();
    toggle->SetIsOn(true);
    EXPECT_FALSE(hint.gameObject()->activeSelf());
    toggle->SetIsOn(false);
    EXPECT_FALSE(hint.gameObject()->activeSelf()) << "unticking does not bring the hints back";
    // Only this explicit call brings the hints back, as neither ticking nor unticking does.
    toggle->ForceToggleUncheckedMarks(true);
    EXPECT_TRUE(hint.gameObject()->activeSelf());

    engine::ui::UINode group = canvas.Child("Huawei");
    auto* switcher = group.Add<TBAccountUIBindUnbindButtonsGroup>();
    switcher->_btnBindAndUnbind = group.Child("Button").AddButton("Bind");
    switcher->_toggle = group.Child("State").AddToggle("");
    switcher->_bindStateObj = group.Child("Bound").gameObject();
    switcher->_unBindStateObj = group.Child("Unbound").gameObject();
    std::vector<std::string> taps;
    // The first handler is for binding and the second for unbinding. One button serves both, and
    // the state last shown decides which handler a press runs: shown as bound it gives "unbind",
    // shown as unbound "bind".
    switcher->AddOnClickListener([&] { taps.push_back("bind"); }, [&] { taps.push_back("unbind"); });
    Step();
    switcher->ShowAbleToUnbindVisuals();
    EXPECT_TRUE(switcher->_bindStateObj->activeSelf());
    EXPECT_FALSE(switcher->_unBindStateObj->activeSelf());
    switcher->_btnBindAndUnbind->Press();
    switcher->ShowAbleToBindVisuals();
    switcher->_btnBindAndUnbind->Press();
    EXPECT_EQ(taps, (std::vector<std::string>{"unbind", "bind"}));
}

// An 11-digit number keeps its first three and last four digits. A leading +86 is set apart and
// the rest masked in the same way, while 0085261234567 has no such prefix and hides six of its 13
// digits. A number as short as 12345 keeps just its last two. In an address the name keeps its
// first and last character, so names of one or two stay whole, and the stars count characters, not
// bytes: the four Chinese characters get two stars.
TEST(TBAccountUIUtilsTest, MasksHideTheMiddleOfPhoneNumbersAndEmailAddresses) {
    struct Case {
        const char* shown;
        const char* masked;
    };
    for (const Case& c : {Case{"13800138000", "138****8000"}, Case{"+8613800138000", "+86138****8000"},
                          Case{"0085261234567", "008******4567"}, Case{"12345", "***45"}, Case{"", ""},
                          Case{"anna@example.com", "a**a@example.com"}, Case{"a@example.com", "a@example.com"},
                          Case{"ab@example.com", "ab@example.com"}, Case{"j.doe+kids@mail.cn", "j********s@mail.cn"},
                          Case{"小明同学@example.com", "小**学@example.com"}, Case{"x-y@z.org", "x*y@z.org"}}) {
        EXPECT_EQ(TBAccountUIUtils::MaskAccountInfo(c.shown), c.masked) << c.shown;
    }
}

TEST(TBAccountUIUtilsTest, TheAgeOfAFakeBirthdayIsTheDifferenceOfTheYears) {
    const std::chrono::year_month_day today{std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
    const int year = static_cast<int>(today.year());
    // Just the years are subtracted. A birthday on December 31 six years back gives 6 even on
    // January 1, when the child would really still be 5.
    EXPECT_EQ(TBAccountUIUtils::GetAgeFromFakeBirthday(std::to_string(year - 6) + "-12-31"), "6");
    // Text that is no date gives "0", and so do a month 13 and a valid date with something after
    // it.
    for (const char* notADate : {"", "soon", "2019-13-01", "2019-02-01x"})
        EXPECT_EQ(TBAccountUIUtils::GetAgeFromFakeBirthday(notADate), "0") << notADate;
}

TEST_F(TBAccountWidgetsTest, AWelcomeButtonNeedsAnEngineButtonAndReportsItsPress) {
    auto* lone = engine::GameObject::CreateUI("Lone")->AddComponent<TBAccountWelcomePageCustomSkipButton>();
    // With no engine button on the object, Initialize logs the error and returns, and the widget
    // then asks not to be shown.
    lone->Initialize();
    EXPECT_FALSE(lone->ShouldBeVisible());
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "This class must be attached to Object with Button component."));

    engine::ui::UINode node = Canvas().Child("Login");
    auto* engineButton = node.AddButton("Login");
    auto* login = node.Add<TBAccountWelcomePageCustomLoginButton>();
    login->Initialize();
    int triggered = 0;
    login->OnCustomButtonLogicTriggered.Add([&] { ++triggered; });
    engineButton->Press();
    EXPECT_TRUE(login->ShouldBeVisible());
    EXPECT_EQ(triggered, 1);
}

TEST_F(TBAccountWidgetsTest, TheParentsCenterEntryFollowsTheLogin) {
    auto& account = TBAccount::CreateInstance();
    account.Initialize();
    engine::ui::UINode node = Canvas().Child("AccountButton");
    auto* entry = node.Add<TBAccountMyCenterButton>();
    entry->_buttonText = node.Child("Text").AddText("", 40);
    entry->_exclamation = node.Child("Badge").gameObject();
    // Initialize writes the signed-out look at once, so the text and the badge have to be assigned
    // before it.
    entry->Initialize();
    EXPECT_EQ(entry->_buttonText->text(), "Sign Up | Log In");
    EXPECT_TRUE(entry->_exclamation->activeSelf());
    // No frame is stepped between the login and the checks: the entry must change within the call
    // itself.
    testing::SignIn({"u-1", "t-1", {7}});
    EXPECT_EQ(entry->_buttonText->text(), "Account");
    EXPECT_FALSE(entry->_exclamation->activeSelf());
    account.LogOut();
    EXPECT_EQ(entry->_buttonText->text(), "Sign Up | Log In");
    // Destroyed at once rather than at the end of a frame, so the login below already finds the
    // entry gone. An entry still listening would be called after its destruction.
    engine::DestroyImmediate(node.gameObject());
    testing::SignIn({"u-1", "t-1", {7}});  // nobody left to show it
}

}  // namespace
}  // namespace TB::Account::UI
