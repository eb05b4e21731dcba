#pragma once

#include <vector>

#include "app/minigames/UI/ProgressItem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace TB::QL::Minigame {

// The column of stars that fills as the child plays a run's rounds, top star first; the energy
// star, when shown, sits below the last one.
class MiniGameProgressBar : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> _energyStar;
    engine::Ref<ProgressItem> itemPrefab;
    float itemHeight = 1.08f;
    std::vector<ProgressItem*> itemList;

    // `fullStars` full stars of `totalStars`, the next one filled to `nextShare`.
    void SetProgress(int fullStars, int totalStars, float nextShare);

protected:
    void Awake() override;

private:
    ENGINE_FIELDS(_energyStar, itemPrefab, itemHeight)
};

}  // namespace TB::QL::Minigame
