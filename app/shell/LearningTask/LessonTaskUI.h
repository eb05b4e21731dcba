#pragma once

#include <functional>
#include <string>

#include "app/shell/LearningTask/LessonTask.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "tween/Tween.h"

namespace engine {
class Camera;
class SpriteRenderer;
class Transform;
}  // namespace engine
namespace TBCommon {
class SoundPlayer;
}

namespace TB::QL::LearningTask::UI {

class GiftBox;
class GiftCreator;
class NextTaskBoard;

// The task celebration's root ("Utils/LearningTask/LessonTask"): a dark mask over the scene, the
// gift box with the chain's stars, the next-task board and the celebration's sounds.
class LessonTaskUI : public engine::Behaviour {
public:
    static constexpr const char* AllDoneVO = "QL_VO_LessonTask_Clear";
    static constexpr const char* FirstLessonPostfix = "FirstLesson";
    static constexpr const char* LastTaskPostfix = "LastTask";
    static constexpr const char* CelebrateMusic = "QL_SFX_CelebrateMusic";
    static constexpr const char* GiftAppearSFX = "QL_SFX_JobComplete";
    static constexpr const char* NextTaskBoardAppearSFX = "SFX_CL_Review_Button_Start";
    static constexpr float StarCameraPositionFactor = 0.7f;
    static constexpr float MaskAlpha = 0.6f;
    static constexpr float GlowAlpha = 0.9f;

    engine::Ref<engine::Camera> camera;
    engine::Ref<GiftBox> giftBox;
    engine::Ref<NextTaskBoard> nextTaskBoard;
    engine::Ref<GiftCreator> giftCreator;
    engine::Ref<engine::SpriteRenderer> darkMask;
    // Optional: the light behind the gift box, at `GlowAlpha` while the mask is in and faded with
    // it, so the celebration stands on a glow rather than on a bare dark screen.
    engine::Ref<engine::SpriteRenderer> glow;
    engine::Ref<TBCommon::SoundPlayer> soundPlayer;

    NextTaskBoard* TaskBoard() const { return nextTaskBoard.get(); }

    void Setup(engine::Transform* star, int total, int finished);
    // Puts everything under the celebration on its layer, what its camera alone draws.
    void KeepToLayer();
    // Puts the star in front of the celebration (sorting order 10, layer "UI") under this object.
    void AttachNewStar(engine::Transform* star);
    // The mask's alpha to 0.6 or 0, at 0.5 s per unit of change.
    void ToggleMask(bool on, std::function<void()> callback);
    void Show(engine::Transform* star, std::function<void(engine::Transform*)> callback);
    void ShowNextTaskBoard(LessonTaskType next, int lessonId, bool isLastTask, std::function<void(bool)> tapCallback,
                           std::function<void()> shownCallback);
    // The all-done voice, then the callback once it has played.
    void PlayAllDoneAnimation(std::function<void()> callback);
    void Hide(std::function<void()> callback);
    // The kind's name; in the first lesson followed by "LastTask" or "FirstLesson".
    static std::string GetHintVO(LessonTaskType type, bool isFirstLesson, bool isLastTask);
    void PlaySound(const std::string& name);
    engine::Routine PlayGiftAppearSFX();
    // A random point within 0.7 of the camera's view, at the UI's own depth.
    engine::Vector3 GetRandomPositionInScreen() const;

protected:
    void OnDestroy() override;

private:
    tween::Tween _maskTween;
};

}  // namespace TB::QL::LearningTask::UI
