/*
 * Shows one printed photo at a time. Printing clears the old photo, hangs a new instance under the
 * holder transform and then slides the holder, not the instance. Clearing therefore also has to
 * bring the holder back to its start.
 */
#include "app/lesson/TobrikCamera.h"

#include "app/downloads/LessonAssetsPathUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/diagnostics/Debug.h"
#include "tween/Shortcuts.h"
#include "tween/Tweens.h"

namespace TB::QL::Lesson {

void TobrikCamera::ToggleRender(bool on) { gameObject()->SetActive(on); }

void TobrikCamera::PrintPhoto(const std::string& photoName) {
    CleanImage();
    // The name is appended to a resource path, so anything but a single segment is refused. The
    // previous photo is already gone by then.
    if (!LessonAssetsPathUtil::IsAddressSegment(photoName)) {
        engine::Debug::LogError("TobrikCamera: no photo \"" + photoName + "\": a photo's name is one part of its path");
        return;
    }
    const engine::Prefab* photoTemplate = engine::Resources::LoadPrefab(PhotoPath + photoName);
    if (!photoTemplate || !photo) return;
    engine::GameObject* printed = photoTemplate->Instantiate();
    _currentPhoto = printed;
    if (myReference) {
        const int layer = myReference->gameObject()->layer();
        // Gives the print's renderers the layer of the reference renderer; without a reference
        // they keep the template's layers.
        for (auto* renderer : printed->GetComponentsInChildren<engine::Renderer>(true)) renderer->gameObject()->SetLayer(layer);
    }
    printed->transform()->SetParent(photo.get(), false);
    printed->transform()->SetLocalPosition(engine::Vector3::zero());
    printed->transform()->SetLocalRotation(engine::Quaternion::identity());
    printed->transform()->SetLocalScale(engine::Vector3::one());
    ShowPhoto();
}

void TobrikCamera::CleanImage() {
    // The photo came from the built-in resources, not from remote content: it is destroyed here
    // rather than handed to remote content, which does not know it.
    if (_currentPhoto) engine::Destroy(_currentPhoto.get());
    _currentPhoto = nullptr;
    if (!photo) return;
    // The slide is stopped before the reset, or a running one would pull the holder away from zero
    // again.
    tween::Kill(photo.get());
    photo->SetLocalPosition(engine::Vector3::zero());
}

void TobrikCamera::ShowPhoto() {
    // From the reset position this goes from y 0 to -0.29 in one second.
    if (photo) tween::LocalMoveY(photo.get(), PhotoOutY, PhotoSlideSeconds);
}

void TobrikCamera::OnDestroy() {
    if (photo) tween::Kill(photo.get());
}

}  // namespace TB::QL::Lesson
