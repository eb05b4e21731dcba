#pragma once

#include <functional>
#include <vector>

#include "app/activities/Activity.h"
#include "app/minigames/StoredExam.h"
#include "app/minigames/MemoryChallenge/MemoChgRenderer.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace TB::QL::Minigame {

// The memory challenge's judge: the child opens cards two at a time; a pair of the same character
// stays open, is marked right and shrinks away, two different cards close again. It finishes when
// the round's pairs are all found. No tap marks a character wrong.
class MemoryChallengeGame : public Core::Activity, public StoredExam {
public:
    std::vector<engine::Ref<MemoChgRenderer>> RendererList;
    engine::Ref<engine::GameObject> visual;
    bool isInteractable = false;
    engine::Ref<MemoChgRenderer> lastSelect;
    int lastPairNum = 0;
    std::vector<MemoChgRenderer*> lockList;
    std::function<void()> OnMatchCorrect;

    bool IsLocked(const MemoChgRenderer* card) const;
    void Btn_OnClick(TBCommon::TBRaycastReceiver* receiver);

protected:
    void Initialize() override {}
    void DoStart() override;
    void DoToggleEnable(bool enable) override;
    void DoFinish() override;

private:
    void Lock(MemoChgRenderer* card);
    void Unlock(MemoChgRenderer* card);
    engine::Routine RightPair(engine::Ref<MemoChgRenderer> card, engine::Ref<MemoChgRenderer> first);
    engine::Routine WrongPair(engine::Ref<MemoChgRenderer> card, engine::Ref<MemoChgRenderer> first);


    ENGINE_DERIVED_FIELDS(Core::Activity, visual)
};

}  // namespace TB::QL::Minigame
