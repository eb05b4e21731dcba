#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "tween/Ease.h"

namespace engine {
class Transform;
class Animation;
}  // namespace engine
namespace TBCommon {
class SoundPlayer;
}
namespace TB::QL::Utils {
class EffectPlayer;
}

namespace TB::QL::LearningTask::UI {

class GiftBoxStar;
class TaskFinishStar;

// The celebration's gift box: one star slot per task of the chain, fanned StarDegree apart
// around the middle and StarScale larger each step towards it, filled for the finished tasks;
// the flying task star comes to rest in front of it.
class GiftBox : public engine::Behaviour {
public:
    static constexpr float StarDegree = 38.0f;
    static constexpr float StarScale = 1.1f;
    static constexpr const char* ShowBoxAnimation = "Start";
    static constexpr const char* OpenBoxAnimation = "Open";
    static constexpr const char* BoxSlideInSFX = "QL_SFX_Slide";
    static constexpr const char* BoxBounceSFX = "QL_SFX_Ball_Drop";
    static constexpr const char* StarFlySFX = "QL_SFX_GemFly";
    static constexpr const char* NormalStarCompleteSFX = "QL_SFX_TaskComplete";
    static constexpr const char* FinalStarCompleteSFX = "QL_SFX_ButterflyParticle";
    static constexpr const char* OpenBoxSFX = "QL_SFX_GiftOpen";
    static constexpr const char* MoveBoxSFX = "QL_SFX_GiftMove";
    static constexpr float BoxSpeed = 8.0f;
    // The box clips' lengths.
    static constexpr float ShowBoxDuration = 1.2f;
    static constexpr float OpenBoxDuration = 0.6f;
    static constexpr float HideDuration = 0.3f;
    static inline const engine::Vector3 StarShowPosition{0.0f, 0.0f, -8.0f};

    engine::Ref<engine::Transform> visual;
    engine::Ref<engine::Animation> boxAnimation;
    // The first slot, also the template of the others.
    engine::Ref<GiftBoxStar> star;
    engine::Ref<Utils::EffectPlayer> openBoxEffect;
    // The template further slots are made from (a copy of star when empty).
    std::string copyTemplate;

    // Raised as each of the box's animations starts ("Start started") and ends ("Start ended"),
    // for the run's log.
    static engine::Event<std::string>& OnAnimation();
    // The box's clips on its visual: "Start" slides it in from below and lands it with a bounce,
    // "Open" lifts and widens it as it bursts open.
    static void AddBoxClips(engine::Animation& animation);

    void Setup(TBCommon::SoundPlayer* soundPlayer, int total, int finished);
    // The box slides in with its clip "Start"; the task star, when there is one, flies along the
    // path to above its slot and the callback comes at the path's end (at once without a star).
    void PlayShowAnimation(std::function<void()> callback);
    // The star flies to StarShowPosition and rests; without a TaskFinishStar on it the callback
    // comes at once.
    void PlayStarAnimation(engine::Transform* flyingStar, std::function<void(engine::Transform*)> callback);
    // Hides the star, fills the current slot and calls back once the fill has played.
    void MoveStarToGiftBox(engine::Transform* flyingStar, std::function<void()> callback);
    // Every slot shrinks away (one after the other), the box opens, then the callback.
    void PlayOpenAnimation(std::function<void()> callback);
    void Hide(std::function<void()> callback);
    // The box moves to the reference's place and takes its scale.
    void MoveTo(engine::Transform* reference, std::function<void()> callback);
    // `target` goes along a curve through its place, the midpoint raised by yOffset and the
    // reference's place, at `speed` units a second (and no quicker than half a second per unit of
    // scale to change), scaling to the reference's scale x on the way.
    void Move(engine::Transform* target, engine::Transform* reference, float speed, std::function<void()> callback,
              float yOffset, tween::Ease ease);

    const std::vector<engine::Ref<GiftBoxStar>>& Stars() const { return _stars; }
    GiftBoxStar* StarToShow() const;
    bool IsFinalStar() const { return _isFinalStar; }

protected:
    void OnDestroy() override;

private:
    void Play(const char* name);
    // Plays a box clip and reports its start and, after its length, its end.
    void PlayClip(const char* clip, float length);

    engine::Ref<TBCommon::SoundPlayer> _soundPlayer;
    std::vector<engine::Ref<GiftBoxStar>> _stars;
    engine::Ref<GiftBoxStar> _starToShow;
    bool _isFinalStar = false;
    engine::Ref<TaskFinishStar> _taskStar;
};

}  // namespace TB::QL::LearningTask::UI
