#include "app/shell/LearningTask/GiftBox.h"

#include <cmath>

#include "TBFramework/common/SoundPlayer.h"
#include "app/shell/LearningTask/GiftBoxStar.h"
#include "app/shell/LearningTask/LearningTaskTemplates.h"
#include "app/shell/LearningTask/TaskFinishStar.h"
#include "app/utils/CommonUtils.h"
#include "app/utils/DelayInvoker.h"
#include "app/utils/EffectPlayer.h"
#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "tween/Shortcuts.h"
#include "tween/Tweens.h"

namespace TB::QL::LearningTask::UI {

GiftBoxStar* GiftBox::StarToShow() const { return _starToShow.get(); }

void GiftBox::Play(const char* name) {
    if (_soundPlayer) _soundPlayer->Play(name);
}

void GiftBox::Setup(TBCommon::SoundPlayer* soundPlayer, int total, int finished) {
    _soundPlayer = soundPlayer;
    _isFinalStar = total == finished + 1;
    _stars.clear();
    _starToShow = {};
    if (!star) return;
    // Copies first, so that none inherits the first slot's turn and scale.
    for (int i = 0; i < total; ++i) {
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
        const float steps = std::floor(middle - std::abs(offset));
        slot->Setup(i < finished, offset * StarDegree, std::pow(StarScale, steps));
        if (i == finished) _starToShow = slot;
    }
}

void GiftBox::PlayStarAnimation(engine::Transform* flyingStar, std::function<void(engine::Transform*)> callback) {
    auto* taskStar = flyingStar ? flyingStar->gameObject()->GetComponent<TaskFinishStar>() : nullptr;
    if (!taskStar) {
        if (callback) callback(flyingStar);
        return;
    }
    _taskStar = taskStar;
    engine::Ref<engine::Transform> starRef = flyingStar;
    taskStar->AppearFlow(StarShowPosition, {}, [starRef, callback = std::move(callback)] {
        if (callback) callback(starRef.get());
    });
}

void GiftBox::MoveStarToGiftBox(engine::Transform* flyingStar, std::function<void()> callback) {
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
        tween::Scale(_stars[i]->transform(), 0.0f, 0.2f).SetEase(tween::Ease::InQuad).SetDelay(0.1f * static_cast<float>(i));
    }
    if (boxAnimation) boxAnimation->Play(OpenBoxAnimation);
    Play(OpenBoxSFX);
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
    tween::Scale(visual.get(), 0.0f, HideDuration).OnComplete(std::move(callback));
}

void GiftBox::OnDestroy() {
    if (visual) tween::Kill(visual.get());
    for (auto& slot : _stars)
        if (slot) tween::Kill(slot->transform());
}

}  // namespace TB::QL::LearningTask::UI
