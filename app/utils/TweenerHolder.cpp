#include "app/utils/TweenerHolder.h"

#include <algorithm>

#include "engine/core/Ref.h"

namespace TB::QL::Utils {

template <class T>
void TweenerHolder::Keep(std::vector<T> TweenerHolder::*list, const T& tween, std::function<void()> onFinish) {
    if (destroying || !tween.IsActive()) return;
    // Tweens killed elsewhere leave stale handles; they go as new ones come.
    std::erase_if(this->*list, [](const T& kept) { return !kept.IsActive(); });
    engine::Ref<TweenerHolder> holder(this);
    tween.OnComplete([holder, list, tween, onFinish = std::move(onFinish)] {
        if (holder) std::erase(holder.get()->*list, tween);
        if (onFinish) onFinish();
    });
    (this->*list).push_back(tween);
}

void TweenerHolder::Setup(const tween::Tween& tween, std::function<void()> onFinish) {
    Keep(&TweenerHolder::myTweenerList, tween, std::move(onFinish));
}

void TweenerHolder::Setup(const tween::Sequence& sequence, std::function<void()> onFinish) {
    Keep(&TweenerHolder::mySequenceList, sequence, std::move(onFinish));
}

bool TweenerHolder::IsTweening() const {
    const auto playing = [](const auto& t) { return t.IsPlaying(); };
    return std::any_of(myTweenerList.begin(), myTweenerList.end(), playing) ||
           std::any_of(mySequenceList.begin(), mySequenceList.end(), playing);
}

void TweenerHolder::KillTween(bool complete) {
    const auto tweens = std::move(myTweenerList);
    const auto sequences = std::move(mySequenceList);
    myTweenerList.clear();
    mySequenceList.clear();
    for (const auto& t : tweens) {
        if (t.IsPlaying()) t.Kill(complete);
    }
    for (const auto& s : sequences) {
        if (s.IsPlaying()) s.Kill(complete);
    }
}

void TweenerHolder::OnDestroy() {
    destroying = true;
    KillTween(false);
}

}  // namespace TB::QL::Utils
