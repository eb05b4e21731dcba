#pragma once

#include <vector>

#include "app/lesson/activities/GeneralTapActivity.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace TB::QL::Lesson {

// Find Nubo: each right hiding place tapped reveals the next chicken, and the last one Nubo.
class FindNuboActivity : public GeneralTapActivity {
public:
    std::vector<engine::Ref<engine::Transform>> chickens;
    // One per tap object, same index.
    std::vector<engine::Ref<engine::Transform>> attachPoints;
    engine::Ref<engine::Transform> nubo;

    const std::vector<engine::Ref<engine::Transform>>& ObjectsToShow() const { return objectsToShow; }

protected:
    void Initialize() override;
    void DoOnCorrectTapSpecialLogic(int index) override;

private:
    std::vector<engine::Ref<engine::Transform>> objectsToShow;
    int currentIndex = 0;

    ENGINE_DERIVED_FIELDS(GeneralTapActivity, chickens, attachPoints, nubo)
};

}  // namespace TB::QL::Lesson
