#pragma once

#include <string>
#include <vector>

#include "app/lesson/activities/GeneralTapActivity.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace TB::QL::Lesson {

// Count the scarecrows: the k-th one tapped shows the k-th number at its own label place and the
// number is spoken.
class CountScarecrowActivity : public GeneralTapActivity {
public:
    std::vector<engine::Ref<engine::Transform>> numbers;
    std::vector<std::string> vos;

    int CurrentNumberIndex() const { return currentNumberIndex; }

protected:
    void Initialize() override;
    void DoOnCorrectTapSpecialLogic(int index) override;

private:
    std::vector<engine::Vector3> positions;
    int currentNumberIndex = 0;

    ENGINE_DERIVED_FIELDS(GeneralTapActivity, numbers, vos)
};

}  // namespace TB::QL::Lesson
