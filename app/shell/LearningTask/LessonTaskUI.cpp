/*
 * Runs the celebration by passing each stage to the gift box, the gift creator or the next-task
 * board and adding the mask, the glow and the sounds around them. Setup comes first, as it
 * prepares those parts and brings the new star under this object. Stages report back through
 * callbacks; for the mask, the star animation and hiding, a part that isn't set means the callback
 * runs at once, so the caller's sequence goes on.
 */
#include "app/shell/LearningTask/LessonTaskUI.h"

#include <cmath>

#include "TBFramework/common/GeneralSoundPlayer.h"
#include "TBFramework/common/SoundPlayer.h"
#include "app/shell/LearningTask/GiftBox.h"
#include "app/shell/LearningTask/GiftCreator.h"
#include "app/shell/LearningTask/LearningTaskTemplates.h"
#include "app/shell/LearningTask/NextTaskBoard.h"
#include "app/utils/DelayInvoker.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/SortingGroup.h"
#include "engine/graphics/SpriteRenderer.h"
#include "tween/Shortcuts.h"
#include "tween/Tweens.h"

namespace TB::QL::LearningTask::UI {
namespace {
// The engine's built-in UI layer.
}  // namespace

void LessonTaskUI::Setup(engine::Transform* star, int total, int finished) {
    if (giftBox) giftBox->Setup(soundPlayer.get(), total, finished);
    if (nextTaskBoard) nextTaskBoard->Setup();
    if (giftCreator) giftCreator->Setup();
    AttachNewStar(star);
    // AttachNewStar sets the layers too, but returns before that when there is no star; this call
    // covers that case.
    KeepToLayer();
}

void LessonTaskUI::KeepToLayer() {
    for (auto* child : gameObject()->GetComponentsInChildren<engine::Transform>(true))
        child->gameObject()->SetLayer(LearningTaskTemplates::Layer);
}

void LessonTaskUI::AttachNewStar(engine::Transform* star) {
    if (!star) return;
    auto* group = star->gameObject()->GetComponent<engine::SortingGroup>();
    if (!group) group = star->gameObject()->AddComponent<engine::SortingGroup>();
    group->SetSortingOrder(10);
    // Out of the world's camera, into the celebration's.
    star->SetParent(transform(), true);
    // Has to come after the reparenting: the walk starts at this object and would miss a star that
    // isn't under it yet.
    KeepToLayer();
    engine::Vector3 local = star->localPosition();
    // Only the depth is reset, into this object's plane; x and y stay where the reparenting left
    // them.
    local.z = 0.0f;
    star->SetLocalPosition(local);
}

void LessonTaskUI::ToggleMask(bool on, std::function<void()> callback) {
    // A fade still running would go on writing the mask's colour against the new one.
    _maskTween.Kill();
    if (!darkMask) {
        if (callback) callback();
        return;
    }
    const float target = on ? MaskAlpha : 0.0f;
    // Starting from the present alpha keeps the speed constant when a fade is reversed: from 0.6
    // to 0 takes 0.3 s, but from 0.3, halfway in, only 0.15 s.
    const float current = darkMask->color().a;
    engine::SpriteRenderer* mask = darkMask.get();
    engine::Ref<engine::SpriteRenderer> light = glow;
    _maskTween = tween::ToAlpha([mask] { return mask->color(); },
                                [mask, light](engine::Color c) {
                                    mask->SetColor(c);
                                    if (!light) return;
                                    engine::Color g = light->color();
                                    // Scales the mask's alpha to the glow's range, so both reach
                                    // their ends together: a mask at 0.3 gives 0.9 * 0.3 / 0.6 =
                                    // 0.45.
                                    g.a = GlowAlpha * c.a / MaskAlpha;
                                    light->SetColor(g);
                                },
                                target,
                                std::abs(current - target) * 0.5f)
                     .SetTarget(mask)
                     .OnComplete(std::move(callback));
}

void LessonTaskUI::Show(engine::Transform* star, std::function<void(engine::Transform*)> callback) {
    if (giftBox) {
        giftBox->PlayStarAnimation(star, std::move(callback));
    } else if (callback) {
        callback(star);
    }
}

// The hint voice is started right after the board's Show call and doesn't wait for shownCallback.
// Lesson 1 is the one that counts as the first lesson for the voice's name.
void LessonTaskUI::ShowNextTaskBoard(LessonTaskType next, int lessonId, bool isLastTask,
                                     std::function<void(bool)> tapCallback, std::function<void()> shownCallback) {
    PlaySound(NextTaskBoardAppearSFX);
    if (nextTaskBoard) nextTaskBoard->Show(next, lessonId, std::move(tapCallback), std::move(shownCallback));
    PlaySound(GetHintVO(next, lessonId == 1, isLastTask));
}

void LessonTaskUI::PlayAllDoneAnimation(std::function<void()> callback) {
    // The voice plays through the celebration's own player, so its clip says how long to wait
    // before the scene load would cut it off.
    const int id = soundPlayer ? soundPlayer->Play(AllDoneVO) : -1;
    // A negative id means nothing was started here. Then, or when the player reports no length,
    // the duration is asked of GeneralSoundPlayer instead.
    float length = id >= 0 ? soundPlayer->GetClipLength(id) : 0.0f;
    if (length <= 0.0f) length = Common::GeneralSoundPlayer::GetSoundDuration(AllDoneVO);
    DelayInvoker::Invoke(this, length, [callback = std::move(callback)] {
        if (callback) callback();
    });
}

void LessonTaskUI::Hide(std::function<void()> callback) {
    if (giftBox) {
        // The callback goes with the gift box alone. The board below is hidden with an empty
        // callback, so the caller isn't told when its shrinking ends.
        giftBox->Hide(std::move(callback));
    } else if (callback) {
        callback();
    }
    if (nextTaskBoard) nextTaskBoard->Hide({});
}

std::string LessonTaskUI::GetHintVO(LessonTaskType type, bool isFirstLesson, bool isLastTask) {
    std::string name = ToString(type);
    // isLastTask matters only in the first lesson; in later lessons the name is the bare kind.
    if (isFirstLesson) name += isLastTask ? LastTaskPostfix : FirstLessonPostfix;
    return name;
}

void LessonTaskUI::PlaySound(const std::string& name) {
    if (soundPlayer) soundPlayer->Play(name);
}

engine::Routine LessonTaskUI::PlayGiftAppearSFX() {
    PlaySound(GiftAppearSFX);
    // Holds the music back 1.5 s after the appear sound; the routine gives control back to the
    // engine meanwhile.
    co_await engine::WaitForSeconds(1.5f);
    PlaySound(CelebrateMusic);
}

engine::Vector3 LessonTaskUI::GetRandomPositionInScreen() const {
    const engine::Camera* view = camera ? camera.get() : engine::Camera::main();
    // The orthographic size is half the view's height. Without a camera it is taken as 5, so y
    // lies within 3.5 either way, and on a 1920 x 1080 screen x lies within about 6.2.
    const float a = (view ? view->orthographicSize() : 5.0f) * StarCameraPositionFactor;
    // At least 1, so the aspect below never divides by zero.
    const float height = static_cast<float>(std::max(1, engine::Screen::height()));
    const float aspect = static_cast<float>(engine::Screen::width()) / height;
    const float x = engine::Random::Range(-a * aspect, a * aspect);
    const float y = engine::Random::Range(-a, a);
    engine::Vector3 point = (view ? view->transform()->position() : engine::Vector3::zero()) + engine::Vector3(x, y, 0.0f);
    // The camera's own depth came in with its position; it is replaced so the point lies in this
    // object's plane.
    point.z = transform()->position().z;
    return point;
}

// The fade's setter holds a plain pointer to the mask, so the fade is ended with this object.
void LessonTaskUI::OnDestroy() { _maskTween.Kill(); }

}  // namespace TB::QL::LearningTask::UI
