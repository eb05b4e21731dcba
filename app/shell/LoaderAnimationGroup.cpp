#include "app/shell/LoaderAnimationGroup.h"

#include <utility>

#include "TBFramework/common/SoundList.h"
#include "TBFramework/common/SoundPlayer.h"
#include "app/activities/InteractBehaviourTrigger.h"
#include "app/utils/DelayInvoker.h"
#include "TBFramework/common/SoundInfo.h"
#include "engine/core/GameObject.h"

namespace TB::QL::Core {

void LoaderAnimationGroup::Initialize(engine::Camera* /*camera*/) {
    if (_inAnimation) _inAnimation->DoInitialize();
    if (_outAnimation) _outAnimation->DoInitialize();
}

void LoaderAnimationGroup::PlayInAnimation(std::function<void()> callback) {
    if (!_inAnimation) {
        if (callback) callback();
        return;
    }
    engine::Ref<LoaderAnimationGroup> self(this);
    _inAnimation->StartInteract([self, callback = std::move(callback)](FinishListener*) {
        if (!self) return;
        if (self->soundPlayer && !self->voToPlay.empty()) {
            self->soundPlayer->Play(self->voToPlay);
            DelayInvoker::Invoke(self.get(), self->GetStartVoLength(), [callback] {
                if (callback) callback();
            });
            return;
        }
        if (callback) callback();
    });
}

void LoaderAnimationGroup::PlayOutAnimation(std::function<void()> callback) {
    if (!_outAnimation) {
        if (callback) callback();
        return;
    }
    _outAnimation->StartInteract([callback = std::move(callback)](FinishListener*) {
        if (callback) callback();
    });
}

void LoaderAnimationGroup::ToggleEnable(bool enable) { gameObject()->SetActive(enable); }

float LoaderAnimationGroup::GetStartVoLength() const {
    if (!soundPlayer) return 0.0f;
    for (const TBCommon::SoundList* list : soundPlayer->SoundLists()) {
        if (!list) continue;
        for (const auto& sound : list->sounds) {
            if (!sound || sound->name != voToPlay) continue;
            return sound->Duration();
        }
    }
    return 0.0f;
}

}  // namespace TB::QL::Core
