#include "TBFramework/TBAccount/UDC/TBUDC.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/testing/EngineTest.h"
#include "sdk/phonelogin/SimulatedPhoneLogin.h"

namespace TB::Account::UDC {
namespace {

using sdk::phonelogin::SimulatedPhoneLogin;

class TBUDCTest : public engine::testing::EngineTest {
protected:
    TBUDC& Start() {
        auto& udc = TBUDC::Instance();
        udc.OnOneClickLoginInitialized.Add([this] { heard.push_back("initialized"); });
        udc.OnGetMaskPhoneInfoSucceed.Add([this] { heard.push_back("mask"); });
        udc.OnGetMaskPhoneInfoFailed.Add(
            [this](bool, int code, std::string) { heard.push_back("mask-failed:" + std::to_string(code)); });
        udc.OnComAuthLogInFailed.Add(
            [this](bool, int code, std::string) { heard.push_back("oneclick-failed:" + std::to_string(code)); });
        udc.OnOneClickLoginEligibilityChecked.Add([this] { heard.push_back("checked"); });
        udc.InitializeUDCWrapper();
        return udc;
    }
    std::vector<std::string> heard;
};

TEST_F(TBUDCTest, NothingHappensBeforeTheWrapperIsStarted) {
    auto& udc = TBUDC::Instance();
    udc.OnGetMaskPhoneInfoSucceed.Add([this] { heard.push_back("mask"); });
    udc.SendGetMaskPhoneInfoRequest();
    EXPECT_FALSE(udc.IsUserLoggedIn());
    EXPECT_EQ(udc.GetToken(), "");
    EXPECT_FALSE(udc.SetToken("x"));
    EXPECT_TRUE(heard.empty());
}

TEST_F(TBUDCTest, TheSimulatorAnswersThroughTheListenerObject) {
    ASSERT_TRUE(TBUDC::UsesSimulator());
    auto& udc = Start();
    EXPECT_EQ(heard, std::vector<std::string>{"initialized"});
    EXPECT_TRUE(udc.IsOneClickLoginInitialized());

    // Without a simulated SIM card the masked number cannot be had.
    heard.clear();
    udc.SendGetMaskPhoneInfoRequest();
    EXPECT_EQ(heard, (std::vector<std::string>{"mask-failed:600007", "checked"}));
    EXPECT_FALSE(udc.IsOneClickLoginEligible());
    EXPECT_EQ(udc.FetchOneClickLoginPhoneInfoErrorCode(), 600007);

    SimulatedPhoneLogin::ToggleValidSimCardStatus(true);
    heard.clear();
    udc.SendGetMaskPhoneInfoRequest();
    EXPECT_EQ(heard, (std::vector<std::string>{"mask", "checked"}));
    ASSERT_TRUE(udc.MaskPhoneInfo().has_value());
    EXPECT_EQ(udc.MaskPhoneInfo()->Number, SimulatedPhoneLogin::SimulatedNumber);
    EXPECT_TRUE(udc.IsOneClickLoginEligible());
    // A held number answers at once, without asking the SDK again.
    heard.clear();
    udc.SendGetMaskPhoneInfoRequest();
    EXPECT_EQ(heard, std::vector<std::string>{"mask"});

    heard.clear();
    udc.SendComAuthLogInRequest();
    EXPECT_EQ(heard, std::vector<std::string>{"oneclick-failed:20010"});
}

TEST_F(TBUDCTest, OnAndroidTheNativeClassCarriesTheSameAnswers) {
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    EXPECT_FALSE(TBUDC::UsesSimulator());
    SimulatedPhoneLogin::ToggleValidSimCardStatus(true);
    auto& udc = Start();
    udc.SendGetMaskPhoneInfoRequest();
    udc.SendComAuthLogInRequest();
    EXPECT_EQ(heard, (std::vector<std::string>{"initialized", "mask", "checked", "oneclick-failed:20010"}));
    EXPECT_TRUE(udc.IsUserLoggedIn());
    EXPECT_EQ(udc.GetToken(), TBUDC::Token_Tag);
}

TEST_F(TBUDCTest, ATokenHandedInIsNeverLogged) {
    auto& udc = Start();
    udc.SetToken(std::string(TBUDC::Token_Tag) + "udc-secret-1");
    EXPECT_FALSE(log().Contains("udc-secret-1"));
}

}  // namespace
}  // namespace TB::Account::UDC
