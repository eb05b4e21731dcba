/*
 * Moves glyph coordinates by the box centre and then scales them, with one overload for filled
 * outlines and one for centre-line points.
 */
#include "app/activities/CharacterMeshHandler.h"

namespace TB::QL::SVGCharacter {

void CharacterMeshHandler::Handle(std::vector<engine::Vector3>& vertices) const {
    // A glyph y of 388 arrives here as -388 and lands on 0, just as it does for a centre-line
    // point.
    for (auto& v : vertices) v = engine::Vector3((v.x - BoxCentreX) * _scale, (-BoxCentreY - v.y) * _scale, v.z * _scale);
}

engine::Vector3 CharacterMeshHandler::Handle(const engine::Vector2& point) const {
    return engine::Vector3((point.x - BoxCentreX) * _scale, (point.y - BoxCentreY) * _scale, 0.0f);
}

}  // namespace TB::QL::SVGCharacter
