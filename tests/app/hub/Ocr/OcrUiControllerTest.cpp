/*
 * Drives the OCR screen and the module that opens it, using a screen built from plain objects. A
 * picture from the camera or gallery puts the controller in Finish, the recognition answer turns
 * into tap areas or a failure, a tap on an area fills the character card, and Retry leads back to
 * Ready. The module asks for the camera permission, builds the screen through its registered
 * prefab and either starts the live camera or restores the last picture with its marks. That
 * restoring depends on static data in RuntimeDataManager and on the saved picture file, so tests
 * set these before starting the module.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "../../../TBFramework/common/ShippedSounds.h"
#include "TBFramework/common/GeneralSoundPlayer.h"
#include "TBFramework/common/Input/TBRaycastReceiver.h"
#include "android/PermissionHelperStandIn.h"
#include "android/gallery/FolderGallery.h"
#include "app/activities/TapChecker.h"
#include "app/core/QLLogger.h"
#include "app/data/RuntimeDataManager.h"
#include "app/hub/MainHubScene.h"
#include "app/hub/Ocr/CustomCameraUtility.h"
#include "app/hub/Ocr/OcrButton.h"
#include "app/hub/Ocr/OcrCharacterCard.h"
#include "app/hub/Ocr/OcrTapArea.h"
#include "app/hub/OcrModule.h"
#include "app/hub/OcrUiController.h"
#include "app/shell/SceneSounds.h"
#include "engine/core/Application.h"
#include "engine/core/Camera.h"
#include "sdk/camera/ImageFileCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/graphics/QuadMesh.h"
#include "engine/graphics/TextMesh.h"
#include "engine/graphics/Texture2D.h"
#include "engine/io/AtomicFile.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/FileText.h"

namespace TB::QL::MainHub::Ocr {
namespace {

using ::Utils::OCR::CharacterData;
using ::Utils::OCR::OCRResultData;
using Common::GeneralSoundPlayer;
using DataManagement::RuntimeDataManager;
using Status = OcrUiController::Status;

// Position comes first and size second in the parameters, while the stored box begins with top. An
// entry of 40 x 40 passes the size rule for a tap area.
CharacterData Entry(const std::string& text, int left, int top, int width, int height) {
    CharacterData entry;
    entry.character = text;
    entry.location = {top, left, width, height};
    return entry;
}

// Puts all entries in a single recognised line.
OCRResultData Answer(std::vector<CharacterData> entries) {
    OCRResultData answer;
    answer.words_result.resize(1);
    answer.words_result[0].chars = std::move(entries);
    return answer;
}

template <class T>
T* Tappable(engine::GameObject* go) {
    // The collider and receiver are added first, so both are present when T is added.
    go->AddComponent<engine::BoxCollider2D>();
    go->AddComponent<TBCommon::TBRaycastReceiver>();
    return go->AddComponent<T>();
}

// The screen as the template wires it, from plain objects.
engine::GameObject* BuildScreen(engine::Transform* parent) {
    auto* root = engine::GameObject::Create("OcrUI", parent);
    // The controller's fields are still empty here and are filled below. Screen() therefore calls
    // Initialize only after this function has returned.
    auto* controller = root->AddComponent<OcrUiController>();
    // The names given here are the ones Shown() reports, so renaming an object also changes the
    // expected lists of the status test.
    auto object = [root](const char* name) { return engine::GameObject::Create(name, root->transform()); };
    auto button = [&](const char* name) {
        auto* go = object(name);
        auto* b = go->AddComponent<OcrButton>();
        // The hint and the tap's punch scale this child, so a button needs it before either can
        // run.
        b->_visual = engine::GameObject::Create("Visual", go->transform())->transform();
        return b;
    };
    controller->takePhotoButton = button("TakePhoto");
    controller->photoLibraryButton = button("PhotoLibrary");
    controller->retryButton = button("Retry");
    controller->confirmButton = button("Confirm");
    controller->confirmRetryButton = button("ConfirmRetry");
    controller->startLearnButton = button("StartLearn");
    controller->cameraBox = object("CameraBox");
    controller->mask = object("Mask");
    controller->successPanel = object("Success");
    controller->failPanel = object("Fail");
    controller->ocrIcon = object("Icon");
    controller->startLearnButtonBg = object("StartLearnBg");
    controller->notFoundTextHint = object("NotFound");
    controller->portraitHint = object("Portrait");
    controller->noCharacterHint = object("NoCharacter");
    controller->backgroundPanel = object("Panel");
    auto* card = object("Card")->AddComponent<OcrCharacterCard>();
    card->characterText = engine::GameObject::Create("Character", card->transform())->AddComponent<engine::TextMesh>();
    card->pinyinText = engine::GameObject::Create("Pinyin", card->transform())->AddComponent<engine::TextMesh>();
    card->voiceButton = Tappable<Core::TapChecker>(engine::GameObject::Create("Voice", card->transform()));
    card->orangeBackground = engine::GameObject::Create("Orange", card->transform());
    card->greenBackground = engine::GameObject::Create("Green", card->transform());
    card->horn = engine::GameObject::Create("Horn", card->transform());
    controller->characterCard = card;
    auto* utilityObject = object("CameraUtility");
    auto* quad = engine::GameObject::Create("Quad", utilityObject->transform());
    quad->AddComponent<engine::QuadMesh>();
    auto* utility = utilityObject->AddComponent<CustomCameraUtility>();
    utility->quad = quad;
    controller->cameraUtility = utility;
    auto* areaObject = engine::GameObject::Create("TapArea", utilityObject->transform());
    // The template is switched off before it gets its components. It is the pattern for the areas
    // and does not count among TapAreas().
    areaObject->SetActive(false);
    auto* area = Tappable<OcrTapArea>(areaObject);
    area->collider = areaObject->GetComponent<engine::BoxCollider2D>();
    area->tapChecker = areaObject->AddComponent<Core::TapChecker>();
    area->background = engine::GameObject::Create("Background", areaObject->transform())->transform();
    // Both quads hang on the background, so they follow the scale it is given when the area is
    // fitted to a character's box.
    area->yellowQuad = engine::GameObject::Create("Yellow", area->background.get());
    area->greenQuad = engine::GameObject::Create("Green", area->background.get());
    controller->tapAreaTemplate = area;
    return root;
}

class OcrUiControllerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        QLLogger::Initialize();
        // Status changes start voices that tests look up by name, so the sound files have to be in
        // the content folder before a screen is used.
        sound_test::CopyShippedSounds(contentPath());
        WriteResource("CharacterAssets/VowelToneEncodeTable.json",
                      engine::testing::FileText(std::filesystem::path(QUILLORA_SOURCE_DIR) / "content/Resources/CharacterAssets/VowelToneEncodeTable.json"));
        // Only 人 is known here, while 龟 serves as the character without an entry. The card shows
        // the stored "re-2n" as "rén".
        WriteResource("CharacterAssets/CharacterDictionary.json",
                      R"({"characters":[{"pinyin":"re-2n","ID":5,"CharacterName":"人","VisualAsset":"人"}]})");
        engine::Screen::SetResolution(1280, 800);
        auto* eye = engine::GameObject::Create("camera");
        eye->transform()->SetPosition({0, 0, -10});
        auto* camera = eye->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        eye->SetTag("MainCamera");
        Core::SceneSounds::Place("MainHub", {MainHubScene::OcrVoicesList});
        engine::Resources::RegisterPrefab(OcrModule::OcrUIPath, [this](engine::Transform* parent) {
            // Counts the screens built through the prefab path, which lets a test tell that none
            // was built or that a second start built a new one.
            ++built;
            return BuildScreen(parent);
        });
    }
    OcrUiController* Screen() {
        // Builds the screen directly, bypassing the module and the prefab, so no permission is
        // asked and the built counter stays at 0.
        auto* controller = BuildScreen(nullptr)->GetComponent<OcrUiController>();
        controller->Initialize();
        return controller;
    }
    // The names come out in the order of this list, whatever the status, and expected lists must
    // follow it. The mask, the portrait hint and the background panel are not part of it. Only an
    // object's own switch is read, not its parents'.
    static std::vector<std::string> Shown(OcrUiController* c) {
        std::vector<std::string> shown;
        for (auto* go : {c->cameraBox.get(), c->takePhotoButton->gameObject(), c->photoLibraryButton->gameObject(),
                         c->confirmButton->gameObject(), c->retryButton->gameObject(), c->confirmRetryButton->gameObject(),
                         c->noCharacterHint.get(), c->successPanel.get(), c->failPanel.get(), c->characterCard->gameObject(),
                         c->startLearnButtonBg.get(), c->startLearnButton->gameObject(), c->notFoundTextHint.get(), c->ocrIcon.get()})
            if (go->activeSelf()) shown.push_back(go->name());
        return shown;
    }
    int built = 0;
};

TEST_F(OcrUiControllerTest, EachStatusShowsItsOwnElements) {
    auto* screen = Screen();
    EXPECT_TRUE(OcrUiController::IsOpen());
    using V = std::vector<std::string>;
    struct Case {
        Status status;
        std::string selected;
        V shown;
    };
    // CharacterSelected has two faces: a known character offers StartLearn and hides the icon, an
    // unknown one shows the NotFound hint and keeps the icon. All rows use the same screen, so
    // each also proves that the elements of the row before are hidden again.
    const std::vector<Case> cases = {
        {Status::Ready, "", V{"CameraBox", "TakePhoto", "PhotoLibrary", "Icon"}},
        {Status::Finish, "", V{"Confirm", "Retry", "Icon"}},
        {Status::DistinguishSuccess, "", V{"Retry", "Success", "Icon"}},
        {Status::DistinguishFail, "", V{"ConfirmRetry", "NoCharacter", "Fail", "Icon"}},
        {Status::CharacterSelected, "人", V{"Retry", "Card", "StartLearnBg", "StartLearn"}},
        {Status::CharacterSelected, "龟", V{"Retry", "Card", "StartLearnBg", "NotFound", "Icon"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(OcrUiController::ToString(c.status)) + " " + c.selected);
        // Only the name of this area matters; the controller reads the selected character from it.
        // Rows with a character go through the tap handler, which changes the status itself.
        auto* area = engine::GameObject::Create("area")->AddComponent<OcrTapArea>();
        area->CharacterName = c.selected;
        if (c.selected.empty())
            screen->ChangeStatus(c.status);
        else
            screen->HandleOnAreaTap(area);
        EXPECT_EQ(screen->status(), c.status);
        EXPECT_EQ(Shown(screen), c.shown);
    }
    engine::Destroy(screen->gameObject());
    Step();
    EXPECT_FALSE(OcrUiController::IsOpen());
}

TEST_F(OcrUiControllerTest, TheCardOfAKnownCharacterSpeaksAndOneOfBareTextIsSilent) {
    auto* screen = Screen();
    auto* card = screen->characterCard.get();
    auto* area = engine::GameObject::Create("area")->AddComponent<OcrTapArea>();
    area->CharacterName = "人";
    screen->HandleOnAreaTap(area);
    EXPECT_EQ(card->characterText->text(), "人");
    EXPECT_EQ(card->pinyinText->text(), "rén");
    EXPECT_TRUE(card->greenBackground->activeSelf());
    EXPECT_FALSE(card->orangeBackground->activeSelf());
    EXPECT_TRUE(card->horn->activeSelf());
    EXPECT_FALSE(card->voiceButton->OnTap.empty());

    // The same card is filled a second time, so everything the known character left behind must be
    // cleared: its pinyin, the green background, the horn and the voice's tap handler.
    area->CharacterName = "龟";
    screen->HandleOnAreaTap(area);
    EXPECT_EQ(screen->SelectedCharacter(), "龟") << "the card follows the last tap";
    EXPECT_EQ(card->characterText->text(), "龟");
    EXPECT_EQ(card->pinyinText->text(), "");
    EXPECT_FALSE(card->greenBackground->activeSelf());
    EXPECT_TRUE(card->orangeBackground->activeSelf());
    EXPECT_FALSE(card->horn->activeSelf());
    EXPECT_TRUE(card->voiceButton->OnTap.empty()) << "bare text has no voice";
    // The card has no character object for bare text, so code that uses character() must expect
    // null.
    EXPECT_EQ(card->character(), nullptr);
}

TEST_F(OcrUiControllerTest, ARecognitionAnswerBecomesTapAreasOrAFailure) {
    struct Case {
        const char* name;
        std::optional<OCRResultData> answer;
        Status status;
        size_t areas;
        // Only a missing answer is logged as an error. An answer without usable characters leads
        // to the same failure status, but is an ordinary result.
        bool error;
    };
    // In the third row every entry breaks one rule: "A" is not Chinese, 40 x 19 is too low, and 41
    // x 40 is wider than high. In the last row ￥ is dropped and the other two remain, as 40 x 60
    // may be taller than wide.
    const std::vector<Case> cases = {
        {"no answer", std::nullopt, Status::DistinguishFail, 0, true},
        {"no lines", OCRResultData{}, Status::DistinguishFail, 0, false},
        {"nothing usable", Answer({Entry("A", 0, 0, 40, 40), Entry("人", 0, 0, 40, 19), Entry("人", 0, 0, 41, 40)}), Status::DistinguishFail, 0,
         false},
        {"two characters", Answer({Entry("人", 0, 0, 40, 40), Entry("￥", 50, 0, 40, 40), Entry("龟", 100, 0, 40, 60)}),
         Status::DistinguishSuccess, 2, false},
    };
    auto* screen = Screen();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, or the error logged by the first one would still be found in the
        // later ones.
        log().Clear();
        screen->ChangeStatus(Status::Ready);
        screen->ChangeStatus(Status::Finish);
        // An older answer is planted so that a missing one has to remove it. An answer without
        // lines is still kept, so the value is absent only in the first case.
        RuntimeDataManager::LastTimeOcrResultData = Answer({Entry("人", 0, 0, 40, 40)});
        screen->OnRecognised(c.answer);
        EXPECT_EQ(screen->status(), c.status);
        EXPECT_EQ(screen->TapAreas().size(), c.areas);
        EXPECT_EQ(RuntimeDataManager::LastTimeOcrResultData.has_value(), c.answer.has_value()) << "the kept answer is this one";
        // The mask must be off after a failure as well as after a success.
        EXPECT_FALSE(screen->mask->activeSelf());
        EXPECT_EQ(log().Contains("no answer from the recognition service"), c.error);
    }
    // Retry from the marks takes every area away and goes back to the live camera.
    std::vector<engine::Ref<OcrTapArea>> areas = screen->TapAreas();
    // The references were copied beforehand, since TapAreas() is empty after the retry. The last
    // case left two areas, so the loop below has something to check; a reference to a destroyed
    // object tests as false.
    screen->OnRetryTap();
    Step();
    EXPECT_EQ(screen->status(), Status::Ready);
    EXPECT_TRUE(screen->TapAreas().empty());
    for (const auto& area : areas) EXPECT_FALSE(area) << "destroyed";
}

TEST_F(OcrUiControllerTest, TheConfirmPagesSecondVoiceIsTheOneTheNextVoiceStops) {
    auto* screen = Screen();
    screen->ChangeStatus(Status::Finish);
    EXPECT_TRUE(GeneralSoundPlayer::IsPlaying("确认页4"));
    // The second voice follows by itself when the screen stays in Finish. Waiting for it matters,
    // because the next status change must stop this voice and not the first one, which is already
    // over.
    ASSERT_TRUE(RunUntil([] { return GeneralSoundPlayer::IsPlaying("确认页5"); }, 10.0f));
    EXPECT_FALSE(GeneralSoundPlayer::IsPlaying("拍照页5"));
    screen->ChangeStatus(Status::DistinguishSuccess);
    EXPECT_TRUE(RunUntil([] { return !GeneralSoundPlayer::IsPlaying("确认页5"); }, 1.0f)) << "a new hint voice stops the one playing";
    EXPECT_TRUE(GeneralSoundPlayer::IsPlaying("结果页9"));
}

TEST_F(OcrUiControllerTest, AGalleryPictureIsKeptAsTheScreenShowsItAndACancelGoesBackToTheCamera) {
    auto* screen = Screen();
    screen->ChangeStatus(Status::Ready);
    // Opening and closing are counted separately: each visit to the gallery must report its end,
    // whether or not a picture was picked.
    int opened = 0, closed = 0;
    screen->OnPhotoLibraryClickEvent.Add([&] { ++opened; });
    screen->OnPhotoLibraryCloseEvent.Add([&] { ++closed; });
    const auto folder = contentPath() / "picked";
    std::filesystem::create_directories(folder);
    auto gallery = android::FolderGallery::Current();
    ASSERT_NE(gallery, nullptr);
    // The folder is still empty at this point, so the first visit ends without a picture and the
    // status stays Ready.
    gallery->SetPickFolder(folder);
    screen->OnPhotoLibraryTap();
    Step();
    EXPECT_EQ(screen->status(), Status::Ready) << "nothing to pick: as cancelled";
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 1);

    // The picked file is a PNG on purpose. A JPEG file begins with the bytes FF D8 and a PNG does
    // not, so the first two bytes of the kept file tell whether it is the screen's capture or a
    // plain copy of the pick.
    const auto png = engine::Texture2D(80, 60).EncodeToPNG();
    ASSERT_TRUE(engine::AtomicFile::Write(folder / "page.png", std::string(png.begin(), png.end())));
    screen->OnPhotoLibraryTap();
    ASSERT_TRUE(RunUntil([&] { return screen->status() == Status::Finish; }, 1.0f));
    EXPECT_EQ(closed, 2);
    const std::string kept = engine::testing::FileText(OcrUiController::PicturePath());
    ASSERT_GE(kept.size(), 2u);
    EXPECT_EQ(static_cast<unsigned char>(kept[0]), 0xFF) << "the capture (JPEG), not the picked PNG";
    EXPECT_EQ(static_cast<unsigned char>(kept[1]), 0xD8);
    // The bytes in memory and the saved file must be identical, so a later return to the screen
    // can load the same picture from disk.
    EXPECT_EQ(screen->Picture(), std::vector<uint8_t>(kept.begin(), kept.end()));
}

TEST_F(OcrUiControllerTest, ATapDuringTheBreathEndsTheHintForGoodAndThePunchEndsAtRest) {
    auto* go = engine::GameObject::Create("Button");
    auto* button = go->AddComponent<OcrButton>();
    button->_visual = engine::GameObject::Create("Visual", go->transform())->transform();
    int preTaps = 0, taps = 0;
    button->PreOnTapEvent.Add([&] { ++preTaps; });
    button->OnTapEvent.Add([&] { ++taps; });
    button->StartHint();
    // Lets the breath grow far enough that the tap lands in the middle of it, at a scale clearly
    // above 1.
    for (int i = 0; i < 30; ++i) Step();
    EXPECT_GT(button->_visual->localScale().x, 1.05f) << "breathing";
    // The tap has two stages: PreOnTapEvent fires at once and the hint ends, while OnTapEvent
    // waits for the punch animation. Code that must react immediately belongs on the first event.
    button->HandleTap();
    EXPECT_EQ(preTaps, 1);
    EXPECT_EQ(taps, 0) << "the tap comes when the punch ends";
    EXPECT_FALSE(button->IsHinting());
    ASSERT_TRUE(RunUntil([&] { return taps == 1; }, 0.5f));
    // Runs 720 further steps, so a hint that came back later, or an animation that stopped at the
    // wrong scale, would be seen.
    for (int i = 0; i < 60 * 12; ++i) Step();
    EXPECT_FLOAT_EQ(button->_visual->localScale().x, 1.0f) << "no breath or bounce after the tap";
    EXPECT_FLOAT_EQ(button->_visual->localScale().y, 1.0f);
}

// A device without a camera: the start answers false and says why.
TEST_F(OcrUiControllerTest, WithoutACameraTheStartFailsAndSaysWhy) {
    auto* utility = engine::GameObject::Create("CameraUtility")->AddComponent<CustomCameraUtility>();
    // Empty until the callback runs, which keeps "not called" apart from "called with false".
    std::optional<bool> opened;
    sdk::camera::ImageFileCamera::Current()->SetDevices({});
    utility->StartCamera(0.0f, nullptr, [&](bool ok) { opened = ok; });
    // No step lies between the call and this check: with no device the callback has to run before
    // StartCamera returns.
    EXPECT_EQ(opened, std::optional<bool>(false));
    EXPECT_TRUE(log().Contains("open camera failed, no supported device found")) << log().Dump();
}

class OcrModuleTest : public OcrUiControllerTest {
protected:
    OcrModule* Module() { return engine::GameObject::Create("OcrModule")->AddComponent<OcrModule>(); }
    // Starts the module and steps up to three frames for its answer. The result is empty if no
    // answer came, so callers compare with optional true or false and a silent start fails the
    // test.
    std::optional<bool> Start(OcrModule* module) {
        std::optional<bool> started;
        module->StartModule([&](bool ok) { started = ok; });
        // An Android permission answer arrives a frame later.
        for (int frame = 0; frame < 3 && !started; ++frame) Step();
        return started;
    }
};

TEST_F(OcrModuleTest, ARefusedCameraPermissionShowsNothing) {
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    // Set before the module starts, because the start itself asks for the camera. A refusal must
    // end it before the screen is built, which the counter of 0 confirms.
    android::PermissionHelperStandIn::Current()->SetGrantOnRequest(false);
    auto* module = Module();
    EXPECT_EQ(Start(module), std::optional<bool>(false));
    EXPECT_EQ(built, 0);
    EXPECT_EQ(module->Controller(), nullptr);
    EXPECT_FALSE(OcrUiController::IsOpen());
}

TEST_F(OcrModuleTest, BackFromItsReviewLessonTheScreenShowsTheLastPictureAndMarksOnce) {
    engine::Texture2D picture(64, 40);
    // The way back needs three things in place before the start: the picture file, the last
    // recognition answer and the OCR start action. The file is written here as PNG bytes at the
    // path the controller reads.
    ASSERT_TRUE(engine::AtomicFile::Write(OcrUiController::PicturePath(),
                                          [&] {
                                              const auto png = picture.EncodeToPNG();
                                              return std::string(png.begin(), png.end());
                                          }()));
    // Of these two entries only 人 qualifies, hence the single tap area expected below.
    RuntimeDataManager::LastTimeOcrResultData = Answer({Entry("人", 0, 0, 40, 40), Entry("A", 50, 0, 40, 40)});
    RuntimeDataManager::MainHubStartAction.SetAction(MainHubStartAction::ActionType::OCR);
    auto* module = Module();
    EXPECT_EQ(Start(module), std::optional<bool>(true));
    ASSERT_NE(module->Controller(), nullptr);
    // The action is consumed by the start. If it stayed, every later opening would restore the old
    // picture again.
    EXPECT_FALSE(RuntimeDataManager::MainHubStartAction.HasAction()) << "the start action is used up";
    Step();
    Step();
    auto* screen = module->Controller();
    EXPECT_EQ(screen->status(), Status::DistinguishSuccess);
    EXPECT_EQ(screen->TapAreas().size(), 1u);
    // The picture in memory has the size of the file, so it was loaded again and the screen can
    // work with it as if it had just been taken.
    EXPECT_EQ(screen->Picture().size(), std::filesystem::file_size(OcrUiController::PicturePath()));
    EXPECT_FALSE(GeneralSoundPlayer::IsPlaying("拍照页1")) << "no ready voice on the way back";

    // Left and opened again without a lesson in between: the live camera page.
    bool stopped = false;
    // The module reports the end through its callback, and after a step it no longer has a
    // controller; the same module can then be started again.
    module->StopModule([&] { stopped = true; });
    Step();
    EXPECT_TRUE(stopped);
    EXPECT_EQ(module->Controller(), nullptr);
    EXPECT_EQ(Start(module), std::optional<bool>(true));
    Step();
    // Each start builds its own screen, so nothing of the restored one is carried over. With the
    // action used up, the second start goes to the live camera and plays the ready voice.
    EXPECT_EQ(built, 2);
    EXPECT_EQ(module->Controller()->status(), Status::Ready);
    EXPECT_TRUE(GeneralSoundPlayer::IsPlaying("拍照页1"));
}

}  // namespace
}  // namespace TB::QL::MainHub::Ocr
