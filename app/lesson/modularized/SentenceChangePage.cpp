/*
 * Turns a page by photographing it: a camera renders the current view off screen, the pixels are
 * copied into a texture registered by name, and the sheet's material draws that name while the
 * sheet is animated. Initialize has to come first, because it finds the children and makes both
 * textures; a turn without them skips the picture. Each turn ends in Finish, either from a delayed
 * call as long as the animation or directly when nothing can be played.
 */
#include "app/lesson/modularized/SentenceChangePage.h"

#include <utility>

#include "app/lesson/activities/LessonActivityLog.h"
#include "app/utils/DelayInvoker.h"
#include "engine/animation/Animation.h"
#include "engine/core/Camera.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/Debug.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/math/Rect.h"
#include "engine/text/Format.h"

namespace TB::QL::Lesson::Modularized {

void SentenceChangePage::Initialize() {
    // Every page that turns asks again: the texture of an earlier call is given back first.
    Release();
    _snapShotCamera = GetComponentInChildren<engine::Camera>(true);
    _snapShotMesh = GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
    _animation = GetComponentInChildren<engine::Animation>(true);
    // The cast drops the fraction: a screen 1366 wide gives 1502.6, so the texture is 1502 wide.
    const int width = static_cast<int>(static_cast<float>(engine::Screen::width()) * 1.1f);
    const int height = static_cast<int>(static_cast<float>(engine::Screen::height()) * 1.1f);
    _renderTexture = std::make_shared<engine::RenderTexture>(width, height);
    // Materials name their pictures: the snapshot is copied into a texture of this page's own name.
    _snapshotName = "SentenceChangePage#" + std::to_string(GetInstanceID());
    // Same size as the render texture, so that ReadPixels can copy the whole picture pixel for
    // pixel.
    _snapshot = std::make_shared<engine::Texture2D>(_renderTexture->width(), _renderTexture->height(), engine::TextureFormat::ARGB32);
    _snapshot->SetName(_snapshotName);
    engine::TextureCache::Register(_snapshotName, _snapshot);
    if (_snapShotCamera) _snapShotCamera->SetTargetTexture(_renderTexture);
    if (_snapShotMesh) {
        _snapShotMesh->material()->SetMainTexture(_snapshotName);
        _snapShotMesh->SetSortingLayerName("Default");
        _snapShotMesh->SetSortingOrder(10);
        // A sheet that has not woken yet knows its size from content alone.
        const engine::Vector3& meshSize = _snapShotMesh->meshSize();
        const engine::Vector3 size = meshSize.x > 0.0f && meshSize.y > 0.0f ? meshSize : _snapShotMesh->localBounds().size();
        engine::Transform* sheet = _snapShotMesh->transform()->parent();
        if (_snapShotCamera && sheet && size.x > 0.0f && size.y > 0.0f) {
            const float o = _snapShotCamera->orthographicSize();
            // An orthographic camera sees 2 * o units in height and that times the aspect in
            // width. With o = 5, aspect 1.5 and a sheet of 10 by 5, the scale is 15 / 10 = 1.5
            // across and 10 / 5 = 2 up. The scale is set rather than multiplied, so repeated calls
            // don't add up.
            sheet->SetLocalScale({2.0f * o * _snapShotCamera->aspect() / size.x, 2.0f * o / size.y, 1.0f});
        }
    }
    if (!_snapShotCamera || !_snapShotMesh || !_animation)
        engine::Debug::LogWarning("SentenceChangePage: " + gameObject()->name() + " lacks its camera, sheet or animation; the page turns without it");
    if (visual) visual->SetActive(false);
}

void SentenceChangePage::PlayChangePage(std::function<void()> callback) {
    // A turn started over an unfinished one replaces it: the earlier end would hide this one.
    if (_pending) DelayInvoker::CancelInvoke(_pending);
    _pending = {};
    // The callback of a replaced turn is dropped here without being called.
    OnAnimationFinish = std::move(callback);
    _turning = true;
    if (visual) visual->SetActive(true);
    if (_snapShotCamera && _renderTexture) {
        // The sheet is hidden during the render, or it would appear in its own picture.
        if (_snapShotMesh) _snapShotMesh->SetEnabled(false);
        _snapShotCamera->Render();
        // ReadPixels reads from the active render texture, so this one is active just for the
        // copy.
        engine::RenderTexture::SetActive(_renderTexture.get());
        _snapshot->ReadPixels(engine::Rect(0.0f, 0.0f, static_cast<float>(_renderTexture->width()), static_cast<float>(_renderTexture->height())), 0, 0);
        engine::RenderTexture::SetActive(nullptr);
    }
    if (_snapShotMesh) _snapShotMesh->SetEnabled(true);
    engine::AnimationState* state = _animation ? _animation->GetState(TurningState) : nullptr;
    // With neither the named state nor a default one there is nothing to wait for, so the callback
    // runs before this method returns.
    if (!_animation || (!state && !_animation->defaultState())) {
        Finish();
        return;
    }
    if (state) {
        // Rewinds the state, so that a turn started over a running one plays from its beginning.
        state->SetTime(0.0f);
        _animation->Play(TurningState);
    } else {
        _animation->Play();
    }
    const float length = state ? state->length() : _animation->defaultState()->length();
    LessonActivityLog::Log("SentenceChangePage", gameObject()->name() + " turns the page (" + (state ? std::string(TurningState) : _animation->defaultState()->name()) +
                                                     ", " + engine::FormatNumber(static_cast<double>(length), "0.##") + " s)");
    _pending = DelayInvoker::Invoke(this, length, [this] { Finish(); });
}

void SentenceChangePage::Finish() {
    _pending = {};
    _turning = false;
    if (visual) visual->SetActive(false);
    // The callback is taken out and the member cleared before the call, because the callback may
    // start the next turn and store a new one. Clearing afterwards would wipe that new callback.
    auto callback = std::move(OnAnimationFinish);
    OnAnimationFinish = nullptr;
    if (callback) callback();
}

void SentenceChangePage::Release() {
    // The camera is detached only if it still draws into this page's texture; a target set by
    // someone else stays.
    if (_snapShotCamera && _renderTexture && _snapShotCamera->targetTexture() == _renderTexture) _snapShotCamera->SetTargetTexture(nullptr);
    _renderTexture.reset();
    if (!_snapshotName.empty()) engine::TextureCache::Remove(_snapshotName);
    _snapshot.reset();
    _snapshotName.clear();
}

}  // namespace TB::QL::Lesson::Modularized
