/*
 * Swaps the texture on an animal's body renderers and keeps one step of undo.
 */
#include "app/lesson/AnimalClothHelper.h"

#include "engine/graphics/Material.h"

namespace TB::QL::Lesson {

void AnimalClothHelper::ChangeCloth(const std::string& texture) {
    std::optional<std::string> wear;
    if (!texture.empty()) {
        if (!bodyRenders.empty() && bodyRenders.front()) _backupTexture = bodyRenders.front()->material()->mainTexture();
        wear = texture;
    } else {
        wear = _backupTexture;
    }
    // With empty text before any texture was remembered there is nothing to put back, so the
    // renderers stay unchanged.
    if (!wear) return;
    for (const auto& renderer : bodyRenders) {
        if (renderer) renderer->material()->SetMainTexture(*wear);
    }
}

}  // namespace TB::QL::Lesson
