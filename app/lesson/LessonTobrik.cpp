/*
 * Ties a camera prop to the mascot's animations. PlayAnimation is where the holding flag changes,
 * and TakePhoto raises and lowers the camera through it. The flag changes at once while the camera
 * follows after a delay, so the flag tells what was asked for, not what is visible.
 */
#include "app/lesson/LessonTobrik.h"

#include <algorithm>
#include <cctype>

#include "app/lesson/LessonUtils.h"
#include "app/lesson/TobrikCamera.h"
#include "app/utils/CommonUtils.h"

namespace TB::QL::Lesson {

void LessonTobrik::Initialize() {
    // A repeated call must stop here, or it would hide a camera that is already raised.
    if (initialized()) return;
    LessonAnimal::Initialize();
    if (camera) camera->ToggleRender(false);
}

void LessonTobrik::PlayAnimation(const std::string& animationName) {
    LessonAnimal::PlayAnimation(animationName);
    // With the camera already up, the animation plays again but no second delayed show is started.
    if (animationName == "TakePhoto" && !_holdingCamera) {
        _holdingCamera = true;
        Utils::CommonUtils::DelayCall(this, [this] { if (camera) camera->ToggleRender(true); }, CameraShowDelay);
    } else if (animationName == "PutDownCam" && _holdingCamera) {
        _holdingCamera = false;
        Utils::CommonUtils::DelayCall(this, [this] {
            if (!camera) return;
            camera->CleanImage();
            camera->ToggleRender(false);
        }, CameraHideDelay);
    } else if (animationName == "Happy") {
        PlaySound("Tobrik_Laugh");
    }
}

void LessonTobrik::TakePhoto(const std::string& photoName) {
    if (_holdingCamera) {
        std::string lowered = photoName;
        // The cast to unsigned char is needed because std::tolower is undefined for negative char
        // values.
        std::transform(lowered.begin(), lowered.end(), lowered.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (lowered.find("hide") != std::string::npos) {
            PlayAnimation("PutDownCam");
        } else {
            PrintPhoto(photoName);
        }
        return;
    }
    PlayAnimation("TakePhoto");
    // The camera shows 0.3 s after the animation starts and the print follows at 0.8 s, so it is
    // visible for about half a second first.
    Utils::CommonUtils::DelayCall(this, [this, photoName] { PrintPhoto(photoName); }, PrintDelay);
}

void LessonTobrik::PrintPhoto(const std::string& photoName) {
    if (auto* utils = LessonUtils::Instance()) utils->PlayShutterEffect(true);
    if (camera) camera->PrintPhoto(photoName);
}

}  // namespace TB::QL::Lesson
