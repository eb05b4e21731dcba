#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/TBBase.h"
#include "android/PermissionHelperStandIn.h"
#include "android/TBMyCenterAppLauncherHelperAndroidStandIn.h"
#include "android/gallery/FolderGallery.h"
#include "app/studycenter/QLMyCenterMarketingPopup.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/testing/FileText.h"
#include "engine/ui/Button.h"
#include "platform/engine/ui/UITest.h"

namespace TB::QL::StudyCenter {
namespace {

using Base::TBBaseCountryCode;
using namespace Base::EventAggregator;

// The popup's file from the repository, its QR picture, and a framework root whose country a test sets.
class QLMyCenterMarketingPopupTest : public engine::ui::test::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        const auto name = std::string(QLMyCenterMarketingPopup::VisualPath) + ".prefab.json";
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before a popup loads it.
        std::ofstream(contentPath() / "Resources" / name)
            << engine::testing::FileText(std::filesystem::path(QUILLORA_SOURCE_DIR) / "content" / "Resources" / name);
        // A small picture with one black pixel is enough: the tests need a file to exist, not a
        // code that can be scanned.
        auto code = std::make_shared<engine::Texture2D>(8, 8);
        code->SetPixel(1, 1, engine::Color32(0, 0, 0, 255));
        engine::TextureCache::Register("TBAccount/OfficialAccountFollowQRCode", code);
        // Creates the framework root that Start reaches through Current().
        Base::TBBase::Instance();
    }
    // A popup of a fresh start in that country, its data arrived (or not yet).
    std::unique_ptr<QLMyCenterMarketingPopup> Start(TBBaseCountryCode country, bool dataArrived = true) {
        // Set before the data event, so the country is in place when the popup hears that the data
        // has arrived.
        Base::TBBase::Current()->RuntimeCoreData().gameInformationData.countryCode = country;
        auto popup = std::make_unique<QLMyCenterMarketingPopup>();
        popup->Initialize();
        // Goes out on the shared bus after Initialize, as a popup that is not yet listening would
        // miss it.
        if (dataArrived) Bus<OnAllDataReceivedEvent>().Publish();
        return popup;
    }
    // A missing key reads as 0, the same as never shown.
    static int Shown() { return engine::PlayerPrefs::GetInt(QLMyCenterMarketingPopup::SHOW_POPUP_COUNT_KEY, 0); }
};

TEST_F(QLMyCenterMarketingPopupTest, OnlyParentsInChinaSeeItAndOnlyOncePerInstallation) {
    // The country is already CN, so the missing data is the one reason for the refusal.
    auto early = Start(TBBaseCountryCode::CN, false);
    early->ShowPopup();
    EXPECT_FALSE(early->IsOnScreen()) << "before the backend data the country is unknown";
    EXPECT_EQ(Shown(), 0) << "and the one showing is not used up";

    auto abroad = Start(TBBaseCountryCode::US);
    abroad->ShowPopup();
    EXPECT_FALSE(abroad->IsOnScreen());
    EXPECT_EQ(Shown(), 0);

    auto china = Start(TBBaseCountryCode::CN);
    china->ShowPopup();
    ASSERT_TRUE(china->IsOnScreen());
    EXPECT_EQ(Shown(), 1);
    // The buttons take no taps while the popup grows, hence the wait of the full scaling time plus
    // a margin.
    RunFor(QLMyCenterMarketingPopupUI::ScaleDuration + 0.1f);
    ASSERT_TRUE(china->UI()->ButtonsInteractable()) << "taps once it has grown in";
    china->UI()->CloseButton()->Press();
    RunFor(QLMyCenterMarketingPopupUI::ScaleDuration + 0.1f);
    EXPECT_FALSE(china->IsOnScreen());
    EXPECT_EQ(china->UI(), nullptr) << "the screen goes with the closing";
    china->ShowPopup();
    EXPECT_FALSE(china->IsOnScreen()) << "not again in this run";

    // A new object with nothing remembered from the last run; the stored count of 1 is what holds
    // it back.
    auto restarted = Start(TBBaseCountryCode::CN);
    restarted->ShowPopup();
    EXPECT_FALSE(restarted->IsOnScreen()) << "nor after a restart";
}

TEST_F(QLMyCenterMarketingPopupTest, SaveStoresThePictureThenOpensWeChatUnlessThePermissionIsRefused) {
    for (const bool grant : {true, false}) {
        SCOPED_TRACE(grant ? "granted" : "refused");
        // The first pass uses up the single showing, so each pass starts from a fresh fixture. The
        // popup of a pass is destroyed at the end of the loop body, before the next TearDown.
        TearDown();
        SetUp();
        // The platform and the permission answer come after SetUp and before the popup exists, so
        // that the whole pass runs as Android.
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
        android::PermissionHelperStandIn::Current()->SetGrantOnRequest(grant);
        auto popup = Start(TBBaseCountryCode::CN);
        popup->ShowPopup();
        RunFor(QLMyCenterMarketingPopupUI::ScaleDuration + 0.1f);
        ASSERT_NE(popup->UI(), nullptr);
        ASSERT_TRUE(std::filesystem::exists(popup->UI()->QRCodePath())) << "the popup's picture is written for the gallery";
        popup->UI()->SaveButton()->Press();
        RunFor(0.5f);
        // A refusal stops the whole chain: no file reaches the gallery and WeChat is not launched
        // either.
        EXPECT_EQ(android::FolderGallery::Current()->SavedFiles().size(), grant ? 1u : 0u);
        EXPECT_EQ(android::TBMyCenterAppLauncherHelperAndroidStandIn::Current()->Launched(),
                  grant ? std::vector<std::string>{"com.tencent.mm"} : std::vector<std::string>{});
        EXPECT_TRUE(popup->IsOnScreen()) << "the popup stays open";
    }
}

}  // namespace
}  // namespace TB::QL::StudyCenter
