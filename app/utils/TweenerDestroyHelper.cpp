#include "app/utils/TweenerDestroyHelper.h"

#include "app/utils/TweenerHolder.h"
#include "engine/core/GameObject.h"

namespace TB::QL::Utils {

TweenerHolder* TweenerDestroyHelper::Holder(engine::GameObject* object) {
    if (!object) return nullptr;
    auto* holder = object->GetComponent<TweenerHolder>();
    return holder ? holder : object->AddComponent<TweenerHolder>();
}

void TweenerDestroyHelper::Record(engine::GameObject* object, const tween::Tween& tween, std::function<void()> onFinish) {
    if (auto* holder = Holder(object)) holder->Setup(tween, std::move(onFinish));
}

void TweenerDestroyHelper::Record(engine::GameObject* object, const tween::Sequence& sequence,
                                  std::function<void()> onFinish) {
    if (auto* holder = Holder(object)) holder->Setup(sequence, std::move(onFinish));
}

void TweenerDestroyHelper::KillTween(engine::GameObject* object, bool complete) {
    if (!object) return;
    if (auto* holder = object->GetComponent<TweenerHolder>()) holder->KillTween(complete);
}

bool TweenerDestroyHelper::IsTweening(engine::GameObject* object) {
    if (!object) return false;
    const auto* holder = object->GetComponent<TweenerHolder>();
    return holder && holder->IsTweening();
}

}  // namespace TB::QL::Utils
