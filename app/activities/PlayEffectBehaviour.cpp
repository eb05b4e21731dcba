/*
 * Acts on a particle player and reports the finish after a fixed delay, whatever the player does.
 * Once found, the player stays in the effect field, where BreakBehaviour() stops it.
 */
#include "app/activities/PlayEffectBehaviour.h"

#include "app/utils/DelayInvoker.h"
#include "engine/core/GameObject.h"

namespace TB::QL::Core {

void PlayEffectBehaviour::DoTapBehaviour() {
    if (!effect) effect = engine::Ref<Utils::EffectPlayer>(gameObject()->GetComponent<Utils::EffectPlayer>());
    if (Utils::EffectPlayer* player = effect.get()) {
        switch (EffectPlayType) {
            case EnumPlayType::Stop: player->Stop(); break;
            case EnumPlayType::Play: player->Play(); break;
            case EnumPlayType::Toggle:
                // Asks the player for its state instead of keeping a flag here, so there is no
                // second state to hold in step.
                if (player->IsPlaying()) {
                    player->Stop();
                } else {
                    player->Play();
                }
                break;
        }
    }
    DelayInvoker::Invoke(this, duration, [this] { DoMyInteractFinish(); });
}

void PlayEffectBehaviour::BreakBehaviour() {
    InteractBehaviourTrigger::BreakBehaviour();
    if (effect) effect->Stop();
}

}  // namespace TB::QL::Core
