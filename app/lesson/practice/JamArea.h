#pragma once

#include <string>

#include "engine/core/AssetRef.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace TB::QL::Lesson::Practise {

// The jam zone of a cake: its contact area, and the shared record (by name) where the cake's
// filled face is kept for the later games. Main thread only.
class JamArea : public engine::Behaviour {
public:
    engine::Ref<engine::Collider2D> areaCollider;
    std::string jamInstancesAsset;
    int sortingOrder = 0;

    // Keeps the picture as the record's face.
    void ColorizeCake(const engine::AssetRef& picture);
    void SaveJams() {}

private:
    ENGINE_FIELDS(areaCollider, jamInstancesAsset, sortingOrder)
};

}  // namespace TB::QL::Lesson::Practise
