#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TBFramework/TBAccount/Core/Data/TBAccountDataManager.h"
#include "TBFramework/TBAccount/Core/Flow/Unified/TBAccountFlowStepConnect.h"
#include "TBFramework/TBAccount/Core/Flow/Unified/TBAccountFlowStepsProfile.h"
#include "TBFramework/TBAccount/Core/TBAccountHelper.h"
#include "TBFramework/TBAccount/TBAccount.h"
#include "TBFramework/TBAccount/UI/TBAccountPanelModels.h"
#include "TBFramework/TBAccount/UI/TBAccountUIGenericPopup.h"
#include "TBFramework/TBBase/TBFrameworkRegistry.h"
#include "engine/testing/EngineTest.h"

namespace TB::Account {
namespace {

using Core::TBAccountHelper;
using UI::TBAccountStandInPanel;
using namespace Core::Flow::Unified;

// An answer by its name, as a journey or a screen's button gives it, and what the step does.
struct Row {
    const char* answer;
    // Positional texts whose meaning depends on the answer: a kid id, a provider's name, or for
    // the profile form a name followed by an age.
    TBAccountStandInPanel::Args args;
    // What Raise() must return: false if the panel does not know the answer or cannot use its
    // arguments, in which case the step must not complete either.
    bool taken;
    std::vector<int> statuses;      // the step's completions
    const char* opens = nullptr;    // a panel the answer opens instead
};

class TBAccountPanelEventsTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Base::TBFrameworkRegistry::RegisterPrefabs();
        TBAccount::CreateInstance();
        // The account data is handed over as text because this fixture has no server. It lists no
        // kids, so the id 42 in the rows belongs to nobody; the panel asks just for a number.
        TBAccount::Instance()->DataManager()->OnDataReceived(R"({"loginType":2,"profileLimit":3})");
    }

    // Each row on a fresh step: its panel is the typed one, and the answer reaches the step
    // through the panel's typed event alone.
    template <class Step, class Model>
    void Play(const std::vector<Row>& rows) {
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(Step::PanelType) + " " + row.answer);
            Step step;
            std::vector<int> statuses;
            // The listener is added before Start(), so a completion raised during the start would
            // be recorded and fail the row.
            step.OnComplete.Add(engine::Delegate<void(int)>([&](int status) { statuses.push_back(status); }));
            step.Start();
            // The cast gives null both when no panel is open and when the open one has another
            // class, so the ASSERT below covers the two cases.
            auto* panel = dynamic_cast<Model*>(TBAccountStandInPanel::FindOpen(Step::PanelType));
            ASSERT_NE(panel, nullptr);
            EXPECT_TRUE(panel->Actions().empty()) << "the step listens to typed events, no named handler";
            EXPECT_EQ(panel->Raise(row.answer, row.args), row.taken);
            EXPECT_EQ(statuses, row.statuses);
            // Looked up before Stop(), while the step that opened the second panel is still
            // running.
            if (row.opens) EXPECT_NE(TBAccountStandInPanel::FindOpen(row.opens), nullptr) << row.opens;
            step.Stop();
            EXPECT_EQ(TBAccountStandInPanel::FindOpen(Step::PanelType), nullptr) << "the step's panel goes with it";
        }
    }
};

using Settings = TBAccountFlowStepAccountSettings::Status;
using Edit = TBAccountFlowStepEditAccount::Status;
using Welcome = TBAccountFlowStepWelcome::Status;
// The steps report their status as a plain int, so the scoped enum values are converted for the
// comparison.
int I(auto status) { return static_cast<int>(status); }

TEST_F(TBAccountPanelEventsTest, TheAccountHomesAnswersReachItsStepAsTypedEvents) {
    // SelectKid and Logout are taken but give no status: they open the generic popup and the step
    // goes on. Refused rows also give no status, and it is the `taken` value that tells the two
    // kinds apart.
    Play<TBAccountFlowStepAccountSettings, UI::TBAccountAccountSettingsModel>({
        {"Close", {}, true, {I(Settings::BtnCloseClicked)}},
        {"AddKid", {}, true, {I(Settings::BtnAddProfileClicked)}},
        {"EditKid", {"42"}, true, {I(Settings::BtnEditProfileClicked)}},
        {"EditAccount", {}, true, {I(Settings::BtnEditAccountClicked)}},
        {"SelectKid", {"42"}, true, {}, UI::TBAccountUIGenericPopup::ClassName},
        {"Logout", {}, true, {}, UI::TBAccountUIGenericPopup::ClassName},
        // A kid id that is not a number reaches nobody.
        {"SelectKid", {"Leo"}, false, {}},
        {"EditKid", {}, false, {}},
        {"Continue", {}, false, {}},
    });
}

TEST_F(TBAccountPanelEventsTest, TheEditAccountAnswersReachItsStepAsTypedEvents) {
    // ThirdParty appears twice: with a provider's name it completes the step, without one the
    // panel refuses it, since there would be nothing to bind to.
    Play<TBAccountFlowStepEditAccount, UI::TBAccountEditAccountModel>({
        {"Close", {}, true, {I(Edit::BtnCloseClicked)}},
        {"UpdateEmail", {}, true, {I(Edit::BtnUpdateEmailClicked)}},
        {"AccountBinding", {}, true, {I(Edit::BtnAccountBindingClicked)}},
        {"AccountUnbinding", {}, true, {I(Edit::BtnAccountUnBindingClicked)}},
        // Nobody's account is bound to it: a tap binds.
        {"ThirdParty", {"Huawei"}, true, {I(Edit::BtnBindToThirdPartyClicked)}},
        {"ThirdParty", {}, false, {}},
    });
}

TEST_F(TBAccountPanelEventsTest, TheProfileFormsAnswersReachItsStepAndABadAgeIsRefused) {
    // The whole age text must be a number. A parser that stops at the first odd character would
    // read "5x" as 5 and let it through, which is why this row stands next to "five".
    Play<TBAccountFlowStepProfile, UI::TBAccountProfileModel>({
        {"Close", {}, true, {I(TBAccountFlowStepProfile::Status::BtnCloseClicked)}},
        {"Continue", {"Mia", "five", "F"}, false, {}},
        {"Skip", {"Mia", "5x"}, false, {}},
    });
}

TEST_F(TBAccountPanelEventsTest, TheWelcomesAnswersReachItsStepAsTypedEvents) {
    // The flag is static and would carry over into later tests, so it is put back at the end. That
    // line is reached even if an ASSERT inside Play() fails, because such an ASSERT returns from
    // Play() alone.
    TBAccountHelper::CanSkipParentsLock = true;
    Play<TBAccountFlowStepWelcome, UI::TBAccountWelcomeModel>({
        {"SignUp", {}, true, {I(Welcome::BtnSignUpClicked)}},
        {"LogIn", {}, true, {I(Welcome::BtnLogInClicked)}},
        {"LogInSignUp", {}, true, {I(Welcome::BtnLogInSignUpClicked)}},
        {"ThirdParty", {"Xiaomi"}, true, {I(Welcome::BtnThirdPartyAccountClicked)}},
        {"Skip", {}, true, {I(Welcome::BtnSkipClicked)}},
        {"ThirdParty", {}, false, {}},
    });
    TBAccountHelper::CanSkipParentsLock = false;
}

}  // namespace
}  // namespace TB::Account
