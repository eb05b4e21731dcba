/*
 * Follows a scanned card from link text through the decoder and the module to the page, the
 * statistics and the stars. Most tests build a module with MakeModule, feed it link texts or a
 * simulated camera picture, then read what it left in QRCode's static history and latest result
 * and in the captured log. That static state is shared between modules, so a test that scans the
 * same card twice has to reset it in between. Game time is advanced with RunFor and Step, while
 * tests that wait for the decoding worker use real time. The star tests add a sound player and
 * check fills, animators and sounds at chosen moments.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <vector>

#include "TBFramework/testmode/TBBaseTestMode.h"
#include "app/cards/CardPicture.h"
#include "app/cards/NewCharacterLearnedHint.h"
#include "app/cards/QRCode.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "engine/core/RectTransform.h"
#include "app/cards/CardsScenes.h"
#include "app/cards/QRCodeScanBase.h"
#include "app/cards/QRCodeCharacterCard.h"
#include "app/cards/QRCodeUI.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "app/cards/MainHubSFX.h"
#include "TBFramework/common/SoundTestSupport.h"
#include "app/utils/EffectPlayer.h"
#include "app/core/QLLogger.h"
#include "app/core/RunModes.h"
#include "app/data/LearningDataFixture.h"
#include "app/data/RuntimeDataManager.h"
#include "engine/core/GameObject.h"
#include "sdk/Backends.h"
#include "sdk/camera/ImageFileCamera.h"
#include "sdk/qrcode/QRCodeDecoder.h"

namespace TB::QL::Cards {
namespace {

using sdk::camera::CameraDevice;
using sdk::camera::CameraKind;

// Written into the settings file by SetUp and also used to build the expected links, so both sides
// change together.
constexpr const char* Prefix = "https://biz.example.com/weapp/ql";

// A dictionary of 永 (1), 大 (2) and the radical 氵 (20001); cards link to Prefix.
class QRCardTest : public LearningDataFixture {
protected:
    // The dictionary and the card settings are in place before a test looks up a character or
    // builds a link. Test mode has to be on before the logger is initialised, because the logger
    // takes its state from it and a logger that is off drops the ordinary lines many tests look
    // for.
    void SetUp() override {
        LearningDataFixture::SetUp();
        WriteDictionary({Make(1, "永", "yong3"), Make(2, "大", "da4"), Make(20001, "氵", "shui3")});
        WriteResource("Configs/QRCardSettings.json", std::string(R"({"cardUrl":")") + Prefix + R"("})");
        Base::TBBaseTestMode::Instance()->SetEnabled(true);
        QLLogger::Initialize();
        // Product events go out as from a loaded scene.
        RunModes::EditorDirectRunMode = false;
    }

    // Dereferences the lookup without a check, so pass only names that SetUp put in the
    // dictionary.
    static const Character& Find(const std::string& name) { return *CharacterDictionary::FindCharacter(name); }
    // The last value is the camera side: true for the back camera, false for the front one.
    static QRCodeResultData Entry(const std::string& name, float duration, bool back) { return {Find(name), duration, back}; }

    // The module comes without a page or a UI. Tests that need one assign it before they scan or
    // start the module.
    QRCode* MakeModule() { return engine::GameObject::Create("QRCode")->AddComponent<QRCode>(); }
};

TEST_F(QRCardTest, CardLinksAreLegalOnlyWithThePrefixAndOneKnownCharacterAsWritten) {
    struct Case {
        std::string text;
        const char* character;  // none: not legal
    };
    const std::string p = Prefix;
    const std::vector<Case> cases = {
        {p + "?char=永", "永"},
        {p + "?from=card&char=大", "大"},
        {"scan:" + p + "/v2?char=大", "大"},  // the prefix anywhere in the part before "?"
        {p + "?char=%E6%B0%B8", nullptr},     // no percent-decoding
        {p + "?char=氵", nullptr},            // a radical
        {p + "?char=永大", nullptr},          // a word
        {p + "?char=山", nullptr},            // not in the dictionary
        {p + "?char=", nullptr},
        {p + "?char=永&char=大", nullptr},    // a key twice
        {p + "?char=永&x", nullptr},          // a part without "="
        {p, nullptr},
        {"https://other.example.com/weapp/ql?char=永", nullptr},
        {"https://other.example.com/?next=" + p + "&char=永", nullptr},  // the prefix only in the query
        {"", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The junk start value proves that a refused link sets the out parameter to null, since a
        // pointer left untouched would fail the check below.
        const Character* character = reinterpret_cast<const Character*>(1);
        EXPECT_EQ(QRCode::IsLegalCharacter(c.text, character), c.character != nullptr);
        if (c.character) {
            ASSERT_NE(character, nullptr);
            EXPECT_EQ(character->CharacterName, c.character);
        } else {
            EXPECT_EQ(character, nullptr);
        }
    }
    // Links are built with the character itself, not percent-encoded, which is the one form the
    // check above accepts.
    EXPECT_EQ(QRCode::CardLink(Find("永")), p + "?char=永");
}

TEST_F(QRCardTest, ScanStatisticsNeedADurationAboveZeroAndTheLastEntryGivesTheSide) {
    // This is a reference to the shared history, so assigning to it below replaces what the
    // statistics read.
    auto& history = QRCode::HistoryScanResults();
    EXPECT_FALSE(QRCode::GetScanAverageTime()) << "an empty history has no average";
    EXPECT_FALSE(QRCode::GetScanResultParams(-1));
    // Both entries count as scans but have no usable time, so the result is the same as for an
    // empty history.
    history = {Entry("永", 0.0f, true), Entry("大", 0.0f, true)};
    EXPECT_FALSE(QRCode::GetScanTimeHighResult());
    EXPECT_FALSE(QRCode::GetScanResultParams(-1)) << "durations of 0 give no statistics";

    // The times add up to 12 over 5 scans, an average of 2.4. The minimum 1.0 occurs at the second
    // and fourth entries and the maximum 4.0 at the third and fifth. Their sides differ, so the
    // side reported tells which of the equal entries was taken.
    history = {Entry("永", 2.0f, true), Entry("大", 1.0f, true), Entry("永", 4.0f, false), Entry("大", 1.0f, false),
               Entry("大", 4.0f, true)};
    const auto params = QRCode::GetScanResultParams(-1);
    ASSERT_TRUE(params);
    EXPECT_EQ(params->ScanCount, 5);
    EXPECT_FLOAT_EQ(params->ScanTimeLow, 1.0f);
    EXPECT_EQ(params->ScanTimeLowChar, "大");
    EXPECT_TRUE(params->ScanTimeLowSide) << "the earliest of equal minima";
    EXPECT_FLOAT_EQ(params->ScanTimeHigh, 4.0f);
    EXPECT_EQ(params->ScanTimeHideChar, "永");
    EXPECT_FALSE(params->ScanTimeHighSide) << "the earliest of equal maxima";
    EXPECT_FLOAT_EQ(params->ScanTimeAvg, 2.4f);
    EXPECT_TRUE(params->ScanSide) << "the last entry's side";
    // The argument is a character ID, and -1 above means no particular character. The latest entry
    // of ID 1 is the third one, made with the front camera, although the whole history ends on the
    // back camera.
    EXPECT_FALSE(QRCode::GetScanResultParams(1)->ScanSide) << "永 was last scanned with the front camera";
    // An ID without entries still yields statistics, with the side falling back to false.
    EXPECT_FALSE(QRCode::GetScanResultParams(7)->ScanSide) << "never scanned";
}

TEST_F(QRCardTest, ACardCountsOnceWhileHeldAndAgainAfterAnother) {
    auto* module = MakeModule();
    const std::string a = QRCode::CardLink(Find("永"));
    const std::string b = QRCode::CardLink(Find("大"));
    // Scans arrive at 0.5, 1.0, 1.5 and 2.0 s. The second 永 equals the latest result and is
    // dropped without restarting the timing, so 大 at 1.5 s is measured from 0.5 s and gets a
    // duration of 1.0. The last 永 counts again because 大 came between.
    for (const auto& scan : std::vector<std::string>{a, a, b, a}) {
        RunFor(0.5f);
        module->HandleOnQRCodeScanResult({scan});
    }
    ASSERT_EQ(QRCode::HistoryScanResults().size(), 3u) << "A, A, B, A";
    EXPECT_EQ(QRCode::HistoryScanResults()[1].CharacterResult.CharacterName, "大");
    EXPECT_NEAR(QRCode::HistoryScanResults()[0].ScanDuration, 0.5f, 0.02f);
    EXPECT_NEAR(QRCode::HistoryScanResults()[1].ScanDuration, 1.0f, 0.02f) << "the second A left the stopwatch running";
    EXPECT_EQ(QRCode::LatestResult(), 1);

    // Two cards in one result are refused as a whole, even though each is legal alone. Neither
    // this nor the foreign link below may change the history or the latest result.
    module->HandleOnQRCodeScanResult({a, b});
    module->HandleOnQRCodeScanResult({"https://elsewhere.example/?char=大"});
    EXPECT_EQ(QRCode::HistoryScanResults().size(), 3u);
    EXPECT_EQ(QRCode::LatestResult(), 1);
    EXPECT_TRUE(log().Contains("一次只能扫描一张字卡"));
    EXPECT_TRUE(log().Contains("这个不是互动字卡，这个游戏要用互动字卡玩哦"));
}

TEST_F(QRCardTest, TheFirstCardSlidesInAndALaterOneTurnsThePageOver) {
    auto* module = MakeModule();
    module->characterPage = CharacterPage::Place(engine::ui::UIBuilder::CreateCanvas("Hub").Child("Page"));
    // The page is hidden, as it is before any card has been shown, so the first scan has to bring
    // it in.
    module->characterPage->gameObject()->SetActive(false);
    auto* page = module->characterPage->GetComponent<engine::RectTransform>();
    module->HandleOnQRCodeScanResult({QRCode::CardLink(Find("永"))});
    EXPECT_EQ(module->characterPage->characterText->text(), "永");
    // Read before any frame has run, so this is the starting point of the slide and not a place
    // along it.
    EXPECT_GT(page->anchoredPosition().x, 100.0f) << "it starts off to the side";
    RunFor(0.6f);
    EXPECT_NEAR(page->anchoredPosition().x, 0.0f, 0.01f);

    module->HandleOnQRCodeScanResult({QRCode::CardLink(Find("大"))});
    // The turn narrows the page to nothing and widens it again. After 0.2 s it is still narrowing
    // with the old text, by 0.6 s the text has been swapped, and by 1.0 s the full width is back.
    RunFor(0.2f);
    const float narrowed = page->localScale().x;
    EXPECT_GT(narrowed, 0.0f);
    EXPECT_LT(narrowed, 1.0f);
    EXPECT_EQ(module->characterPage->characterText->text(), "永") << "the old card until the page is edge-on";
    RunFor(0.4f);
    EXPECT_EQ(module->characterPage->characterText->text(), "大");
    RunFor(0.4f);
    EXPECT_FLOAT_EQ(page->localScale().x, 1.0f);
}

TEST_F(QRCardTest, ALessonThatTaughtTheCardsCharacterIsCelebratedOnTheWayBack) {
    // Both the latest result and the start action must be set before StartModule, which shows the
    // remembered card and uses up the action in the same call.
    QRCode::LatestResult() = 2;
    DataManagement::RuntimeDataManager::MainHubStartAction.SetAction(
        MainHubStartAction::ActionType::NewCharactersLearned, NewCharacterLearnedHintController::NewCharacterLearnedParams{{Find("大")}});
    MakeModule()->StartModule({});
    EXPECT_TRUE(log().Contains("QRCode: show card 大 (id 2)")) << "the last card is back on screen";
    ASSERT_NE(NewCharacterLearnedHintController::Instance(), nullptr);
    // The one character taught gives one hint card. The instance is asserted first because this
    // line reads through it.
    EXPECT_EQ(NewCharacterLearnedHintController::Instance()->_newCharacterCards.size(), 1u);
    EXPECT_FALSE(DataManagement::RuntimeDataManager::MainHubStartAction.HasAction()) << "the action is used up";
}

TEST_F(QRCardTest, TheCameraAskedForIsTheLargestWideAngleOneUpTo1080Rows) {
    // Spares the cases below from spelling out the device type; the name and sizes are moved in.
    const auto device = [](std::string name, bool front, CameraKind kind, std::vector<sdk::camera::CameraResolution> sizes) {
        return CameraDevice{std::move(name), front, kind, std::move(sizes)};
    };
    struct Case {
        const char* what;
        std::vector<CameraDevice> devices;
        bool front;
        CameraRequest request;
    };
    // A size qualifies when it is above 1280 × 720 and has no more than 1080 rows, on a wide-angle
    // camera with the requested facing. Without any size above 1280 × 720 the name stays empty. A
    // camera offering only 3840 × 2160 is still named, but asked for 1280 × 720. With equal rows
    // the wider size wins, so 2560 × 1080 beats 1920 × 1080.
    const std::vector<Case> cases = {
        {"no camera", {}, false, {"", 1280, 720}},
        {"nothing above 1280 × 720", {device("back", false, CameraKind::WideAngle, {{1280, 720, 30}, {640, 480, 30}})}, false, {"", 1280, 720}},
        {"4K and 1080p", {device("back", false, CameraKind::WideAngle, {{3840, 2160, 30}, {1920, 1080, 30}})}, false, {"back", 1920, 1080}},
        {"only 4K", {device("back", false, CameraKind::WideAngle, {{3840, 2160, 30}})}, false, {"back", 1280, 720}},
        {"the other facing",
         {device("back", false, CameraKind::WideAngle, {{1920, 1080, 30}}), device("front", true, CameraKind::WideAngle, {{1600, 900, 30}})},
         true, {"front", 1600, 900}},
        {"not wide-angle",
         {device("tele", false, CameraKind::Telephoto, {{1920, 1080, 30}}), device("wide", false, CameraKind::WideAngle, {{1440, 1080, 30}})},
         false, {"wide", 1440, 1080}},
        {"the largest device wins",
         {device("a", false, CameraKind::WideAngle, {{1600, 900, 30}}), device("b", false, CameraKind::WideAngle, {{1920, 1080, 30}, {2560, 1080, 30}})},
         false, {"b", 2560, 1080}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CameraRequest request = QRCodeScanBase::GetDeviceInfo(c.devices, c.front);
        EXPECT_EQ(request.deviceName, c.request.deviceName);
        EXPECT_EQ(request.width, c.request.width);
        EXPECT_EQ(request.height, c.request.height);
    }
}

// The card as a camera would see it: turned, smaller, on a table.
engine::Texture2D Photo(const std::string& link, float degrees) {
    // Only the link and the angle vary between callers. The other arguments are fixed, so the same
    // call asks for the same picture.
    const auto card = CardPicture::MakeCard(link, 1, 1);
    return CardPicture::MakePhoto(*card, degrees, 0.55f, 1280, 720, 7);
}

TEST_F(QRCardTest, AGeneratedCardPhotographedAtAnAngleIsDecodedToItsCharacter) {
    const std::string link = QRCode::CardLink(Find("大"));
    // An upright card and a turn in each direction, to show that the decoder does not depend on
    // the card being straight.
    for (const float degrees : {0.0f, 17.0f, -35.0f}) {
        SCOPED_TRACE(degrees);
        const auto texts = sdk::qrcode::QRCodeDecoder::DetectAndDecode(sdk::qrcode::GrayImage::FromTexture(Photo(link, degrees)));
        // Exactly one text is demanded, so a second, false detection fails too. The assertion also
        // protects the front() call below.
        ASSERT_THAT(texts, ::testing::ElementsAre(link));
        const Character* character = nullptr;
        ASSERT_TRUE(QRCode::IsLegalCharacter(texts.front(), character));
        EXPECT_EQ(character->ID, 2);
    }
}

TEST_F(QRCardTest, TheModulesCameraFindsTheCardOnItsWorkerAndPausesAfterARecognition) {
    // The picture is put before the camera ahead of StartModule, so the frames the worker gets
    // already show the card.
    sdk::camera::ImageFileCamera::Current()->ShowPicture(Photo(QRCode::CardLink(Find("永")), 12.0f));
    auto* module = MakeModule();
    bool started = false;
    module->StartModule([&] { started = true; });
    // No step runs between the call and this check, so the start callback has to fire before
    // StartModule returns.
    EXPECT_TRUE(started);
    ASSERT_NE(module->Scanner(), nullptr);
    int restarts = 0;
    module->Scanner()->OnScanRestart.Add([&] { ++restarts; });
    // Decoding happens on a worker thread, which game time does not hurry, so the wait is in real
    // time with a limit of 20 s. The log is printed on failure to show how far the camera got.
    ASSERT_TRUE(StepUntilRealTime([] { return !QRCode::HistoryScanResults().empty(); }, 20.0)) << log().Dump();
    EXPECT_EQ(QRCode::HistoryScanResults()[0].CharacterResult.CharacterName, "永");
    EXPECT_TRUE(QRCode::HistoryScanResults()[0].UseBackCamera);
    EXPECT_TRUE(log().Contains("use device Simulated Camera, resolution: 1920 * 1080"));
    EXPECT_TRUE(log().Contains("webcam initialized"));
    EXPECT_TRUE(log().Contains("decode thread started"));
    EXPECT_TRUE(log().Contains("show card 永 (id 1) with animation"));

    // The same card stays in view: after the pause frames go to the worker again, and nothing
    // new is recorded.
    EXPECT_EQ(restarts, 1) << "the first frame handed over";
    // The pause after a recognition is counted in game time, so RunFor can pass it at once; the
    // extra half second leaves room for the next frame to be handed over.
    RunFor(QRCode::RestartDelay + 0.5f);
    EXPECT_EQ(restarts, 2);
    // Real time lets the worker finish the newly handed frame, so the unchanged history means the
    // held card was ignored and not merely still being decoded.
    StepForRealTime(0.5);
    EXPECT_EQ(QRCode::HistoryScanResults().size(), 1u);

    module->StopModule({});
    // Checked before the module is destroyed, because the scanner is reached through it.
    EXPECT_FALSE(module->Scanner()->IsCameraPlaying());
    engine::Destroy(module->gameObject());
    Step();
}

TEST_F(QRCardTest, TheSwitchButtonGoesToTheFrontCameraWhoseMirroredFramesStillReadTheCard) {
    // A front camera sees the card the wrong way round; the scanner turns it back.
    const engine::Texture2D photo = Photo(QRCode::CardLink(Find("大")), 8.0f);
    engine::Texture2D mirrored(photo.width(), photo.height());
    // Each row is reversed: with a width of 1280, column 0 goes to 1279 and column 1279 to 0. Rows
    // keep their place, so the picture is mirrored and not turned.
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x) mirrored.SetPixel(photo.width() - 1 - x, y, photo.GetPixel(x, y));
    auto camera = sdk::camera::ImageFileCamera::Current();
    // The back camera has nothing above 1280 × 720 and so gives the request without a name, while
    // the front one has a size that qualifies. The two log lines checked below therefore differ in
    // name and size.
    camera->SetDevices({{"Back", false, CameraKind::WideAngle, {{1280, 720, 30}}}, {"Front", true, CameraKind::WideAngle, {{1920, 1080, 30}}}});
    camera->ShowPicture(mirrored);
    auto* module = MakeModule();
    module->StartModule({});
    EXPECT_TRUE(log().Contains("use device NULL, resolution: 1280 * 720")) << "no back camera above 1280 × 720";
    // The back camera is shown the same mirrored picture and is expected to read it as well.
    ASSERT_TRUE(StepUntilRealTime([] { return !QRCode::HistoryScanResults().empty(); }, 20.0));
    EXPECT_TRUE(QRCode::HistoryScanResults()[0].UseBackCamera);
    // The same card stays in view across the switch. Without this reset the front camera's reading
    // would be dropped as the card still held, and the history would never reach two entries.
    QRCode::LatestResult().reset();

    module->SwitchCamera();
    EXPECT_TRUE(DataManagement::RuntimeDataManager::UseFrontCamera);
    EXPECT_TRUE(log().Contains("use device Front, resolution: 1920 * 1080"));
    // ScanSide describes the camera switched to: False is the front one, matching UseBackCamera in
    // the history.
    EXPECT_TRUE(log().Contains("LogEvent CamSwitchSide { CharProgress : 0 , ScanSide : False")) << log().Dump();
    ASSERT_TRUE(StepUntilRealTime([] { return QRCode::HistoryScanResults().size() == 2; }, 20.0));
    EXPECT_EQ(QRCode::HistoryScanResults()[1].CharacterResult.CharacterName, "大");
    EXPECT_FALSE(QRCode::HistoryScanResults()[1].UseBackCamera);
    // The chosen side is static and outlives the module, so it is put back for whatever runs next.
    DataManagement::RuntimeDataManager::UseFrontCamera = false;
}

TEST_F(QRCardTest, ScanningTimesOutOnceAfterFramesWithoutACodeAndTogglesCountAnew) {
    // A small camera keeps the worker's decoding of colour bars quick.
    sdk::camera::ImageFileCamera::Current()->SetDevices({{"Small", false, CameraKind::WideAngle, {{320, 240, 30}}}});
    auto* scanner = engine::GameObject::Create("Scanner")->AddComponent<QRCodeScanBase>();
    int timeouts = 0;
    scanner->OnScanTimeout.Add([&] { ++timeouts; });
    // No picture is set, so the camera's frames hold no code and only the timeout can fire.
    scanner->Initialize(3.0f, 2.0f, ResizeMode::Expand, false);
    ASSERT_TRUE(scanner->IsInitialized());
    RunFor(5.0f);
    EXPECT_EQ(timeouts, 1) << "it fires once and stays disarmed";
    // The 3 s spent switched off must not count. After switching on again nothing has fired at 1.5
    // s, but the timeout has come by 2.5 s, so the count began from zero.
    scanner->ToggleScanEnable(false);
    RunFor(3.0f);
    scanner->ToggleScanEnable(true);
    RunFor(1.5f);
    EXPECT_EQ(timeouts, 1);
    RunFor(1.0f);
    EXPECT_EQ(timeouts, 2);

    // The arguments are xMin, yMin, xMax and yMax as fractions of the frame, each limited to the
    // range 0 to 1: -0.5 becomes 0, 1.5 becomes 1, and 0.2 and 0.8 stay.
    scanner->SetupClipPercent(-0.5f, 0.2f, 1.5f, 0.8f);
    EXPECT_TRUE(log().Contains("clip area set to (0, 0.2), (1, 0.8)")) << log().Dump();
    // The back camera is already running, so the request is logged but must not initialise the
    // webcam a second time.
    scanner->ToggleCameraType(false);
    EXPECT_TRUE(log().Contains("camera type toggle to back"));
    EXPECT_EQ(log().Count("webcam initialized"), 1) << "the side already running is not restarted";
}

// A 1280 × 720 frame whose top-left quarter holds a card of `link`, the rest a plain grey.
engine::Texture2D CardInTopLeftQuarter(const std::string& link) {
    const auto card = CardPicture::MakeCard(link, 1, 1);
    // Made at 640 × 360, half the frame's width and height, so it can be copied pixel for pixel
    // without scaling.
    const engine::Texture2D quarter = CardPicture::MakePhoto(*card, 0.0f, 0.4f, 640, 360, 3);
    engine::Texture2D frame(1280, 720);
    // The whole frame is filled first and the quarter then overwrites its part, so no pixel is
    // left unset.
    for (int y = 0; y < 720; ++y)
        for (int x = 0; x < 1280; ++x) frame.SetPixel(x, y, engine::Color32(128, 128, 128, 255));
    // Row 0 is the bottom: the top quarter is rows 360 and up.
    for (int y = 0; y < 360; ++y)
        for (int x = 0; x < 640; ++x) frame.SetPixel(x, y + 360, quarter.GetPixel(x, y));
    return frame;
}

TEST_F(QRCardTest, OnlyTheFrameUnderTheScreensClipAreaIsDecoded) {
    sdk::camera::ImageFileCamera::Current()->SetDevices({{"Cam", false, CameraKind::WideAngle, {{1280, 720, 30}}}});
    sdk::camera::ImageFileCamera::Current()->ShowPicture(CardInTopLeftQuarter(QRCode::CardLink(Find("永"))));
    struct Case {
        const char* where;
        // Measured from the centre of the preview, with y pointing up.
        engine::Vector2 clipAt;  // on a 640 × 360 preview, the same shape as the frame
        bool read;
    };
    // The clip area is a square of 300 and the card's quarter spans x 0 to 320 and y 180 to 360 of
    // the preview. At (-160, 90) the clip covers x 10 to 310 and y from 120 up to the top edge,
    // nearly the whole quarter. At (160, 90) it starts at x 330 and misses the quarter. At (-160,
    // -90) it ends at y 240 and reaches only the quarter's lowest third.
    for (const Case& c : {Case{"over the card", {-160.0f, 90.0f}, true}, Case{"beside it", {160.0f, 90.0f}, false},
                          Case{"below it", {-160.0f, -90.0f}, false}}) {
        SCOPED_TRACE(c.where);
        // Every case shows the same card, so both the history and the latest result left by the
        // case before must go, or the card would be taken as already seen.
        QRCode::HistoryScanResults().clear();
        QRCode::LatestResult().reset();
        auto* module = MakeModule();
        module->ui = QRCodeUI::Place(engine::ui::UIBuilder::CreateCanvas("Hub").Child("QRCodeUI"), 640.0f, 360.0f, 300.0f);
        // The clip area is moved before the module starts, so that no frame is decoded under the
        // centred default.
        module->ui->_clipArea->rectTransform()->SetAnchoredPosition(c.clipAt);
        module->StartModule({});
        if (c.read) {
            EXPECT_TRUE(StepUntilRealTime([] { return !QRCode::HistoryScanResults().empty(); }, 20.0)) << log().Dump();
        } else {
            // There is no event to wait for when nothing should be read, so the worker gets a
            // fixed 3 s in which a wrong reading would show up.
            StepForRealTime(3.0);
            EXPECT_TRUE(QRCode::HistoryScanResults().empty());
        }
        EXPECT_TRUE(log().Contains("clip area set to (")) << log().Dump();
        // The old UI and module go before the next case, so that a late result of theirs cannot
        // land in the history the next case checks.
        engine::Destroy(module->ui->gameObject());
        engine::Destroy(module->gameObject());
        Step();
    }
}

TEST_F(QRCardTest, TheClipAreaIsAFractionOfThePreviewWhichTheFrontCameraDoubles) {
    auto* ui = QRCodeUI::Place(engine::ui::UIBuilder::CreateCanvas("Hub").Child("QRCodeUI"), 640.0f, 360.0f, 300.0f);
    // Compares all four edges with a small tolerance, since the fractions are floats.
    const auto near = [](const QRCodeUI::ClipPercent& clip, float xMin, float yMin, float xMax, float yMax) {
        return std::abs(clip.xMin - xMin) < 0.001f && std::abs(clip.yMin - yMin) < 0.001f && std::abs(clip.xMax - xMax) < 0.001f &&
               std::abs(clip.yMax - yMax) < 0.001f;
    };
    // The 300 square sits in the middle of 640 × 360: (640 - 300) / 2 = 170 to 470 across, and
    // (360 - 300) / 2 = 30 to 330 up.
    EXPECT_TRUE(near(ui->GetCameraClipPercent(), 170.0f / 640.0f, 30.0f / 360.0f, 470.0f / 640.0f, 330.0f / 360.0f));
    // Only the preview grows, to 1280 × 720, while the square keeps its 300. Its edges move to 490
    // and 790 across and 210 and 510 up, so it covers a smaller fraction of the frame.
    ui->ScalePreviewImage(QRCode::FrontScaleFactor);
    EXPECT_FLOAT_EQ(ui->previewImage->rectTransform()->rect().width, 1280.0f);
    EXPECT_TRUE(near(ui->GetCameraClipPercent(), 490.0f / 1280.0f, 210.0f / 720.0f, 790.0f / 1280.0f, 510.0f / 720.0f));
}

TEST_F(QRCardTest, InTestModeATypedCharacterOrIdIsShownAsIfItsCardWasScanned) {
    auto* module = MakeModule();
    module->ui = QRCodeUI::Place(engine::ui::UIBuilder::CreateCanvas("Hub").Child("QRCodeUI"), 640.0f, 360.0f, 300.0f);
    module->StartModule({});
    QATool* tool = module->ui->qaTool;
    ASSERT_TRUE(tool->gameObject()->activeSelf()) << "shown in test mode";
    struct Case {
        const char* typed;
        const char* shown;  // none: logged as invalid
    };
    // The second 大 in a row is recorded again, where a scanned card would be ignored as still
    // held. "id 1" is looked up by ID. The radical 氵 is in the dictionary but refused, as it is in
    // a card link.
    for (const Case& c : {Case{"大", "大"}, Case{"大", "大"}, Case{"id 1", "永"}, Case{"山2", nullptr}, Case{"氵", nullptr},
                          Case{"card", nullptr}}) {
        SCOPED_TRACE(c.typed);
        const std::size_t before = QRCode::HistoryScanResults().size();
        tool->input->SetText(c.typed);
        tool->button->onClick().Invoke();
        if (c.shown) {
            ASSERT_EQ(QRCode::HistoryScanResults().size(), before + 1) << "no same-card test";
            EXPECT_EQ(QRCode::HistoryScanResults().back().CharacterResult.CharacterName, c.shown);
            EXPECT_EQ(QRCode::LatestResult(), Find(c.shown).ID);
        } else {
            EXPECT_EQ(QRCode::HistoryScanResults().size(), before);
            // The typed text is quoted in the error, so each invalid case matches its own log
            // line.
            EXPECT_TRUE(log().Contains(engine::LogType::Error, std::string("invalid character ") + c.typed + "."));
        }
    }
    EXPECT_TRUE(log().Contains("show card 永 (id 1) with animation"));

    // Test mode goes off before the second module is built and started, so its tool is set up
    // without it. The first module stays as it was.
    Base::TBBaseTestMode::Instance()->SetEnabled(false);
    auto* plain = MakeModule();
    plain->ui = QRCodeUI::Place(engine::ui::UIBuilder::CreateCanvas("Hub2").Child("QRCodeUI"), 640.0f, 360.0f, 300.0f);
    plain->StartModule({});
    EXPECT_FALSE(plain->ui->qaTool->gameObject()->activeSelf());
}

// A card whose hub sounds are heard: each sound of the table lasts 0.3 s.
class StarCardTest : public QRCardTest {
protected:
    // The names object has no player because it only turns sound types into names. The sounds are
    // short on purpose: one that is still playing must have started within the last 0.3 s, so the
    // tests can tell which star started it.
    void SetUp() override {
        QRCardTest::SetUp();
        std::vector<std::shared_ptr<TBCommon::SoundInfo>> sounds;
        MainHubSFX names(nullptr);
        for (auto type : {MainHubSFX::Type::ScoreUp, MainHubSFX::Type::ScoreDown, MainHubSFX::Type::StarFill})
            sounds.push_back(TBCommon::testing::Info(names.SoundName(type), {0.3f}));
        player = TBCommon::testing::MakePlayer({sounds});
        MainHub::SetSFX(std::make_unique<MainHubSFX>(player));
        card = QRCodeCharacterCard::Place(engine::ui::UIBuilder::CreateCanvas("Hub").Child("Card").rectTransform(), 0.0f);
    }
    // The hub's sounds are global and refer to this test's player, so they are dropped before the
    // base class tears down.
    void TearDown() override {
        MainHub::SetSFX(nullptr);
        QRCardTest::TearDown();
    }
    bool Playing(const char* name) const { return player->IsSoundPlaying(name); }
    // Stars are numbered from 0, and an active animator object is the sign that the star is
    // moving.
    bool Rising(int star) const { return card->_starIncreaseAnimators[static_cast<size_t>(star)]->activeSelf(); }
    bool Falling(int star) const { return card->_starDecreaseAnimators[static_cast<size_t>(star)]->activeSelf(); }

    // Plain pointers, set again by each SetUp and never deleted by this fixture.
    TBCommon::SoundPlayer* player = nullptr;
    QRCodeCharacterCard* card = nullptr;
};

TEST_F(StarCardTest, ARiseFillsEachStarInTwoSecondsWithItsSoundsAndAFullStarsEffect) {
    // The first star is full at 500, so 480 gives 480 / 500 = 0.96. The target 580 is 80 beyond
    // it, which fills the second star to 0.32.
    card->SetStar(480);
    EXPECT_NEAR(card->StarFill(0), 0.96f, 0.001f);
    card->PlayStarPerformance(580);
    Step();
    EXPECT_TRUE(Playing("QLC_SFX_ScoreUp"));
    EXPECT_TRUE(Rising(0));
    // Each star takes 2 s whatever the distance, so at 1 s the first is still between 0.96 and 1
    // and its full sound has not come.
    RunFor(1.0f);
    EXPECT_GT(card->StarFill(0), 0.96f);
    EXPECT_LT(card->StarFill(0), 1.0f);
    EXPECT_FALSE(Playing("QLC_SFX_StarFill"));
    RunFor(1.0f);
    EXPECT_NEAR(card->StarFill(0), 1.0f, 0.001f);
    EXPECT_TRUE(Playing("QLC_SFX_StarFill")) << "star 1 is full";
    EXPECT_TRUE(card->_starEffects[0]->IsPlaying());
    EXPECT_TRUE(Playing("QLC_SFX_ScoreUp")) << "star 2 begins";
    EXPECT_FALSE(Rising(0));
    EXPECT_TRUE(Rising(1));
    // The extra 0.1 s passes the end of the second star, yet stays within the 0.3 s a sound lasts,
    // so a full sound started there would still be heard.
    RunFor(2.1f);
    EXPECT_NEAR(card->StarFill(1), 0.32f, 0.001f);
    EXPECT_FALSE(Playing("QLC_SFX_StarFill")) << "star 2 is not full";
    EXPECT_FALSE(card->_starEffects[1]->IsPlaying());
    EXPECT_FALSE(Rising(1));
    EXPECT_NEAR(card->StarFill(2), 0.0f, 0.001f);
    EXPECT_EQ(card->StarCount(), 1) << "the next SetStar records the new stars";
}

TEST_F(StarCardTest, AFallEmptiesTheStarsDownToTheNewFillAndTheSameStarsPlayNothing) {
    card->SetStar(600);
    // The fall runs backwards through the stars: the second empties during the first 2 s, then the
    // first drops from full to 0.96.
    card->PlayStarPerformance(480);
    Step();
    EXPECT_TRUE(Playing("QLC_SFX_ScoreDown"));
    EXPECT_TRUE(Falling(1));
    RunFor(2.0f);
    EXPECT_NEAR(card->StarFill(1), 0.0f, 0.001f);
    EXPECT_TRUE(Falling(0));
    RunFor(2.1f);
    EXPECT_NEAR(card->StarFill(0), 0.96f, 0.001f);
    EXPECT_FALSE(Falling(0));
    EXPECT_FALSE(Playing("QLC_SFX_ScoreUp"));

    // Down to nothing: every star falls, the first to empty.
    card->SetStar(100);
    card->PlayStarPerformance(0);
    // At 100 only the first star holds anything, so one star's 2 s are enough to reach zero.
    RunFor(2.1f);
    EXPECT_NEAR(card->StarFill(0), 0.0f, 0.001f);

    // The sound of the fall before has run out during the 2.1 s, so silence after this call shows
    // that it started nothing itself.
    card->SetStar(900);
    card->PlayStarPerformance(950);
    Step();
    EXPECT_FALSE(Playing("QLC_SFX_ScoreUp")) << "three full stars either way";
    EXPECT_FALSE(Playing("QLC_SFX_ScoreDown"));
}

}  // namespace
}  // namespace TB::QL::Cards
