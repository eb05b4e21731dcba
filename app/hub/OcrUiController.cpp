/*
 * Runs the recognition screen as a small state machine: ChangeStatus decides what is visible, and
 * the taps and callbacks move it on. A picture from the camera or the gallery is captured, kept in
 * _picture and on disk, and shown for confirmation. Once confirmed it goes to the recognition
 * service, whose answer becomes tap areas, and tapping one selects its character. The answer also
 * stays in RuntimeDataManager, so that ReloadLastPicture can restore the marks without a new
 * request. Initialize has to run first, since captures and placement rely on the border and camera
 * it sets.
 */
#include "app/hub/OcrUiController.h"

#include <cmath>
#include <string>
#include <utility>

#include "TBFramework/common/GeneralSoundPlayer.h"
#include "TBFramework/common/Layout/RenderQuadScaler.h"
#include "android/Backends.h"
#include "android/gallery/Gallery.h"
#include "app/analytics/QLAnalytics.h"
#include "app/data/Character.h"
#include "app/data/CharacterDictionary.h"
#include "app/data/RegularExpressionHelper.h"
#include "app/data/RuntimeDataManager.h"
#include "app/hub/Ocr/CustomCameraUtility.h"
#include "app/hub/Ocr/OCRManager.h"
#include "app/hub/Ocr/OcrButton.h"
#include "app/hub/Ocr/OcrCharacterCard.h"
#include "app/hub/Ocr/OcrPermissionHelper.h"
#include "app/hub/Ocr/OcrTapArea.h"
#include "app/shell/GameManager.h"
#include "app/shell/Popup/QLAutoFitPopup.h"
#include "app/shell/Popup/QLPopupManager.h"
#include "app/shell/UserStateHelper.h"
#include "engine/core/Application.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/Debug.h"
#include "engine/file/FileReader.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/TextMesh.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/input/Input.h"
#include "engine/io/AtomicFile.h"
#include "engine/text/Utf.h"
#include "tween/Tweens.h"

namespace TB::QL {
namespace {

using MainHub::Ocr::OcrButton;
using MainHub::Ocr::OcrTapArea;
using DataManagement::RuntimeDataManager;

constexpr const char* ClassName = "OcrUiController";
constexpr int MinimumBoxPixels = 20;
constexpr const char* ErrorMessage = "哎呀，出错了\n<size=75><color=#7E7E7E>请检查网络，稍后再试</color></size>";

// Both statics are created by the first call, so the reset is registered before the flag can be
// read or set.
bool& OpenFlag() {
    static bool open = false;
    static const engine::StaticStateReset reset("TB::QL::OcrUiController", [] { open = false; });
    return open;
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Show(const engine::Ref<OcrButton>& button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

}  // namespace

bool OcrUiController::IsOpen() { return OpenFlag(); }
void OcrUiController::SetOpen(bool open) { OpenFlag() = open; }
std::string OcrUiController::PicturePath() { return engine::Application::persistentDataPath() + "/" + OcrPath; }

// Judges a text by its first UTF-16 unit alone, so one of several characters passes or fails on
// its first. The full-width yen sign is turned away by name, whatever the Chinese test says of it.
bool OcrUiController::ShouldShowTapArea(const ::Utils::OCR::CharacterData& entry) {
    const std::u16string text = engine::Utf::ToUtf16(entry.character);
    if (text.empty()) return false;
    const char16_t first = text.front();
    if (first == u'\uFFE5' || !RegularExpressionHelper::JudgeIsChinese(first)) return false;
    const auto& box = entry.location;
    // Besides dropping tiny boxes, this keeps a zero width away from the division below.
    if (box.width < MinimumBoxPixels || box.height < MinimumBoxPixels) return false;
    // The box must be at least as high as it is wide: 40 by 40 passes, 40 wide by 39 high does
    // not.
    return box.height / box.width >= 1;
}

// Counts what was recognised and what got an area, leaving the making of areas to the callback,
// which sees only entries that pass the filter. With five characters, two filtered out and one
// that make refuses, it logs 5 found and 2 showed, and returns true because at least one area
// exists.
bool OcrUiController::TryGenerateTapAreas(const ::Utils::OCR::OCRResultData& answer,
                                          const std::function<bool(const ::Utils::OCR::CharacterData&)>& make) {
    int found = 0;
    int showed = 0;
    for (const auto& line : answer.words_result) {
        for (const auto& entry : line.chars) {
            ++found;
            if (ShouldShowTapArea(entry) && make && make(entry)) ++showed;
        }
    }
    engine::Debug::Log(std::string(ClassName) + ": QL_OCR_ResultPage CharacterFound=" + std::to_string(found) +
                       " CharacterShowed=" + std::to_string(showed));
    QLAnalytics::OCR.LogEvent("QL_OCR_ResultPage", {{"CharacterFound", std::to_string(found)}, {"CharacterShowed", std::to_string(showed)}});
    return showed > 0;
}

void OcrUiController::BindButton(OcrButton* button, std::function<void()> preTap, std::function<void()> tap) {
    if (!button) return;
    // Clearing first makes a repeated binding replace the old handlers instead of adding to them.
    button->PreOnTapEvent.Clear();
    button->OnTapEvent.Clear();
    button->PreOnTapEvent.Add(std::move(preTap));
    button->OnTapEvent.Add(std::move(tap));
}

void OcrUiController::Toggle(OcrButton* button, bool enable) {
    if (button) button->ToggleEnable(enable);
}

void OcrUiController::Initialize() {
    // A second call changes nothing, so PreInitializeEvent is raised and the buttons are bound
    // once.
    if (_initialized) return;
    PreInitializeEvent.Invoke();
    engine::Ref<OcrUiController> self(this);
    // Each button's pre-tap disables what must not be pressed twice; its tap enables it again.
    struct Binding {
        engine::Ref<OcrButton> button;
        std::vector<engine::Ref<OcrButton>> disabled;
        void (OcrUiController::*tap)();
    };
    // The tap itself acts only after the button's 0.2 second punch. Retry, for example, is
    // switched off together with confirm, so that it cannot be pressed in that gap and start a
    // second, conflicting action.
    const std::vector<Binding> bindings = {
        {takePhotoButton, {takePhotoButton, photoLibraryButton}, &OcrUiController::OnTakePhotoTap},
        {photoLibraryButton, {photoLibraryButton, takePhotoButton}, &OcrUiController::OnPhotoLibraryTap},
        {confirmButton, {confirmButton, retryButton}, &OcrUiController::OnConfirmTap},
        {retryButton, {confirmButton, retryButton}, &OcrUiController::OnRetryTap},
        {confirmRetryButton, {confirmRetryButton}, &OcrUiController::OnConfirmRetryTap},
        {startLearnButton, {startLearnButton, retryButton}, &OcrUiController::OnStartLearnTap},
    };
    for (const auto& binding : bindings) {
        BindButton(
            binding.button.get(),
            [self, disabled = binding.disabled] {
                if (!self) return;
                for (const auto& button : disabled) self->Toggle(button.get(), false);
            },
            [self, tap = binding.tap] {
                if (self) (self.get()->*tap)();
            });
    }
    _initialized = true;
    // The picture area ends at the background panel's left edge; the camera sits in its middle.
    _rightBorder = 0.0f;
    if (backgroundPanel) {
        const auto* renderer = backgroundPanel->GetComponent<engine::Renderer>();
        const float halfWidth = renderer ? renderer->bounds().size().x / 2.0f : 0.0f;
        // A panel centred at x 6 and 4 wide puts the border at 4. Without a renderer the panel's
        // centre serves as the border, and without a panel it stays 0.
        _rightBorder = backgroundPanel->transform()->position().x - halfWidth;
    }
    if (!photoCamera) {
        auto* holder = engine::GameObject::Create("PhotoCamera", transform());
        photoCamera = holder->AddComponent<engine::Camera>();
        photoCamera->SetEnabled(false);
        photoCamera->SetOrthographic(true);
        photoCamera->SetClearFlags(engine::CameraClearFlags::SolidColor);
        photoCamera->SetBackgroundColor(engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
        // Sees the photo layer alone, so that a capture holds the picture without the buttons and
        // texts over it. The quad is moved to that layer further down for the same reason.
        photoCamera->SetCullingMask(1 << PhotoLayer);
        if (auto* main = engine::Camera::main()) {
            // Matches the main camera's view, so that a place in the capture corresponds to the
            // same place on the screen.
            photoCamera->SetOrthographicSize(main->orthographicSize());
            holder->transform()->SetPosition(main->transform()->position());
        }
    }
    if (cameraUtility && cameraUtility->quad) cameraUtility->quad->SetLayer(PhotoLayer);
    // Texts draw over the screen's pictures, the mask's over the mask.
    for (auto* text : GetComponentsInChildren<engine::TextMesh>(true)) {
        auto* renderer = text->GetComponent<engine::MeshRenderer>();
        if (!renderer) renderer = text->gameObject()->AddComponent<engine::MeshRenderer>();
        const bool onMask = mask && text->transform()->IsChildOf(mask->transform());
        renderer->SetSortingOrder(onMask ? MaskTextSortingOrder : TextSortingOrder);
    }
    if (cameraUtility) {
        float left = 0.0f;
        if (auto* camera = engine::Camera::main()) left = camera->ScreenToWorldPoint(engine::Vector3(0.0f, 0.0f, 0.0f)).x;
        engine::Vector3 at = cameraUtility->transform()->position();
        // With the screen's left edge at -8 and the border at 4, the middle is -2. Only x moves; y
        // and z stay as the template has them.
        at.x = (left + _rightBorder) / 2.0f;
        cameraUtility->transform()->SetPosition(at);
    }
    SetOpen(true);
}

const char* OcrUiController::ToString(Status status) {
    switch (status) {
        case Status::Ready: return "Ready";
        case Status::Finish: return "Finish";
        case Status::DistinguishSuccess: return "DistinguishSuccess";
        case Status::DistinguishFail: return "DistinguishFail";
        case Status::CharacterSelected: return "CharacterSelected";
    }
    return "?";
}

// Sets every switchable part anew from the status, so no part depends on the status before. For
// CharacterSelected, _characterName must already hold the new name, because the lookup, the card
// and the log read it here.
void OcrUiController::ChangeStatus(Status status) {
    _status = status;
    engine::Debug::Log(std::string(ClassName) + ": status " + ToString(status) +
                       (status == Status::CharacterSelected ? " " + _characterName : std::string()));
    const Character* listed = _characterName.empty() ? nullptr : CharacterDictionary::FindCharacter(_characterName);
    switch (status) {
        case Status::Ready:
            // The camera restarts for a new picture, and the old marks go because they belong to
            // the previous one. Ready starts no voice of its own; the module asks for the greeting
            // on a fresh opening.
            StartCoroutine(StartCameraNextFrame());
            DestroyTapAreas();
            Show(mask, false);
            break;
        case Status::Finish: StartVoice({"确认页4", "确认页5"}); break;
        case Status::DistinguishSuccess: StartVoice({"结果页9"}); break;
        case Status::DistinguishFail: StartVoice({"结果页10", "结果页11", "结果页12"}); break;
        case Status::CharacterSelected: break;
    }
    const bool selected = status == Status::CharacterSelected;
    Show(cameraBox, status == Status::Ready);
    Show(takePhotoButton, status == Status::Ready);
    Show(photoLibraryButton, status == Status::Ready);
    Show(confirmButton, status == Status::Finish);
    Show(retryButton, status == Status::Finish || status == Status::DistinguishSuccess || selected);
    // A failed recognition has its own retry button, which is why the common one is hidden in that
    // status.
    Show(confirmRetryButton, status == Status::DistinguishFail);
    Show(noCharacterHint, status == Status::DistinguishFail);
    Show(successPanel, status == Status::DistinguishSuccess);
    Show(failPanel, status == Status::DistinguishFail);
    if (characterCard) characterCard->gameObject()->SetActive(selected);
    Show(startLearnButtonBg, selected);
    // A lesson needs a dictionary entry; for any other text the not-found hint appears instead of
    // the button.
    Show(startLearnButton, selected && listed);
    Show(notFoundTextHint, selected && !listed);
    Show(ocrIcon, !(selected && listed));
    if (!selected) return;
    if (characterCard) {
        if (listed)
            characterCard->Initialize(*listed);
        else
            characterCard->Initialize(_characterName);
    }
    QLAnalytics::OCR.LogEvent("QL_OCR_ResultPage_TapCharacter",
                              {{"CharacterName", _characterName}, {"CharacterType", listed ? "Listed" : "Unlisted"}});
}

void OcrUiController::ToggleEnable(bool enable) { gameObject()->SetActive(enable); }

// The frame's wait gives the controller time to disappear, so the Ref is tested before its members
// are read.
engine::Routine OcrUiController::StartCameraNextFrame() {
    engine::Ref<OcrUiController> self(this);
    co_await engine::NextFrame();
    if (self && self->cameraUtility) self->cameraUtility->StartCamera(self->_rightBorder, self->photoCamera.get());
}

// Destroys each area's whole object, not just the component, and skips entries that are already
// gone.
void OcrUiController::DestroyTapAreas() {
    for (auto it = _tapAreas.rbegin(); it != _tapAreas.rend(); ++it)
        if (*it) engine::Destroy((*it)->gameObject());
    _tapAreas.clear();
}

void OcrUiController::OnTakePhotoTap() {
    // Remembered for the log entry in Recognise, which tells camera pictures from gallery ones.
    _usingCamera = true;
    QLAnalytics::OCR.LogEvent("QL_OCR_TakePicture");
    Show(cameraBox, false);
    if (!cameraUtility) return;
    engine::Ref<OcrUiController> self(this);
    cameraUtility->TakePicture(_rightBorder, false, [self](std::vector<uint8_t> bytes) {
        if (!self) return;
        self->Toggle(self->takePhotoButton.get(), true);
        self->Toggle(self->photoLibraryButton.get(), true);
        // Must precede ReloadLastPicture, which reads back from disk the file written here.
        self->KeepPicture(std::move(bytes));
        self->StartCoroutine(self->ReloadLastPicture(false, [self] {
            if (!self) return;
            self->Toggle(self->takePhotoButton.get(), true);
            self->Toggle(self->photoLibraryButton.get(), true);
        }));
    });
}

// Keeps the bytes twice: in memory for the recognition request, on disk for ReloadLastPicture. A
// failed write is only logged, and the copy in memory can still be sent.
void OcrUiController::KeepPicture(std::vector<uint8_t> bytes) {
    _picture = std::move(bytes);
    std::string error;
    if (!engine::AtomicFile::Write(PicturePath(), std::string(_picture.begin(), _picture.end()), &error))
        engine::Debug::LogError(std::string(ClassName) + ": the picture could not be kept: " + error);
}

void OcrUiController::ShowPicture() {
    // Created empty once and then reused for later pictures. The quad finds it by name, so it has
    // to be registered before ShowTexture asks for it.
    if (!_texture) _texture = std::make_shared<engine::Texture2D>(0, 0, engine::TextureFormat::RGBA32);
    if (!_texture->LoadImage(_picture)) {
        engine::Debug::LogWarning(std::string(ClassName) + ": the kept picture is not readable.");
        return;
    }
    engine::TextureCache::Register(PictureTextureName, _texture);
    if (cameraUtility) cameraUtility->ShowTexture(PictureTextureName);
}

void OcrUiController::OnPhotoLibraryTap() {
    // Undoes the button's own pre-tap; nothing later on the gallery path would switch these two on
    // again.
    Toggle(photoLibraryButton.get(), true);
    Toggle(takePhotoButton.get(), true);
    // The module disables the back button on this event and enables it on
    // OnPhotoLibraryCloseEvent, so each way out of the gallery has to raise the latter: the
    // refusal does so itself, the others through OnPictureGenerate.
    OnPhotoLibraryClickEvent.Invoke();
    _usingCamera = false;
    QLAnalytics::OCR.LogEvent("QL_OCR_OpenAlbum");
    OpenGallery();
}

void OcrUiController::OpenGallery() {
    // The camera is off from here on, so an ending without a picture has to start it again,
    // directly or by way of Ready.
    if (cameraUtility) cameraUtility->StopCamera();
    engine::Ref<OcrUiController> self(this);
    MainHub::Ocr::OcrPermissionHelper::AskForPhotoLibraryPermission([self](bool granted) {
        if (!self) return;
        if (!granted) {
            self->OnPhotoLibraryCloseEvent.Invoke();
            self->StartCoroutine(self->StartCameraNextFrame());
            return;
        }
        auto gallery = android::Backends::Gallery();
        if (!gallery) {
            // No gallery counts as nothing picked: the empty path leads back to Ready.
            self->OnPictureGenerate({});
            return;
        }
        gallery->PickImage("", "image/*", [self](const std::string& path) {
            if (self) self->OnPictureGenerate(path);
        });
    });
}

void OcrUiController::OnPictureGenerate(const std::string& path) {
    OnPhotoLibraryCloseEvent.Invoke();
    if (path.empty()) {
        ChangeStatus(Status::Ready);
        return;
    }
    if (cameraUtility && cameraUtility->quadScaler) cameraUtility->quadScaler->ResetQuad(_rightBorder);
    std::string text;
    std::string error;
    if (!engine::FileReader::Read(path, text, &error)) {
        engine::Debug::LogWarning(std::string(ClassName) + ": the picked picture is not readable: " + error);
        ChangeStatus(Status::Ready);
        return;
    }
    _picture.assign(text.begin(), text.end());
    ShowPicture();
    if (_texture)
        engine::Debug::Log(std::string(ClassName) + ": a picture from the gallery, " + std::to_string(_texture->width()) + "x" +
                           std::to_string(_texture->height()));
    // A texture still at its initial zero width has no proportions to scale by.
    if (cameraUtility && cameraUtility->quadScaler && _texture && _texture->width() > 0)
        cameraUtility->quadScaler->ScaleToFill(static_cast<float>(_texture->width()), static_cast<float>(_texture->height()), false);
    Show(cameraBox, false);
    if (!cameraUtility) return;
    // What is kept is the picture as the screen shows it, not the picked file.
    engine::Ref<OcrUiController> self(this);
    // The answer's boxes are in pixels of the picture sent, and OcrTapArea reads them as screen
    // pixels. A picked file of 4000 by 3000 would put the marks in the wrong places; a capture of
    // the screen keeps the two in step. Until it arrives, _picture holds the file's own bytes.
    auto captured = [self](std::vector<uint8_t> bytes) {
        if (!self) return;
        self->KeepPicture(std::move(bytes));
        self->ChangeStatus(Status::Finish);
    };
    if (cameraUtility->IsInitialized()) {
        cameraUtility->TakePicture(_rightBorder, false, captured);
        return;
    }
    // The owner and the callback are passed as parameters because a coroutine copies those into
    // its frame; captures would live in the temporary lambda and be gone after the wait. The frame
    // lets the new picture be drawn before it is captured.
    StartCoroutine([](engine::Ref<OcrUiController> owner, std::function<void(std::vector<uint8_t>)> done) -> engine::Routine {
        co_await engine::NextFrame();
        if (owner && done) done(MainHub::Ocr::CustomCameraUtility::CaptureLeftOf(owner->photoCamera.get(), owner->_rightBorder));
    }(self, captured));
}

// Shows the kept picture for confirmation and, on request, brings back the marks of the last
// answer. The before callback runs after the frame's wait and only if the controller still exists.
engine::Routine OcrUiController::ReloadLastPicture(bool useLastResult, std::function<void()> before) {
    engine::Ref<OcrUiController> self(this);
    co_await engine::NextFrame();
    if (!self) co_return;
    if (before) before();
    if (cameraUtility) {
        cameraUtility->ToggleQuadVisual(true);
        cameraUtility->PauseCamera();
        if (cameraUtility->quadScaler) cameraUtility->quadScaler->ResetQuad(_rightBorder);
    }
    // Comes before the file is read, so the screen reaches Finish even without a kept picture. If
    // an old answer follows, the second ChangeStatus replaces the voice started here.
    ChangeStatus(Status::Finish);
    std::string text;
    std::string error;
    if (engine::FileReader::Read(PicturePath(), text, &error)) {
        _picture.assign(text.begin(), text.end());
        ShowPicture();
    } else {
        engine::Debug::LogWarning(std::string(ClassName) + ": no kept picture: " + error);
    }
    if (cameraUtility) cameraUtility->StopCamera();
    // Without an earlier answer the screen stays in Finish, where the picture can be confirmed and
    // sent.
    if (!useLastResult || !RuntimeDataManager::LastTimeOcrResultData) co_return;
    const auto answer = *RuntimeDataManager::LastTimeOcrResultData;
    const bool made = !answer.words_result.empty() && TryGenerateTapAreas(answer);
    ChangeStatus(made ? Status::DistinguishSuccess : Status::DistinguishFail);
}

void OcrUiController::OnConfirmTap() {
    Toggle(confirmButton.get(), true);
    Toggle(retryButton.get(), true);
    auto& user = GameManager::UserState();
    if (user.IsUserLoggedIn()) {
        Recognise();
        return;
    }
    engine::Ref<OcrUiController> self(this);
    user.Login(LoginAccessPoint, [self](const GameManagement::UserStateHelper::LoginResult& result) {
        // A login that does not succeed leaves the screen in Finish with its buttons working, so
        // the child can confirm again.
        if (self && result.LoggedIn) self->Recognise();
    });
}

void OcrUiController::Recognise() {
    QLAnalytics::OCR.LogEvent("QL_OCR_ConfirmPicture", {{"PicType", _usingCamera ? "Camera" : "File"}});
    // Stays up until the answer comes; OnRecognised takes it down for success and failure alike.
    Show(mask, true);
    engine::Ref<OcrUiController> self(this);
    ::Utils::OCR::OCRManager::CheckImage(_picture, [self](std::optional<::Utils::OCR::OCRResultData> answer) {
        if (self) self->OnRecognised(std::move(answer));
    });
}

void OcrUiController::OnRecognised(std::optional<::Utils::OCR::OCRResultData> answer) {
    // Stored even when empty: a failed request wipes the older answer, so ReloadLastPicture cannot
    // put its marks on a newer picture.
    RuntimeDataManager::LastTimeOcrResultData = answer;
    Show(mask, false);
    if (answer) {
        QLAnalytics::OCR.LogEvent("QL_OCR_UploadComplete");
        // Lists each text with the centre of its box for the log: left 200 and width 50 give 225.
        std::string seen;
        for (const auto& line : answer->words_result)
            for (const auto& entry : line.chars)
                seen += " " + entry.character + "@" + std::to_string(entry.location.left + entry.location.width / 2) + "," +
                        std::to_string(entry.location.top + entry.location.height / 2);
        engine::Debug::Log(std::string(ClassName) + ": recognised" + (seen.empty() ? std::string(" nothing") : seen));
        // An answer without usable characters also ends in DistinguishFail, but without the popup,
        // which is kept for the case that no answer came at all.
        const bool made = !answer->words_result.empty() && TryGenerateTapAreas(*answer);
        ChangeStatus(made ? Status::DistinguishSuccess : Status::DistinguishFail);
        return;
    }
    QLAnalytics::OCR.LogEvent("QL_OCR_UploadError");
    engine::Debug::LogWarning(std::string(ClassName) + ": no answer from the recognition service.");
    ChangeStatus(Status::DistinguishFail);
    using Quillora::Popup::QLAutoFitPopup;
    Common::Popup::QLPopupManager::ShowPopup<QLAutoFitPopup>(
        QLAutoFitPopup::QLAutoFitPopupConfiguration(ErrorMessage, "确定", true, QLAutoFitPopup::HeaderImage::Nubo_Annoyed),
        std::function<void(bool)>([](bool) {}), 80);
}

bool OcrUiController::TryGenerateTapAreas(const ::Utils::OCR::OCRResultData& answer) {
    // Forgets the old areas without destroying them; their objects go in DestroyTapAreas, which
    // Ready runs before a new picture.
    _tapAreas.clear();
    engine::Ref<OcrUiController> self(this);
    return TryGenerateTapAreas(answer, [self](const ::Utils::OCR::CharacterData& entry) {
        // A refusal here leaves the entry out of the shown count, so without a template the
        // recognition ends as failed.
        if (!self || !self->tapAreaTemplate) return false;
        engine::Transform* parent = self->cameraUtility ? self->cameraUtility->transform() : self->transform();
        engine::GameObject* copy = engine::Instantiate(self->tapAreaTemplate->gameObject(), parent);
        auto* area = copy ? copy->GetComponent<OcrTapArea>() : nullptr;
        if (!area) return false;
        copy->SetActive(true);
        area->Setup(
            entry,
            [self](OcrTapArea* tapped) {
                if (self) self->HandleOnAreaTap(tapped);
            },
            engine::Camera::main());
        // OnTapEvent comes first in the area's tap handling and AfterPlayCharacterSound last, so
        // the card's voice button is off while the area plays its character and the two voices do
        // not overlap.
        area->OnTapEvent.Add([self] {
            if (self && self->characterCard) self->characterCard->ToggleEnable(false);
        });
        area->AfterPlayCharacterSound.Add([self] {
            if (self && self->characterCard) self->characterCard->ToggleEnable(true);
        });
        self->_tapAreas.emplace_back(area);
        return true;
    });
}

void OcrUiController::HandleOnAreaTap(OcrTapArea* area) {
    if (!area) return;
    // Has to be set before the status changes, because ChangeStatus looks this name up.
    _characterName = area->CharacterName;
    ChangeStatus(Status::CharacterSelected);
}

void OcrUiController::OnRetryTap() {
    Toggle(confirmButton.get(), true);
    Toggle(retryButton.get(), true);
    ChangeStatus(Status::Ready);
}

void OcrUiController::OnConfirmRetryTap() {
    Toggle(confirmRetryButton.get(), true);
    ChangeStatus(Status::Ready);
}

void OcrUiController::OnStartLearnTap() {
    // Switched on before the event, since the lesson may fail to start and leave the child on this
    // screen.
    Toggle(startLearnButton.get(), true);
    Toggle(retryButton.get(), true);
    OnStartLearnEvent.Invoke(_characterName);
}

void OcrUiController::StartReadyVoice() { StartVoice({"拍照页1", "拍照页2"}); }

// Lets one hint sequence play at a time: the routine is stopped, and so are the hint sounds,
// because the last clip can still be heard after its routine has ended.
void OcrUiController::StartVoice(std::vector<const char*> sequence) {
    if (_voicePlaying) StopCoroutine(_voice);
    _voicePlaying = false;
    for (const char* sound : HintSounds) Common::GeneralSoundPlayer::StopSound(std::string(sound));
    // Set before the start: a sequence of one clip has no wait and may finish inside
    // StartCoroutine, and setting the flag afterwards would overwrite the routine's own false.
    _voicePlaying = true;
    _voice = StartCoroutine(VoiceRoutine(std::move(sequence)));
}

engine::Routine OcrUiController::VoiceRoutine(std::vector<const char*> sequence) {
    for (std::size_t i = 0; i < sequence.size(); ++i) {
        Common::GeneralSoundPlayer::PlaySound(sequence[i]);
        // Waits only between clips, so three clips take two waits and _voicePlaying falls when the
        // last clip starts, not when it ends.
        if (i + 1 < sequence.size()) co_await engine::WaitForSeconds(Common::GeneralSoundPlayer::GetSoundDuration(sequence[i]));
    }
    _voicePlaying = false;
}

void OcrUiController::Update() {
    if (!portraitHint) return;
    const engine::Vector3 a = engine::Input::acceleration();
    // Compares the sizes of the two readings, whatever their signs: (-0.9, 0.2) shows the hint,
    // (0.2, -0.9) hides it.
    portraitHint->SetActive(std::fabs(a.x) > std::fabs(a.y));
}

// Ends what could outlast the screen: the voice routine, the areas' tweens and the cached texture,
// which is registered under a name and would otherwise stay there. The open flag falls last, the
// counterpart of the end of Initialize.
void OcrUiController::OnDestroy() {
    if (_voicePlaying) StopCoroutine(_voice);
    _voicePlaying = false;
    for (const auto& area : _tapAreas)
        if (area) tween::Kill(area->transform(), false);
    if (_texture) engine::TextureCache::Remove(PictureTextureName);
    _texture.reset();
    SetOpen(false);
}

}  // namespace TB::QL
