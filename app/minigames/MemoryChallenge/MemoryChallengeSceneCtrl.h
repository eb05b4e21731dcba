#pragma once

#include <vector>

#include "app/activities/TapInteractListener.h"
#include "app/minigames/BaseSceneControl.h"
#include "app/minigames/MemoryChallenge/MemoChgRenderer.h"
#include "app/minigames/MemoryChallenge/MemoryChallengeGame.h"
#include "app/minigames/TransformList.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/vector/VectorRenderer.h"

namespace TB::QL::Minigame {

// The memory challenge's table: it deals a round's cards onto the layout for their count, shows
// them face up for a look before turning them back, and at the round's end fades the cover, runs
// the reward and changes to the next round behind a transition.
class MemoryChallengeSceneCtrl : public BaseSceneControl {
public:
    static constexpr float CoverAlpha = 0.5f;

    engine::Ref<MemoChgRenderer> cardTemplate;
    engine::Ref<MemoryChallengeGame> game;
    engine::Ref<TransformManager> transformManager;
    engine::Ref<engine::Transform> listParent;
    engine::Ref<Core::TapInteractListener> onMatchedCallback;
    engine::Ref<Core::TapInteractListener> onAllDoneCallback;
    std::vector<engine::Ref<engine::GameObject>> backgroundList;
    // The white cover over the background; its picture's renderer is made as it wakes.
    engine::Ref<engine::GameObject> BackgroundCover;

    void SetSceneData(const SceneControlData& data) override;
    void DoInitlize() override;
    void InitGame() override;
    void StartGame() override;
    void ReloadGame() override;
    void EndGame() override;

    engine::vector::VectorRenderer* CoverRenderer() const;
    void playTurnOverSound();
    // The cards of the round, in deal order.
    std::vector<MemoChgRenderer*> Cards() const;

private:
    void ResetBackground();
    void ChangeBackground(const char* type);
    engine::Routine corPlayStartGame();
    engine::Routine corPlayReloadGame();
    engine::Routine Reward(bool showTransition);

    ENGINE_DERIVED_FIELDS(BaseSceneControl, cardTemplate, game, transformManager, listParent, onMatchedCallback, onAllDoneCallback, backgroundList,
                          BackgroundCover)
};

}  // namespace TB::QL::Minigame
