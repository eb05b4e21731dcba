#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/graphics/Renderer.h"

namespace TB::QL::Lesson {

// Dresses an animal: the body renderers wear one texture, and the one worn before the last
// change can be put back. Main thread only.
class AnimalClothHelper : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Renderer>> bodyRenders;

    // With a texture: remembers what the first body renderer wears and dresses every body
    // renderer in the new one. With none (empty): puts the remembered texture back.
    void ChangeCloth(const std::string& texture);

private:
    std::optional<std::string> _backupTexture;

    ENGINE_FIELDS(bodyRenders)
};

}  // namespace TB::QL::Lesson
