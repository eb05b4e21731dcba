#pragma once

#include <string>

#include "engine/core/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"

namespace TB::QL::Lesson::Practise {

// The zone of a candy pot: its contact area, and the shared record (by name) where the pot's
// candy picture is kept. Main thread only.
class CandyArea : public engine::Behaviour {
public:
    engine::Ref<engine::Collider2D> areaCollider;
    std::string candyInstanceAsset;
    engine::Ref<engine::Transform> jamsRoot;
    int sortingOrder = 0;

    void ColorizeCake(const engine::AssetRef& picture);
    void SaveJams() {}

private:
    ENGINE_FIELDS(areaCollider, candyInstanceAsset, jamsRoot, sortingOrder)
};

}  // namespace TB::QL::Lesson::Practise
