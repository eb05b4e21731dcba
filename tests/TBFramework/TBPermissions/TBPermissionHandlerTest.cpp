/*
 * Follows a permission request from the rule that decides on a rationale popup, through the
 * popup's buttons and the system question, to the granted or denied event, and covers the settings
 * popup that helps after a refusal. The base fixture writes runtime data and shipped texts as
 * resources and picks platform, language and region before the handler is initialised. Two derived
 * fixtures bypass the handler and drive the Android helper and the editor helper directly. Android
 * answers need a Step before they can be seen, while the editor's simulation answers inside the
 * click or the call.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "TBFramework/TBBase/GenericPopup/TBGenericPopupManager.h"
#include "TBFramework/TBBase/GenericPopup/TBGenericPopupUI.h"
#include "TBFramework/TBBase/Language/TBBaseLanguageManager.h"
#include "TBFramework/TBBase/UI/UIClickableText.h"
#include "TBFramework/TBPermissions/TBPermissionHandler.h"
#include "TBFramework/TBPermissions/TBPermissionHelperAndroid.h"
#include "TBFramework/TBPermissions/TBPermissionHelperEditor.h"
#include "../TBBase/PopupTestSupport.h"
#include "android/JavaLocaleStandIn.h"
#include "android/PermissionHelperStandIn.h"
#include "android/dialogs/HeadlessNativeDialogs.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/threading/MainThread.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/testing/FileText.h"
#include "engine/ui/Text.h"

namespace TB::Permissions {
namespace {

using android::PermissionHelperStandIn;
using ::testing::ElementsAre;

// A world with the permissions module's shipped texts, on a device the test picks.
class PermissionTest : public Base::testing::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        // English on Global is a device where the camera needs no rationale. Tests that want the
        // China rule call Device again, before they start the module.
        Device(engine::RuntimePlatform::Android, engine::SystemLanguage::English, "Global");
        const std::filesystem::path shipped = std::filesystem::path(QUILLORA_SOURCE_DIR) / "content" / "Resources";
        // Each file keeps its path relative to content/Resources, so the test world holds the
        // texts under the same names as the shipped resources.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(shipped / "TBPermissions"))
            if (entry.is_regular_file())
                WriteResource(std::filesystem::relative(entry.path(), shipped).string(), engine::testing::FileText(entry.path()));
        // The events are reached through static functions, not through the handler member, so
        // these listeners can be added before the module is initialised. The prefix keeps the two
        // outcomes apart in the one list.
        TBPermissionHandler::OnPermissionRequestAuthorized().Add(
            engine::Event<std::string>::Handler([this](const std::string& type) { answers.push_back("granted " + type); }));
        TBPermissionHandler::OnPermissionRequestDenied().Add(
            engine::Event<std::string>::Handler([this](const std::string& type) { answers.push_back("denied " + type); }));
    }

    // Each call writes the whole runtime data file again, so the last call decides the region. A
    // region text other than "China" counts as Global, a misspelt one included.
    void Device(engine::RuntimePlatform platform, engine::SystemLanguage language, const std::string& region) {
        nlohmann::json data;
        data["buildInformationData"] = {{"platform", "GooglePlay"},
                                        {"defaultLanguage", "English"},
                                        {"supportedLanguages", {"English", "ChineseSimplified", "ChineseTraditional"}}};
        data["baseInformationData"] = {{"killPrivacyPolicy", true}};
        data["gameInformationData"] = {{"region", region == "China" ? 2 : 1}};  // TBBaseRegion by value
        WriteResource("TBBaseRuntimeData.json", data.dump());
        engine::Application::SetSystemLanguage(language);
        engine::Application::SetPlatform(platform);
        engine::Application::SetIsPlaying(true);  // the region is read as the app reads it before the framework starts
    }

    // The module as the framework starts it, its texts loaded.
    TBPermissionHandler& Started() {
        // The texts load over several frames, and the default rationales are bare keys until then,
        // so this steps until the module's language is there or 20 real seconds have passed. A
        // timeout marks the test as failed but still returns the handler.
        handler.Initialize();
        EXPECT_TRUE(StepUntilRealTime(
            [] { return Base::TBBaseLanguageManager::Instance().IsModuleLanguageLoaded(TBPermissionHandler::ModuleKey); }, 20.0));
        return handler;
    }

    static std::shared_ptr<PermissionHelperStandIn> Native() { return PermissionHelperStandIn::Current(); }
    // The popup object may not exist before the first popup, hence the null check. Being active in
    // the hierarchy also rules out a popup whose parent is hidden.
    static bool PopupShowing() {
        auto* ui = Base::testing::popups::PopupUI();
        return ui && ui->gameObject()->activeInHierarchy();
    }
    // Opening, closing and passing on the answer can take more than one frame; five steps leave
    // room for them before a test looks.
    void SettlePopup() {
        for (int frame = 0; frame < 5; ++frame) Step();
    }

    TBPermissionHandler handler;
    // Handler events in order of arrival, for example "denied CAMERA". Tests clear the list
    // between requests so that each assertion sees a single answer.
    std::vector<std::string> answers;
};

TEST_F(PermissionTest, TheChinaMarketRuleDependsOnPlatformLanguageRegionAndPermission) {
    struct Case {
        engine::RuntimePlatform platform;
        engine::SystemLanguage language;
        const char* region;
        const char* type;
        bool rationale;
    };
    using P = engine::RuntimePlatform;
    using L = engine::SystemLanguage;
    // The rows show that a rationale needs three things together: Android, a permission on the
    // sensitive list, and either a Chinese language or the China region. Row two has just the
    // language and row four just the region, and both give true. PhotoLibrary and Notification
    // stay false with language and region both Chinese, and so does CAMERA off Android.
    const Case cases[] = {
        {P::Android, L::English, "Global", "CAMERA", false},
        {P::Android, L::ChineseSimplified, "Global", "CAMERA", true},
        {P::Android, L::ChineseTraditional, "Global", "RECORD_AUDIO", true},
        {P::Android, L::English, "China", "WRITE_EXTERNAL_STORAGE", true},
        {P::Android, L::ChineseSimplified, "China", "ACCESS_FINE_LOCATION", true},
        {P::Android, L::ChineseSimplified, "China", "PhotoLibrary", false},
        {P::Android, L::ChineseSimplified, "China", "Notification", false},
        {P::LinuxPlayer, L::ChineseSimplified, "China", "CAMERA", false},
        {P::IPhonePlayer, L::ChineseSimplified, "China", "CAMERA", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(engine::ToString(c.platform)) + " " + engine::ToString(c.language) + " " + c.region + " " +
                     c.type);
        // Each row gets a fresh world. The calls stay balanced because the test runner's own SetUp
        // is closed by the first TearDown here, and its final TearDown closes the last SetUp.
        // Device has to come after SetUp, which puts the default device back.
        TearDown();
        SetUp();
        Device(c.platform, c.language, c.region);
        EXPECT_EQ(TBPermissionHandler::ShouldShowRationale(c.type), c.rationale);
    }
}

TEST_F(PermissionTest, OnTheChinaMarketTheRationaleComesFirstAndDecliningItNeverAsksTheSystem) {
    Device(engine::RuntimePlatform::Android, engine::SystemLanguage::ChineseSimplified, "Global");
    // The system would grant if it were asked, so a "denied" in this test can come from nowhere
    // but the rationale popup.
    Native()->SetGrantOnRequest(true);
    auto& module = Started();
    // The back key has to count as declining, just like the Cancel button. Running both in one
    // started module also shows that an earlier refusal of the rationale is not remembered.
    for (const bool back : {false, true}) {
        SCOPED_TRACE(back ? "back key" : "Cancel");
        answers.clear();
        module.RequestPermission(TBPermissionRequestCameraData());
        SettlePopup();
        ASSERT_TRUE(PopupShowing()) << "shown again for every request";
        EXPECT_EQ(PopupUI()->messageText->text(), TBPermissionDefaultRationale::GetLocalizedRationale("CAMERA"));
        EXPECT_THAT(PopupUI()->messageText->text(), ::testing::HasSubstr("相机"));
        back ? PressBack() : TapLeft();
        SettlePopup();
        EXPECT_THAT(answers, ElementsAre("denied CAMERA"));
    }
    EXPECT_TRUE(Native()->Requests().empty());

    answers.clear();
    module.RequestPermission(TBPermissionRequestCameraData());
    SettlePopup();
    // The right button accepts the rationale, and the request then goes on to the system. The
    // request list was empty until now, so it holds CAMERA exactly once.
    TapRight();
    SettlePopup();
    EXPECT_THAT(Native()->Requests(), ElementsAre("CAMERA"));
    EXPECT_THAT(answers, ElementsAre("granted CAMERA"));
}

TEST_F(PermissionTest, AnAndroidAnswerArrivesAFrameLaterNeverInsideTheRequest) {
    Native()->SetGrantOnRequest(false);
    auto& module = Started();
    module.RequestPermission(TBPermissionRequestMicrophoneData());
    EXPECT_FALSE(PopupShowing()) << "English on Global: no rationale";
    EXPECT_THAT(Native()->Requests(), ElementsAre("RECORD_AUDIO")) << "the system is asked at once";
    EXPECT_TRUE(answers.empty());
    // The refusal was prepared before the request, yet it becomes visible with this Step. Callers
    // can rely on RequestPermission returning before their listeners run.
    Step();
    EXPECT_THAT(answers, ElementsAre("denied RECORD_AUDIO"));
}

TEST_F(PermissionTest, AlwaysAndNeverOverrideTheRuleAndARequestBeforeInitialiseIsIgnored) {
    Device(engine::RuntimePlatform::Android, engine::SystemLanguage::ChineseSimplified, "China");
    Native()->SetGrantOnRequest(true);
    // Uses the member directly instead of Started(), so the handler is not yet initialised. The
    // device calls for a rationale and the system would grant, which makes the missing popup,
    // request and answer a result of that alone.
    handler.RequestPermission(TBPermissionRequestCameraData());
    SettlePopup();
    EXPECT_FALSE(PopupShowing());
    EXPECT_TRUE(Native()->Requests().empty());
    EXPECT_TRUE(answers.empty()) << "not initialised: no answer at all";

    auto& module = Started();
    // On this device the camera would need a rationale, as the table above shows. Never skips the
    // popup and goes straight to the system, so a single Step brings the answer.
    module.RequestPermission(TBPermissionRequestCameraData(nullptr, TBPermissionShowRationaleType::Never));
    Step();
    EXPECT_THAT(answers, ElementsAre("granted CAMERA"));

    module.RequestPermission(TBPermissionRequestData());
    SettlePopup();
    EXPECT_FALSE(PopupShowing()) << "a request without permission data is not complete";

    // Always shows it off the sensitive list too, with the text given.
    module.RequestPermission(
        TBPermissionRequestPhotoLibraryDataIOS(nullptr, TBPermissionShowRationaleType::Always, "Photos, please"));
    SettlePopup();
    ASSERT_TRUE(PopupShowing());
    EXPECT_EQ(PopupUI()->messageText->text(), "Photos, please");
}

TEST_F(PermissionTest, DefaultRationalesAndSettingsTextsComeFromTheModuleTable) {
    // Before the texts load the request carries the key itself.
    EXPECT_EQ(TBPermissionRequestCameraData().rationale, "PermissionCamera");
    // PhotoLibrary has no default rationale, so the fallback is a sentence naming the permission
    // rather than a key to look up.
    EXPECT_EQ(TBPermissionRequestPhotoLibraryDataIOS().rationale, "Missing rationale for permission PhotoLibrary");
    Started();
    // A rationale of two spaces counts as not given and is replaced by the default. The text is
    // fixed when the request is built, so a request built before the texts load keeps the bare
    // key.
    EXPECT_EQ(TBPermissionRequestCameraData(nullptr, TBPermissionShowRationaleType::IfRequired, "  ").rationale,
              TBPermissionDefaultRationale::GetLocalizedRationale("CAMERA"));
    // Keeps the comparison above honest: with the texts missing, both of its sides would be the
    // same key and it would pass all the same.
    EXPECT_NE(TBPermissionDefaultRationale::GetLocalizedRationale("CAMERA"), "PermissionCamera");
    EXPECT_EQ(TBPermissionDefaultRationale::GetLocalizedSettingsRedirect("RECORD_AUDIO"),
              "Microphone access is switched off for this app. Open the settings and allow it to go on.");
    EXPECT_EQ(TBPermissionDefaultRationale::GetLocalizedSettingsRedirect("CAMERA"),
              "The camera is switched off for this app. Open the settings and allow the camera to go on.");
    // Location is on the sensitive list but has no settings text, so the lookup returns a message
    // naming the permission instead of an empty string.
    EXPECT_EQ(TBPermissionDefaultRationale::GetLocalizedSettingsRedirect("ACCESS_FINE_LOCATION"),
              "Missing key for permission ACCESS_FINE_LOCATION");
    EXPECT_EQ(TBPermissionPhotoLibraryDataIOS(TBPermissionPhotoLibraryAccessLevel::ReadWrite).accessLevelString, "ReadWrite");
}

TEST_F(PermissionTest, TheSettingsPopupOpensTheSettingsPageOnOKEvenWithoutACallback) {
    Started();
    TBPermissionHandler::ShowSettingsPopup("RECORD_AUDIO");
    SettlePopup();
    ASSERT_TRUE(PopupShowing());
    EXPECT_THAT(PopupUI()->messageText->text(), ::testing::StartsWith("Microphone access"));
    TapRight();
    // The count is read straight after the tap, with no callback given: opening the page belongs
    // to the OK button itself and does not depend on the caller.
    EXPECT_EQ(Native()->AppSettingsOpened(), 1);

    std::vector<bool> heard;
    TBPermissionHandler::ShowSettingsPopup("CAMERA", [&heard](bool open) { heard.push_back(open); });
    SettlePopup();
    TapLeft();
    SettlePopup();
    // Cancel reports false to the callback and leaves the settings page alone, so the count stays
    // at the 1 from the first popup.
    EXPECT_THAT(heard, ElementsAre(false));
    EXPECT_EQ(Native()->AppSettingsOpened(), 1);
}

// The Android helper on the native class's answers.
class AndroidHelperTest : public PermissionTest {
protected:
    // Held by pointer so that the helper is built after the base SetUp has chosen the platform,
    // not together with the fixture.
    std::unique_ptr<TBPermissionHelperAndroid> made;
    // The helper's own events, kept apart from the handler's events in answers.
    std::vector<std::string> heard;
    void SetUp() override {
        PermissionTest::SetUp();
        made = std::make_unique<TBPermissionHelperAndroid>();
        made->OnAuthorized.Add(engine::Event<std::string>::Handler([this](const std::string& t) { heard.push_back("granted " + t); }));
        made->OnDenied.Add(engine::Event<std::string>::Handler([this](const std::string& t) { heard.push_back("denied " + t); }));
    }
    // The helper is released while the engine world it was built in still stands, and the base
    // takes that world down afterwards.
    void TearDown() override {
        made.reset();
        PermissionTest::TearDown();
    }
    TBPermissionHelperAndroid& helper() { return *made; }
};

TEST_F(AndroidHelperTest, ATypeAndroidDoesNotServeIsLoggedAndNeverAnswered) {
    const TBPermissionData location("ACCESS_FINE_LOCATION");
    // The native side holds the permission, yet HasPermission below is false: a type the helper
    // does not serve is turned away before the native answer counts.
    Native()->SetPermissionHeld("ACCESS_FINE_LOCATION", true);
    EXPECT_FALSE(helper().HasPermission(location));
    EXPECT_TRUE(log().Contains(TBPermissionHelperAndroid::Error_NotHavePermission));
    helper().RequestPermission(location);
    Step();
    EXPECT_TRUE(Native()->Requests().empty());
    EXPECT_TRUE(heard.empty());
    Native()->SetCanRequest(false);
    EXPECT_FALSE(helper().CanRequestPermission(location)) << "asked of the native side, no list check";
    Native()->SetCanRequest(true);
    EXPECT_TRUE(helper().CanRequestPermission(location));
}

TEST_F(AndroidHelperTest, OnlyAuthorizedAndDeniedRaiseACallback) {
    // An empty list means that the request ends without an event, so a caller waiting on these
    // events hears nothing for NotDetermined, Restricted or Provisional. A text outside the known
    // statuses, such as "maybe", is silent too but leaves a log line.
    const struct {
        const char* result;
        std::vector<std::string> heard;
    } cases[] = {
        {"Authorized", {"granted CAMERA"}}, {"Denied", {"denied CAMERA"}}, {"NotDetermined", {}}, {"Restricted", {}},
        {"Provisional", {}},                {"maybe", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        heard.clear();
        Native()->SetRequestResult(c.result);
        helper().RequestPermission(TBPermissionCameraData());
        Step();
        EXPECT_EQ(heard, c.heard);
    }
    EXPECT_TRUE(log().Contains("Unknown permission status \"maybe\""));
}

TEST_F(AndroidHelperTest, AProxyDeliversItsFirstAnswerOnceOnTheMainThread) {
    std::vector<std::string> delivered;
    // Built by hand to play the native side. The dispatcher's channel carries an answer from
    // another thread to the main one, and shared ownership lets the thread keep its own hold on
    // the proxy.
    auto proxy = std::make_shared<TBPermissionCallBackAndroid>(
        "android.permission.CAMERA",
        [&delivered](const std::string& permission, const std::string& result) {
            EXPECT_TRUE(engine::MainThread::IsCurrent());
            delivered.push_back(permission + " " + result);
        },
        TBPermissionDispatcherAndroid::Instance()->channel());
    std::thread native([proxy] {
        proxy->OnRequestPermissionResult("Denied");
        proxy->OnRequestPermissionResult("Authorized");
    });
    // After the join both answers have been given, so the empty list below proves that delivery
    // waits for the main thread's Step rather than that the thread was slow.
    native.join();
    EXPECT_TRUE(delivered.empty());
    EXPECT_NE(engine::GameObject::Find(TBPermissionDispatcherAndroid::ObjectName), nullptr);
    Step();
    EXPECT_THAT(delivered, ElementsAre("android.permission.CAMERA Denied"));
    // The first answer also stays in the proxy: the later "Authorized" neither replaces the stored
    // result nor causes a second call.
    EXPECT_EQ(proxy->result, "Denied");
}

TEST_F(AndroidHelperTest, ASystemRefusalIsForGoodAndTheSettingsPopupTakesOver) {
    // The system question is a native dialog; "no" refuses and the system will not ask again.
    helper().RequestPermission(TBPermissionCameraData());
    ASSERT_TRUE(android::HeadlessNativeDialogs::Current());
    EXPECT_EQ(android::HeadlessNativeDialogs::Current()->OpenCount(), 1);
    android::HeadlessNativeDialogs::Current()->Answer("no");
    Step();
    EXPECT_THAT(heard, ElementsAre("denied CAMERA"));
    // The refusal is kept per permission: the camera can no longer be requested, while the
    // microphone, not asked yet, still can.
    EXPECT_FALSE(helper().CanRequestPermission(TBPermissionCameraData()));
    EXPECT_TRUE(helper().CanRequestPermission(TBPermissionMicrophoneData()));
}

// The editor's simulation of the system question in the preferences.
class EditorHelperTest : public PermissionTest {
protected:
    void SetUp() override {
        PermissionTest::SetUp();
        // The platform changes before the helper is built, so its constructor already runs as in
        // the editor.
        engine::Application::SetPlatform(engine::RuntimePlatform::LinuxEditor);
        helper = std::make_unique<TBPermissionHelperEditor>();
        helper->OnAuthorized.Add(engine::Event<std::string>::Handler([this](const std::string& t) { heard.push_back("granted " + t); }));
        helper->OnDenied.Add(engine::Event<std::string>::Handler([this](const std::string& t) { heard.push_back("denied " + t); }));
    }
    void TearDown() override {
        helper.reset();
        PermissionTest::TearDown();
    }
    // The popup object exists from the start and is shown or hidden as needed, so this can be
    // called before the first request.
    bool Asking() const { return helper->RequestPopUp()->gameObject()->activeSelf(); }

    std::unique_ptr<TBPermissionHelperEditor> helper;
    std::vector<std::string> heard;
};

TEST_F(EditorHelperTest, RequestStatesMoveFromNotDeterminedToTheAnswerAndTheSettingsPopupRestoresThem) {
    const TBPermissionCameraData camera;
    EXPECT_TRUE(helper->CanRequestPermission(camera));
    EXPECT_FALSE(helper->HasPermission(camera));
    EXPECT_FALSE(Asking());

    helper->RequestPermission(camera);
    ASSERT_TRUE(Asking());
    EXPECT_EQ(helper->RequestPopUp()->txt_Permission->text(), "CAMERA");
    // The click raises the event itself, without a Step, and stores the refusal that the following
    // checks meet.
    helper->RequestPopUp()->OnBtnNotAllowClick();
    EXPECT_THAT(heard, ElementsAre("denied CAMERA"));
    EXPECT_FALSE(helper->CanRequestPermission(camera));
    helper->RequestPermission(camera);
    EXPECT_FALSE(Asking()) << "refused at once from then on";
    EXPECT_THAT(heard, ElementsAre("denied CAMERA", "denied CAMERA"));

    // The settings popup takes its switches from the stored states, so after the refusal the
    // camera shows as off. One click turns it on and stores the grant, which is a way back from a
    // refusal that a new request does not offer.
    helper->ShowAppSettings();
    auto* settings = helper->AppSettingsPopUp();
    EXPECT_FALSE(settings->isCameraOn);
    settings->OnBtnCameraClick();
    EXPECT_TRUE(helper->HasPermission(camera));
    heard.clear();
    helper->RequestPermission(camera);
    EXPECT_THAT(heard, ElementsAre("granted CAMERA")) << "granted at once, without the popup";
    EXPECT_FALSE(Asking());

    // A type with no seeded state starts as not determined.
    const TBPermissionData storage("WRITE_EXTERNAL_STORAGE");
    EXPECT_TRUE(helper->CanRequestPermission(storage));
    helper->RequestPermission(storage);
    ASSERT_TRUE(Asking());
    helper->RequestPopUp()->OnBtnAllowClick();
    EXPECT_TRUE(helper->HasPermission(storage));
    // True here means not yet decided rather than not refused: after a grant there is nothing left
    // to ask, so this is false as well.
    EXPECT_FALSE(helper->CanRequestPermission(storage));
    // The state is kept in the preferences under "RequestPermission" followed by the type, with
    // the status name as its value. Renaming either would orphan the stored answers.
    EXPECT_EQ(engine::PlayerPrefs::GetString("RequestPermissionWRITE_EXTERNAL_STORAGE"), "Authorized");
}

}  // namespace
}  // namespace TB::Permissions
