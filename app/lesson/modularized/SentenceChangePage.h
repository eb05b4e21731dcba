#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include "engine/animation/Animation.h"
#include "engine/core/Camera.h"
#include "engine/graphics/SkinnedMeshRenderer.h"

namespace engine {
class RenderTexture;
class Texture2D;
}  // namespace engine

namespace TB::QL::Lesson::Modularized {

// The page turn between two sentences of the book: a snapshot of the page as it stands is laid
// on a bent sheet that its animation "PageTurning" turns over while the next page shows below.
// Main thread only.
class SentenceChangePage : public engine::Behaviour {
public:
    static constexpr const char* TurningState = "PageTurning";

    engine::GameObject* visual = nullptr;
    // Called once when a turn has played through.
    std::function<void()> OnAnimationFinish;

    // Finds the camera, sheet and animation among its children and sizes the snapshot to a
    // little more than the screen. A second call takes a fresh snapshot texture.
    void Initialize();
    // Turns the page; the callback runs once the turn has played (at once without an animation).
    void PlayChangePage(std::function<void()> callback);

    bool IsTurning() const { return _turning; }
    const std::shared_ptr<engine::RenderTexture>& RenderTarget() const { return _renderTexture; }
    // The name the sheet's material draws the snapshot by.
    const std::string& SnapshotName() const { return _snapshotName; }

protected:
    void OnDestroy() override { Release(); }

private:
    void Release();
    void Finish();

    std::shared_ptr<engine::RenderTexture> _renderTexture;
    std::shared_ptr<engine::Texture2D> _snapshot;
    std::string _snapshotName;
    // Children may go before this component does.
    engine::Ref<engine::SkinnedMeshRenderer> _snapShotMesh;
    engine::Ref<engine::Camera> _snapShotCamera;
    engine::Ref<engine::Animation> _animation;
    engine::Coroutine _pending;
    bool _turning = false;

    ENGINE_FIELDS(visual)
};

}  // namespace TB::QL::Lesson::Modularized
