/*
 * Sets up the block puzzle: InitBlocks puts the pictures on the blocks, builds a random order of
 * the slots and moves each block into the slot drawn for it. Blocks and images are paired by
 * index, and surplus entries on either side are left alone.
 */
#include "app/minigames/BlockGame.h"

#include "app/activities/ExchangeDragItemBehaviour.h"
#include "app/lesson/activities/LessonDragItem.h"
#include "app/utils/TransformInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/vector/VectorRenderer.h"

namespace TB::QL::Minigame {

void BlockGame::InitBlocks() {
    for (size_t i = 0; i < blocks.size() && i < images.size(); ++i) {
        if (!blocks[i]) continue;
        // The first renderer is the block's frame; its picture is the second.
        const auto renderers = blocks[i]->gameObject()->GetComponentsInChildren<engine::vector::VectorRenderer>(true);
        if (renderers.size() > 1) renderers[1]->SetVectorGraphics(images[i]);
    }
    std::vector<engine::Transform*> order;
    for (const auto& slot : correctPos) {
        // The + 1 makes the end a possible place too: with two slots in the list, the third may go
        // in at 0, 1 or 2.
        const int at = engine::Random::Range(0, static_cast<int>(order.size()) + 1);
        order.insert(order.begin() + at, slot.get());
    }
    // A block may well draw its own correct slot; nothing here rules that out.
    for (size_t j = 0; j < blocks.size() && j < order.size(); ++j) {
        engine::Transform* block = blocks[j].get();
        engine::Transform* slot = order[j];
        if (!block || !slot) continue;
        // The exchange behaviour keeps its own record of the block's slot, so it has to be set
        // along with the parent.
        if (auto* exchange = block->gameObject()->GetComponentInChildren<Core::ExchangeDragItemBehaviour>(true)) exchange->orgPos = slot;
        block->SetParent(slot, true);
        if (auto* drag = block->gameObject()->GetComponent<Lesson::LessonDragItem>())
            drag->MoveTo(Utils::TransformInfo(slot, engine::Space::World), nullptr);
        else
            block->SetPosition(slot->position());
    }
}

void BlockGame::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::F)) isFinish = true;
}

}  // namespace TB::QL::Minigame
