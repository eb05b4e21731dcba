/*
 * Drives the gift box that collects task stars: it appears, travels, receives a star, opens and
 * hides, with callbacks that let a caller chain the steps. Setup comes first, as it supplies the
 * sound player, lays out the star slots and picks the one awaiting its star. PlayStarAnimation
 * remembers the flying star that PlayShowAnimation then sends towards that slot. Where a needed
 * object is missing, the movement is skipped but the callback still runs, so the chain goes on.
 */
#include "app/shell/LearningTask/GiftBox.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>

#include "TBFramework/common/SoundPlayer.h"
#include "app/shell/LearningTask/GiftBoxStar.h"
#include "app/shell/LearningTask/LearningTaskTemplates.h"
#include "app/shell/LearningTask/TaskFinishStar.h"
#include "app/utils/CommonUtils.h"
#include "app/utils/DelayInvoker.h"
#include "app/utils/EffectPlayer.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/StaticState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "tween/Shortcuts.h"
#include "tween/Tweens.h"

namespace TB::QL::LearningTask::UI {

engine::Event<std::string>& GiftBox::OnAnimation() {
    static engine::Event<std::string> event;
    // Registered on the first call together with the event, so that a reset of static state drops
    // the subscribers.
    static const engine::StaticStateReset reset("TB::QL::LearningTask::UI::GiftBox::OnAnimation", [] { event.Clear(); });
    return event;
}

void GiftBox::AddBoxClips(engine::Animation& animation) {
    constexpr float Pi = std::numbers::pi_v<float>;
    // The visual's resting place in the template.
    static const engine::Vector3 rest(0.0f, -2.6f, 0.0f);
    animation.AddClip(std::make_shared<engine::AnimationClip>(ShowBoxAnimation, ShowBoxDuration,
                                                              [](engine::GameObject& target, float time) {
                                                                  // Up from below the view in the first second, then a bounce.
                                                                  const float slide = std::clamp(time, 0.0f, 1.0f);
                                                                  // Fast at first and slowing towards the end: after
                                                                  // half a second rise is 1 - 0.5 × 0.5 = 0.75, which
                                                                  // leaves the box 8 × 0.25 = 2 units below its
                                                                  // resting place.
                                                                  const float rise = 1.0f - (1.0f - slide) * (1.0f - slide);
                                                                  // Half a sine wave over the rest of the clip: zero
                                                                  // at both ends and 0.3 units at its peak, so the box
                                                                  // lands exactly at rest. ShowBoxDuration has to be
                                                                  // longer than one second for this.
                                                                  const float bounce = time > 1.0f ? 0.3f * std::sin((time - 1.0f) / (ShowBoxDuration - 1.0f) * Pi) : 0.0f;
                                                                  target.transform()->SetLocalPosition(rest + engine::Vector3(0.0f, -8.0f * (1.0f - rise) + bounce, 0.0f));
                                                              }),
                      ShowBoxAnimation);
    animation.AddClip(std::make_shared<engine::AnimationClip>(OpenBoxAnimation, OpenBoxDuration,
                                                              [](engine::GameObject& target, float time) {
                                                                  const float t = std::clamp(time / OpenBoxDuration, 0.0f, 1.0f);
                                                                  // Goes from 0 to 1 and back to 0. Halfway through,
                                                                  // the box is 0.4 units up, 1.25 times as wide and
                                                                  // 0.9 times as high; at the end it is back in place
                                                                  // at normal size.
                                                                  const float burst = std::sin(t * Pi);
                                                                  target.transform()->SetLocalPosition(rest + engine::Vector3(0.0f, 0.4f * burst, 0.0f));
                                                                  target.transform()->SetLocalScale(engine::Vector3(1.0f + 0.25f * burst, 1.0f - 0.1f * burst, 1.0f));
                                                              }),
                      OpenBoxAnimation);
}

GiftBoxStar* GiftBox::StarToShow() const { return _starToShow.get(); }

void GiftBox::PlayClip(const char* clip, float length) {
    // Without an animation no started or ended message is sent either.
    if (!boxAnimation) return;
    boxAnimation->Play(clip);
    const std::string name = clip;
    OnAnimation().Invoke(name + " started");
    // The end is announced by a timer and not by the clip, so length must match the clip's
    // duration. The name is captured as a string of its own for this later call.
    DelayInvoker::Invoke(this, length, [name] { OnAnimation().Invoke(name + " ended"); });
}

void GiftBox::PlayShowAnimation(std::function<void()> callback) {
    PlayClip(ShowBoxAnimation, ShowBoxDuration);
    Play(BoxSlideInSFX);
    // One second is when the slide of the show clip ends and its bounce begins, so a change to one
    // needs the other.
    DelayInvoker::Invoke(this, 1.0f, [this] { Play(BoxBounceSFX); });
    if (!_taskStar || !_starToShow) {
        if (callback) callback();
        return;
    }
    engine::Transform* flying = _taskStar->transform();
    // The goal is 12 units above the waiting slot, read once here; the flight does not follow a
    // slot that moves later.
    const engine::Vector3 end = _starToShow->GetPositionReference()->position() + engine::Vector3(0.0f, 12.0f, 0.0f);
    const std::array<engine::Vector3, 2> points{flying->position(), end};
    Play(StarFlySFX);
    // The callback follows the star's flight of 0.8 seconds, not the box, which is still sliding
    // in at that moment.
    tween::Path(flying, points, 0.8f, tween::PathType::CatmullRom).OnComplete(std::move(callback));
}

void GiftBox::MoveTo(engine::Transform* reference, std::function<void()> callback) {
    Play(MoveBoxSFX);
    Move(visual.get(), reference, BoxSpeed, std::move(callback), 0.0f, tween::Ease::InOutQuad);
}

void GiftBox::Move(engine::Transform* target, engine::Transform* reference, float speed, std::function<void()> callback,
                   float yOffset, tween::Ease ease) {
    // The speed must be above zero, as the distance is divided by it below.
    if (!target || !reference || speed <= 0.0f) {
        if (callback) callback();
        return;
    }
    const engine::Vector3 from = target->position();
    const engine::Vector3 to = reference->position();
    // The longer of travel and scaling decides. Ten units at speed 5 take 2 seconds, while a scale
    // change from 1 to 0.4 asks for 0.3, so the result is 2. A target already in place still gets
    // time to change its size.
    const float duration = std::max((to - from).magnitude() / speed,
                                    std::abs(target->localScale().x - reference->localScale().x) * 0.5f);
    // The curve passes through this point, so yOffset bends the path up or down; with 0, as MoveTo
    // passes, it is a straight line.
    const engine::Vector3 middle = (from + to) * 0.5f + engine::Vector3(0.0f, yOffset, 0.0f);
    const std::array<engine::Vector3, 3> points{from, middle, to};
    OnAnimation().Invoke("Move started");
    tween::Path(target, points, duration, tween::PathType::CatmullRom).SetEase(ease).OnComplete([callback = std::move(callback)] {
        OnAnimation().Invoke("Move ended");
        if (callback) callback();
    });
    // Runs beside the path with the same duration and ease, so place and size arrive together; the
    // path alone reports the end.
    tween::Scale(target, reference->localScale().x, duration).SetEase(ease);
}

void GiftBox::Play(const char* name) {
    if (_soundPlayer) _soundPlayer->Play(name);
}

void GiftBox::Setup(TBCommon::SoundPlayer* soundPlayer, int total, int finished) {
    _soundPlayer = soundPlayer;
    // With 5 stars in total and 4 finished, the one about to arrive completes the box, which
    // selects the sound in MoveStarToGiftBox.
    _isFinalStar = total == finished + 1;
    _stars.clear();
    _starToShow = {};
    if (!star) return;
    // Copies first, so that none inherits the first slot's turn and scale.
    for (int i = 0; i < total; ++i) {
        // Slot 0 is the template's own star and the others are copies of it. A failed copy is
        // stored as an empty entry, so that indices still match slot numbers.
        GiftBoxStar* slot = star.get();
        if (i > 0) {
            engine::GameObject* copy = Utils::CommonUtils::CopyOf(star->gameObject(), copyTemplate);
            slot = copy ? copy->GetComponent<GiftBoxStar>() : nullptr;
        }
        _stars.emplace_back(slot);
    }
    const float middle = static_cast<float>(total - 1) / 2.0f;
    for (int i = 0; i < total; ++i) {
        GiftBoxStar* slot = _stars[static_cast<size_t>(i)].get();
        if (!slot) continue;
        const float offset = static_cast<float>(i) - middle;
        // Counts whole steps inwards from the outer slots. For 5 slots the offsets are -2 to 2 and
        // the steps 0, 1, 2, 1, 0; for 4 slots the offsets are -1.5 to 1.5 and the steps 0, 1, 1,
        // 0. The outermost slots thus keep scale 1, and each step multiplies by StarScale once
        // more.
        const float steps = std::floor(middle - std::abs(offset));
        slot->Setup(i < finished, offset * StarDegree, std::pow(StarScale, steps));
        // Slots below finished are already filled, so this is the first open one. If finished is
        // not below total, none is chosen and the later star steps go straight to their callbacks.
        if (i == finished) _starToShow = slot;
    }
}

void GiftBox::PlayStarAnimation(engine::Transform* flyingStar, std::function<void(engine::Transform*)> callback) {
    auto* taskStar = flyingStar ? flyingStar->gameObject()->GetComponent<TaskFinishStar>() : nullptr;
    if (!taskStar) {
        // An object without the TaskFinishStar component is handed back as it came, null included.
        if (callback) callback(flyingStar);
        return;
    }
    _taskStar = taskStar;
    // The star may go while its appearance plays, so the callback gets what the reference yields
    // at the end, which can be null.
    engine::Ref<engine::Transform> starRef = flyingStar;
    taskStar->AppearFlow(StarShowPosition, {}, [starRef, callback = std::move(callback)] {
        if (callback) callback(starRef.get());
    });
}

void GiftBox::MoveStarToGiftBox(engine::Transform* flyingStar, std::function<void()> callback) {
    // The flying star disappears as the slot's own effect takes over.
    if (flyingStar) flyingStar->gameObject()->SetActive(false);
    Play(_isFinalStar ? FinalStarCompleteSFX : NormalStarCompleteSFX);
    if (_starToShow) {
        _starToShow->PlayEffect(std::move(callback));
    } else if (callback) {
        callback();
    }
}

void GiftBox::PlayOpenAnimation(std::function<void()> callback) {
    for (size_t i = 0; i < _stars.size(); ++i) {
        if (!_stars[i]) continue;
        // The slots shrink one after another, 0.1 seconds apart. With five, the last starts at 0.4
        // and is gone at 0.6, just when the burst below begins.
        tween::Scale(_stars[i]->transform(), 0.0f, 0.2f).SetEase(tween::Ease::InQuad).SetDelay(0.1f * static_cast<float>(i));
    }
    PlayClip(OpenBoxAnimation, OpenBoxDuration);
    Play(OpenBoxSFX);
    // The callback comes with the burst and does not wait for the open clip's ended message.
    DelayInvoker::Invoke(this, 0.6f, [this, callback = std::move(callback)] {
        if (openBoxEffect) openBoxEffect->Play();
        if (callback) callback();
    });
}

void GiftBox::Hide(std::function<void()> callback) {
    if (!visual) {
        if (callback) callback();
        return;
    }
    // The visual is shrunk to nothing but stays active, so showing it again needs its scale
    // restored.
    tween::Scale(visual.get(), 0.0f, HideDuration).OnComplete(std::move(callback));
}

void GiftBox::OnDestroy() {
    // These tweens are not kept in a list, so they are ended through the transforms they act on.
    if (visual) tween::Kill(visual.get());
    for (auto& slot : _stars)
        if (slot) tween::Kill(slot->transform());
}

}  // namespace TB::QL::LearningTask::UI
