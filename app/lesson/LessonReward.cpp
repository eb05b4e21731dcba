#include "app/lesson/LessonReward.h"

#include "app/utils/DelayInvoker.h"
#include "app/utils/EffectPlayer.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"

namespace TB::QL::Lesson {
namespace {

// The camera size at which the reward has its own size.
constexpr float ReferenceCameraSize = 5.0f;

}  // namespace

void LessonReward::Play(std::function<void()> callback) {
    if (auto* camera = engine::Camera::main()) {
        const float scale = camera->orthographicSize() / ReferenceCameraSize;
        transform()->SetLocalScale(engine::Vector3{scale, scale, scale});
    }
    if (effect) effect->Play();
    if (callback) DelayInvoker::Invoke(this, CallbackDelay, std::move(callback));
}

}  // namespace TB::QL::Lesson
