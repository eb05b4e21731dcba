#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace TB::QL::Lesson::Practise {

// A copy of an effect template at a world position and scale, its effect played; kept in
// `trash` so that its game destroys it with itself. Nothing without a template.
void PuffAt(const engine::GameObject* effect, const engine::Vector3& world, float scale, std::vector<engine::Ref<engine::GameObject>>& trash);
void DestroyAll(std::vector<engine::Ref<engine::GameObject>>& trash);

}  // namespace TB::QL::Lesson::Practise
