#pragma once

#include "app/minigames/EatBun/DynamicAttach.h"
#include "app/minigames/EatBun/DynamicAttachArea.h"
#include "app/minigames/ReloadableMultipleChoose.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace TB::QL::Minigame {

class EatBaoziSceneCtrl;

// The eat-bun game's round keeper: each round deals the asked character and its distractors to
// the steamer's buns, one each, lets only the asked one's bun into the mouth and fills a bar of
// at most five stars.
class EatBaozi : public ReloadableMultipleChoose {
public:
    static constexpr int MaxStars = 5;

    engine::Ref<DynamicAttachArea> attachArea;

    DynamicAttach* AttachGame() const { return dynamic_cast<DynamicAttach*>(gameActivity.get()); }
    EatBaoziSceneCtrl* Scene() const;

    void refreshSceneData() override;
    void RefreshProgressBar() override { RefreshSpreadProgressBar(MaxStars); }

protected:
    void Initialize() override;

private:
    ENGINE_DERIVED_FIELDS(ReloadableMultipleChoose, attachArea)
};

}  // namespace TB::QL::Minigame
