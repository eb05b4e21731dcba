#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/core/OCRResultData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "app/hub/Ocr/CustomCameraUtility.h"
#include "app/hub/Ocr/OcrButton.h"
#include "app/hub/Ocr/OcrCharacterCard.h"
#include "app/hub/Ocr/OcrTapArea.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"

namespace engine {
class Camera;
class GameObject;
class Texture2D;
}  // namespace engine


namespace TB::QL {

// The photo recognition screen, the scene component of the template "OcrUI": the live camera
// with its take-photo and gallery buttons (Ready), a held picture waiting for confirmation
// (Finish), the recognised characters as tap areas (DistinguishSuccess) or nothing usable
// (DistinguishFail), and the card of a tapped character (CharacterSelected). The last picture is
// kept as "OcrPicture.png" in the persistent data folder and the last answer in the run-time data,
// so the screen can come back as it was after a review lesson. Main thread only.
class OcrUiController : public engine::Behaviour {
public:
    enum class Status { Ready = 0, Finish = 1, DistinguishSuccess = 2, DistinguishFail = 3, CharacterSelected = 4 };

    static constexpr const char* OcrPath = "OcrPicture.png";
    static constexpr const char* LoginAccessPoint = "Hub_Camera_Ocr";
    static constexpr const char* PictureTextureName = "OcrUI/Picture";
    // Every hint voice the screen plays; starting one stops them all. (The confirm page's second
    // line is "确认页5": the voice played is the one stopped.)
    static constexpr const char* HintSounds[] = {"拍照页1", "拍照页2", "拍照页3", "确认页4", "确认页5",
                                                 "结果页9", "结果页10", "结果页11", "结果页12", "结果页13"};

    engine::Event<const std::string&> OnStartLearnEvent;
    engine::Event<> PreInitializeEvent;
    engine::Event<> OnPhotoLibraryClickEvent;
    engine::Event<> OnPhotoLibraryCloseEvent;

    // The camera a picture is taken through: it sees only the camera quad (layer PhotoLayer), as
    // the main camera does; made by Initialize.
    static constexpr int PhotoLayer = 29;
    // The template's pictures draw at ScreenSortingOrder, above the hub's landscape; its mask at
    // MaskSortingOrder.
    static constexpr int ScreenSortingOrder = 10;
    static constexpr int TextSortingOrder = 11;
    static constexpr int MaskSortingOrder = 12;
    static constexpr int MaskTextSortingOrder = 13;
    engine::Ref<engine::Camera> photoCamera;
    // Wired by the template.
    engine::Ref<MainHub::Ocr::OcrButton> takePhotoButton, photoLibraryButton, retryButton, confirmButton, confirmRetryButton,
        startLearnButton;
    engine::Ref<engine::GameObject> cameraBox, mask, successPanel, failPanel, ocrIcon, startLearnButtonBg, notFoundTextHint,
        portraitHint, noCharacterHint, backgroundPanel;
    engine::Ref<MainHub::Ocr::OcrCharacterCard> characterCard;
    engine::Ref<MainHub::Ocr::CustomCameraUtility> cameraUtility;
    engine::Ref<MainHub::Ocr::OcrTapArea> tapAreaTemplate;

    static const char* ToString(Status status);
    static bool IsOpen();
    static void SetOpen(bool open);
    // persistent data folder + "/OcrPicture.png".
    static std::string PicturePath();

    // A character entry gets a tap area when its text starts with a Chinese character
    // (U+4E00..U+9FA5; the yuan sign the shared test also takes is refused) and its box is at
    // least 20 × 20 pixels and no wider than tall.
    static bool ShouldShowTapArea(const ::Utils::OCR::CharacterData& entry);
    // Offers `make` every entry that should get an area, line by line, and logs
    // "QL_OCR_ResultPage" with the entries found and the areas made; whether any was made.
    static bool TryGenerateTapAreas(const ::Utils::OCR::OCRResultData& answer,
                                    const std::function<bool(const ::Utils::OCR::CharacterData&)>& make);

    void Initialize();
    void ChangeStatus(Status status);
    void ToggleEnable(bool enable);
    engine::Routine ReloadLastPicture(bool useLastResult, std::function<void()> before = {});

    // The button handlers, as the buttons run them.
    void OnTakePhotoTap();
    void OnPhotoLibraryTap();
    void OnConfirmTap();
    void OnRetryTap();
    void OnConfirmRetryTap();
    void OnStartLearnTap();
    // The gallery's answer: a picture's path, or empty when the child cancelled.
    void OnPictureGenerate(const std::string& path);
    // The recognition's answer (none: no token, no answer or an unreadable one).
    void OnRecognised(std::optional<::Utils::OCR::OCRResultData> answer);
    // The tap areas made from an answer; whether any was.
    bool TryGenerateTapAreas(const ::Utils::OCR::OCRResultData& answer);
    void HandleOnAreaTap(MainHub::Ocr::OcrTapArea* area);

    Status status() const { return _status; }
    const std::string& SelectedCharacter() const { return _characterName; }
    const std::vector<engine::Ref<MainHub::Ocr::OcrTapArea>>& TapAreas() const { return _tapAreas; }
    const std::vector<uint8_t>& Picture() const { return _picture; }
    float RightBorder() const { return _rightBorder; }
    // The hint voice sequences, started by the states' entries.
    void StartReadyVoice();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void BindButton(MainHub::Ocr::OcrButton* button, std::function<void()> preTap, std::function<void()> tap);
    void Toggle(MainHub::Ocr::OcrButton* button, bool enable);
    void StartVoice(std::vector<const char*> sequence);
    engine::Routine VoiceRoutine(std::vector<const char*> sequence);
    engine::Routine StartCameraNextFrame();
    void KeepPicture(std::vector<uint8_t> bytes);
    void ShowPicture();
    void Recognise();
    void OpenGallery();
    void DestroyTapAreas();

    Status _status = Status::Ready;
    std::vector<engine::Ref<MainHub::Ocr::OcrTapArea>> _tapAreas;
    std::vector<uint8_t> _picture;
    std::string _characterName;
    bool _initialized = false;
    bool _usingCamera = false;
    float _rightBorder = 0.0f;
    engine::Coroutine _voice;
    bool _voicePlaying = false;
    std::shared_ptr<engine::Texture2D> _texture;

    ENGINE_FIELDS(takePhotoButton, photoLibraryButton, retryButton, confirmButton, confirmRetryButton, startLearnButton,
                  cameraBox, mask, successPanel, failPanel, ocrIcon, startLearnButtonBg, notFoundTextHint, portraitHint,
                  noCharacterHint, backgroundPanel, characterCard, cameraUtility, tapAreaTemplate)
};

}  // namespace TB::QL
