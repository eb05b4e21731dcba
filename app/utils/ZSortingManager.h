#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SortingGroup;
class Transform;
}  // namespace engine

namespace TB::QL::Common {

// Fakes depth on a floor between a near and a far reference point: each frame the objects in
// its lists get the z, the sorting-group order or the local scale that their height between
// the two references gives. Main thread only; nothing is allocated per frame.
class ZSortingManager : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> nearPoint;
    engine::Ref<engine::Transform> farPoint;
    engine::Ref<engine::SortingGroup> nearSortingGroup;
    engine::Ref<engine::SortingGroup> farSortingGroup;
    // Entries whose object is gone are skipped.
    std::vector<engine::Ref<engine::Transform>> dynamicSortingList;
    std::vector<engine::Ref<engine::SortingGroup>> dynamicSortingGroupList;
    // The local scales of nearPoint and farPoint are the references.
    std::vector<engine::Ref<engine::Transform>> dynamicScaleList;

    // An entry already listed is not added again; removing one not listed does nothing.
    void AddToDynamicSorting(engine::Transform* item);
    void RemoveFromDynamicSorting(engine::Transform* item);
    void AddToDynamicSortingGroup(engine::SortingGroup* group);
    void RemoveFromDynamicSortingGroup(engine::SortingGroup* group);

    // The world z between the references' z.
    void SortZ(engine::Transform* item) const;
    // The order between the reference groups' orders, cut toward zero.
    void SortZGroup(engine::SortingGroup* group) const;
    // The local scale between the references' local scales.
    void SortZScale(engine::Transform* item) const;

protected:
    void Update() override;

private:
    // The object's height between the references, clamped to 0 … 1; 0 when they are level.
    float HeightFraction(const engine::Transform* item) const;
};

}  // namespace TB::QL::Common
