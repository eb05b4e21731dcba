#pragma once

#include <vector>

#include "TBFramework/common/Input/TBDrag.h"
#include "app/lesson/activities/CharacterActivity.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace TB::QL::Lesson {

// Turn every item to an attach angle: let go within SnapRange degrees of one (the first in array
// order, measured without wrap-around), it snaps there and stays; when all have snapped the big
// reward plays and the activity ends.
class RotateAttachItemsActivity : public CharacterActivity {
public:
    static constexpr float SnapRange = 20.0f;
    static constexpr float SnapDuration = 0.3f;

    std::vector<engine::Ref<TBCommon::TBDrag>> itemsToDrag;
    std::vector<float> attachAngles;
    engine::Ref<engine::GameObject> visual;

    bool IsSnapped(size_t item) const { return item < attachDictionary.size() && attachDictionary[item]; }
    // The first attach angle within range of z, or none.
    const float* SnapAngle(float z) const;

protected:
    void Initialize() override;
    void DoStart() override;
    void DoToggleEnable(bool enable) override;
    void OnDestroy() override;

private:
    void HandleDragEnd(TBCommon::TBDrag* drag);

    std::vector<bool> attachDictionary;
    bool _subscribed = false;

    ENGINE_DERIVED_FIELDS(CharacterActivity, itemsToDrag, attachAngles, visual)
};

}  // namespace TB::QL::Lesson
