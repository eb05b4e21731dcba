#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace TB::QL::LearningTask {

// The page counter of book reading: "current\n—\ntotal" and a bar filled by the pages read.
class GradeReadEnergyStarBoard : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Text> _progressText;
    engine::Ref<engine::ui::Image> _progressBar;

    // Sets the total and shows page 1.
    void Initialize(int totalPageCount);
    // Shows min(total, value).
    void SetNewEnergy(int value);
    int GetCurrentEnergy() const { return _currentProgress; }
    int TotalPageCount() const { return _totalPageCount; }

private:
    int _currentProgress = 0;
    int _totalPageCount = 0;
};

}  // namespace TB::QL::LearningTask
