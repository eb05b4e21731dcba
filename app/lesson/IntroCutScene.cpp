/*
 * Gathers the tween animations below it, inactive ones included, and restarts them together, with
 * the completion of entry 0 ending the activity.
 */
#include "app/lesson/IntroCutScene.h"

namespace TB::QL::Lesson {

void IntroCutScene::Initialize() {
    CharacterActivity::Initialize();
    _animations.clear();
    for (auto* animation : GetComponentsInChildren<tween::TweenAnimation>(true)) _animations.emplace_back(animation);
}

void IntroCutScene::DoStart() {
    CharacterActivity::DoStart();
    // Without an animation no completion would ever come, so the activity finishes at once.
    if (_animations.empty()) {
        DoFinish();
        return;
    }
    for (std::size_t i = 0; i < _animations.size(); ++i) {
        auto& animation = _animations[i];
        if (!animation) continue;
        animation->DORestart();
        if (i == 0) {
            // The callback holds a Ref, so a completion after the cut scene is gone does nothing.
            engine::Ref<IntroCutScene> self(this);
            animation->tween().OnComplete([self] {
                if (self) self->DoFinish();
            });
        }
    }
}

void IntroCutScene::OnDestroy() {
    for (auto& animation : _animations)
        if (animation) animation->DOKill();
    CharacterActivity::OnDestroy();
}

}  // namespace TB::QL::Lesson
