#pragma once

#include <string>
#include <vector>

#include "engine/core/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics2d/Collider2D.h"

namespace TB::QL::Lesson::Practise {

// One jam blob put on a cake, as it will rest.
struct JamInstance {
    int jamShapeType = 0;
    engine::Color jamColor;
    engine::Vector3 jamlocalPosition;
    engine::Quaternion jamlocalRotation;
    engine::Vector3 jamlocalScale;
    int sortingOrder = 0;
};

// The jam zone of a cake: its contact area, the shared record (by name) where the cake's filled
// face is kept for the later games, and the blobs of jam put on it. Main thread only.
class JamArea : public engine::Behaviour {
public:
    static constexpr float MIN_TOUCHING_DISTANCE = 0.3f;
    static constexpr int MAX_JAM_COUNT = 100;

    float jamMoveOffsetY = 0.1f;
    engine::Ref<engine::Collider2D> areaCollider;
    std::string jamInstancesAsset;
    engine::Ref<engine::Transform> jamsRoot;
    engine::Vector3 lastJamPos;
    std::vector<engine::Ref<engine::GameObject>> jamPool;
    std::vector<JamInstance> jamInstances;
    int sortingOrder = 0;

    // A blob of the template (with a JamShape) at the world position, in the colour, when it lies
    // further than MIN_TOUCHING_DISTANCE from the last one; the oldest goes past MAX_JAM_COUNT.
    void PutJam(const engine::GameObject* jamShapePrefab, const engine::Color& color, const engine::Vector3& position);
    // Keeps the picture as the record's face.
    void ColorizeCake(const engine::AssetRef& picture);
    void SaveJams() {}

private:
    ENGINE_FIELDS(jamMoveOffsetY, areaCollider, jamInstancesAsset, jamsRoot, sortingOrder)
};

}  // namespace TB::QL::Lesson::Practise
