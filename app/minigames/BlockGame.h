#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/vector/VectorGraphic.h"

namespace TB::QL::Minigame {

// A small puzzle of blocks arranged in slots: each block shows its picture, and the blocks start
// in the slots in a random order, to be dragged into their places.
class BlockGame : public engine::Behaviour {
public:
    std::vector<std::shared_ptr<const engine::vector::VectorGraphic>> images;
    std::vector<engine::Ref<engine::Transform>> blocks;
    std::vector<engine::Ref<engine::Transform>> correctPos;
    bool isFinish = false;

    // Pictures on the blocks and every block into a slot of a shuffled order.
    void InitBlocks();

protected:
    // The key F finishes the puzzle (a developer's shortcut).
    void Update() override;

private:
    ENGINE_FIELDS(blocks, correctPos, isFinish)
};

}  // namespace TB::QL::Minigame
